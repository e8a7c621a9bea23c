// The texts of a game's end: the result line ("Checkmate!", "Draw" with its reason in smaller
// grey text on the next line, or who won on time; rich text, the tags left open), and the
// plain lines of the end banner and the game-over panel.
#pragma once

#include "game/Result.h"

#include <string>

class ResultText {
public:
    // `fontSize` is the size of the widget the line is shown in; the reason is drawn at
    // three quarters of it.
    static std::string For(Result result, float fontSize);
    // How the game ended, to follow "Draw" or the winner's line: "by stalemate", "on time".
    static std::string Reason(Result result);
    // "Anna wins!"; "You win!" for the player the computer plays against.
    static std::string WinnerLine(const std::string& name);
    // The banner's large line: "Checkmate!", "Time out" or "Draw".
    static std::string Headline(Result result);
};
