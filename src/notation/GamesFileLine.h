// One line of a games file: a game's bare movetext, after [FEN "..."] when the game starts
// from a position other than the standard start. The PGN converter writes it, the book
// builder reads it.
#pragma once

#include <string>
#include <string_view>

struct GamesFileLine {
    std::string startFen;  // empty for the standard start position
    std::string moveText;

    std::string Text() const;
    // Throws std::invalid_argument when the line opens [FEN " without closing it.
    static GamesFileLine Read(std::string_view line);
};
