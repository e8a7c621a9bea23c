// The rules of chess as the rules panel shows them: short, complete for play in this game, in
// rich text (headings in the accent colour).
#pragma once

#include <string>

class RulesText {
public:
    static std::string Text();
};
