// The computer's level, chosen in the menu and kept as the stored preference "level" (the
// level's name): one of the game's levels (assets/settings/levels), or the game's own
// settings (assets/settings/AISettings.json), called "Standard", when none is chosen or the
// stored name is no longer a level.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace choices {

class ComputerLevel {
public:
    static constexpr const char* preferenceKey = "level";
    static constexpr const char* standardName = "Standard";

    struct Choice {
        std::string name;
        std::string settingsPath;
        int rating = 0;        // measured against outside engines (0: not measured)
        int ratingMargin = 0;  // its 95% margin (0: not measured)
        std::string description;
    };

    // The levels from the weakest to the strongest, "Standard" among them by its rating (first
    // when it has none); just "Standard" when the levels cannot be read (a line in the log
    // says why).
    static std::vector<Choice> Choices();
    // The rated choice whose rating is nearest `rating` (the weaker of two as near): the one
    // to suggest to a player of that rating. None when no choice is rated.
    static std::optional<Choice> Nearest(const std::vector<Choice>& choices, double rating);
    // The stored choice.
    static Choice Current();
    // The choice of that name; "Standard" when no level has it.
    static Choice Named(const std::string& name);
    // Stores the choice of that name ("Standard" forgets the stored one).
    static void Choose(const std::string& name);
};

}  // namespace choices
