// The level choices and the stored preference.
#include "choices/ComputerLevel.h"

#include "core/DevLog.h"
#include "engine/AISettings.h"
#include "engine/DifficultyLevels.h"
#include "platform/storage/Preferences.h"

#include <cmath>
#include <exception>

namespace choices {

namespace {

// The game's own settings as a choice: their measured rating and description, when the file
// has them.
ComputerLevel::Choice Standard() {
    // Name and path are filled in before the file is read, and the rest only after it has loaded,
    // so a failed read still gives a choice, with rating 0 and no description.
    ComputerLevel::Choice standard;
    standard.name = ComputerLevel::standardName;
    standard.settingsPath = QUILLMATE_ASSET_DIR "/settings/AISettings.json";
    try {
        AISettings settings;
        settings.LoadFromFile(standard.settingsPath);
        standard.rating = settings.rating;
        standard.ratingMargin = settings.ratingMargin;
        standard.description = settings.description;
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The standard settings' rating cannot be read: ") + error.what());
    }
    return standard;
}

}  // namespace

std::vector<ComputerLevel::Choice> ComputerLevel::Choices() {
    std::vector<Choice> choices;
    try {
        for (const auto& level : DifficultyLevels::Load()) {
            choices.push_back({level.name, level.path, level.rating, level.ratingMargin, level.description});
        }
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The computer's levels cannot be read, so only the standard one is offered: ") +
                         error.what());
    }
    const Choice standard = Standard();
    auto at = choices.begin();
    // The scan stops at the first stronger level, so it relies on Load giving them weakest first.
    // With levels at 900, 1200 and 1500 and a standard of 1200, the standard lands third, after
    // its equal; an unrated standard stays at the front.
    if (standard.rating > 0) {
        while (at != choices.end() && at->rating <= standard.rating) ++at;
    }
    choices.insert(at, standard);
    return choices;
}

std::optional<ComputerLevel::Choice> ComputerLevel::Nearest(const std::vector<Choice>& choices, double rating) {
    const Choice* nearest = nullptr;
    for (const Choice& choice : choices) {
        if (choice.rating <= 0) continue;
        // The strict comparison keeps the earlier choice on a tie: for 1100 between 1000 and 1200
        // it stays with 1000, the weaker one given the order of Choices.
        if (!nearest || std::abs(choice.rating - rating) < std::abs(nearest->rating - rating)) nearest = &choice;
    }
    // An empty list and one with only unrated choices both end here.
    if (!nearest) return std::nullopt;
    return *nearest;
}

ComputerLevel::Choice ComputerLevel::Current() {
    return Named(platform::Preferences::GetString(preferenceKey, standardName));
}

ComputerLevel::Choice ComputerLevel::Named(const std::string& name) {
    const std::vector<Choice> choices = Choices();
    for (const Choice& choice : choices) {
        if (choice.name == name) return choice;
    }
    return choices.front();
}

void ComputerLevel::Choose(const std::string& name) {
    // The standard choice is kept as the absence of the key, which Current reads back through its
    // default value.
    if (name == standardName) platform::Preferences::DeleteKey(preferenceKey);
    else platform::Preferences::SetString(preferenceKey, name);
}

}  // namespace choices
