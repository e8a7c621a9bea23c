// The result line of a game: "Checkmate!", "Draw" with its reason in smaller grey text on the
// next line, or who won on time. Rich text; the tags are left open.
#pragma once

#include "game/Result.h"

#include <string>

class ResultText {
public:
    // `fontSize` is the size of the widget the line is shown in; the reason is drawn at
    // three quarters of it.
    static std::string For(Result result, float fontSize);
};
