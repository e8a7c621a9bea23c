// The level choices and the stored preference.
#include "choices/ComputerLevel.h"

#include "core/DevLog.h"
#include "engine/DifficultyLevels.h"
#include "platform/storage/Preferences.h"

#include <exception>

namespace choices {

std::vector<ComputerLevel::Choice> ComputerLevel::Choices() {
    std::vector<Choice> choices{{standardName, QUILLMATE_ASSET_DIR "/settings/AISettings.json"}};
    try {
        for (const auto& level : DifficultyLevels::Load()) choices.push_back({level.name, level.path});
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The computer's levels cannot be read, so only the standard one is offered: ") +
                         error.what());
    }
    return choices;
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
    if (name == standardName) platform::Preferences::DeleteKey(preferenceKey);
    else platform::Preferences::SetString(preferenceKey, name);
}

}  // namespace choices
