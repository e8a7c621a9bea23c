// The saved game's file in the data folder.
#include "game/keeping/SavedGameFile.h"

#include "core/DevLog.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeptFile.h"

#include <stdexcept>
#include <system_error>

namespace {

// A file that did not read and could not be moved aside either: it is never written over.
bool& StuckUnread() {
    // One flag for the whole run, shared by Read, which sets it, and Write, which heeds and clears
    // it.
    static bool stuck = false;
    return stuck;
}

}  // namespace

std::filesystem::path SavedGameFile::Path() { return platform::DataFolder::Path() / fileName; }

void SavedGameFile::Write(const SavedGame& game) {
    // Both must hold: once the stuck file has gone from the folder, saving works again and the
    // flag is cleared below.
    if (StuckUnread() && Exists()) {
        throw std::runtime_error("the saved game " + Path().string() +
                                 " did not read and could not be moved aside, so it is not written over");
    }
    StuckUnread() = false;
    platform::KeptFile::Write(Path(), game.ToText());
}

SavedGameFile::Found SavedGameFile::Read() {
    const std::filesystem::path path = Path();
    platform::KeptFile::RemoveLeftOver(path);
    std::string why;
    try {
        const std::optional<std::string> text = platform::KeptFile::Read(path, largestBytes);
        // With no text to read there is neither a game nor a problem, so the player is told
        // nothing.
        if (!text) return {};
        return {SavedGame::FromText(*text), ""};
    } catch (const std::exception& error) {
        // Kept apart from `problem`: the reason goes to the log, while the player gets the plain
        // line.
        why = error.what();
    }
    std::string problem = "The saved game could not be read, so it cannot be continued";
    try {
        const std::filesystem::path aside = platform::KeptFile::MoveAside(path);
        problem += "; it is kept as " + aside.filename().string() + ".";
    } catch (const std::exception& error) {
        problem += ".";
        why += std::string("; ") + error.what();
        // From here on Write throws for as long as the file is there.
        StuckUnread() = true;
    }
    DevLog::LogError(problem + " (" + why + ")");
    return {std::nullopt, problem};
}

bool SavedGameFile::Exists() {
    std::error_code error;
    // An error while looking comes back as false, the same as no file.
    return std::filesystem::exists(Path(), error);
}

void SavedGameFile::Remove() {
    std::error_code error;
    std::filesystem::remove(Path(), error);
    // A file that was not there is no error, so removing twice logs nothing.
    if (error) DevLog::LogError("The saved game " + Path().string() + " could not be removed: " + error.message());
}
