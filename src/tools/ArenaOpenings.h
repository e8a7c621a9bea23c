// Where arena games start: the openings of a file (a PGN collection, or one opening a line:
// a FEN, or movetext in standard notation, as in a games file), or walks through an opening
// book, each move drawn by how often it was played.
#pragma once

#include "engine/Book.h"
#include "tools/ArenaGame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Chess::Testing {

class ArenaOpenings {
public:
    // At most maxPlies plies of each opening. Throws std::runtime_error naming the file and
    // line (or game) that cannot be read.
    static std::vector<ArenaOpening> FromFile(const std::string& path, int maxPlies);
    // `count` walks of `plies` plies from the start (shorter where the book runs out),
    // repeatable for a seed; no two alike when the book allows.
    static std::vector<ArenaOpening> FromBook(Book& book, int count, int plies);
};

}  // namespace Chess::Testing
