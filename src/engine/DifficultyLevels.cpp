// Reading the level files.
#include "engine/DifficultyLevels.h"

#include "engine/AISettings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// Turns a folder of settings files into an ordered list of levels, then looks levels up in it by
// rating or by name. Both lookups return an element of the caller's own list, so the result is
// valid only while that list lives and is not changed.
std::string DifficultyLevels::DefaultFolder() { return QUILLMATE_ASSET_DIR "/settings/levels"; }

std::vector<DifficultyLevels::Level> DifficultyLevels::Load(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range, and the check
    // after the loop reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path().string());
    }
    if (error) throw std::invalid_argument("cannot read the levels folder " + folder + ": " + error.message());
    // Directory order is unspecified. Sorting is textual, so "10.json" would come before "2.json".
    std::sort(paths.begin(), paths.end());
    std::vector<Level> levels;
    for (const std::string& path : paths) {
        AISettings settings;
        settings.LoadFromFile(path);
        if (settings.name.empty()) throw std::invalid_argument(path + ": a level needs a \"name\"");
        levels.push_back({settings.name, settings.rating, settings.ratingMargin, path, settings.description});
    }
    return levels;
}

const DifficultyLevels::Level& DifficultyLevels::Nearest(const std::vector<Level>& levels, int elo) {
    const Level* nearest = &levels.front();
    for (const Level& level : levels) {
        // The strict comparison keeps the earlier level on a tie: for 1100, a list of 1000 then
        // 1200 gives 1000.
        if (std::abs(level.rating - elo) < std::abs(nearest->rating - elo)) nearest = &level;
    }
    return *nearest;
}

const DifficultyLevels::Level* DifficultyLevels::Named(const std::vector<Level>& levels, const std::string& name) {
    for (const Level& level : levels) {
        if (level.name == name) return &level;
    }
    return nullptr;
}
