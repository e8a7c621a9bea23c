// The menu's last choices, kept in the stored preferences when a game starts from the menu and
// read back by the next menu: the clock, the board, the opponent, player 1's colour (white,
// black or random), the names typed for two players, and the pictures. The computer's level is
// kept by ComputerLevel.
#pragma once

#include "choices/TimeControl.h"

#include <optional>
#include <string>

namespace choices {

class RememberedChoices {
public:
    enum class Colour { White, Black, Random };

    struct Choices {
        TimeControl clock;
        bool twoD = true;
        bool againstComputer = true;
        Colour colour = Colour::White;
        // Between two people; against the computer the names are always "You" and "Computer".
        std::string p1Name, p2Name;
        // "female" or "male", as Globals has them.
        std::string p1Picture = "female", p2Picture = "male";
    };

    // The choices kept, or none before the first game started from the menu (or when what is
    // kept does not read: a line in the log says so).
    static std::optional<Choices> Read();
    static void Keep(const Choices& choices);
    // The choices the shared settings hold now, with player 1's colour as chosen.
    static Choices FromGlobals(Colour colour);
};

}  // namespace choices
