// The text of a game record: the seven standard tags, then the moves in our own notation.
#pragma once

#include "core/Move.h"
#include "notation/PGNGame.h"

#include <string>
#include <vector>

class PGNGameWriter {
public:
    // The tags Event, Site, Date, Round, White, Black and Result (the values given in `tags`
    // where present, "?" otherwise; Result is `result`), a blank line, the moves as the
    // notation writer writes them followed by the result, wrapped at 80 columns, and a
    // blank line.
    static std::string Write(const std::vector<PGNGame::Tag>& tags, const std::vector<Move>& moves,
                             const std::string& result);
    // The same for a game from another position: SetUp "1" and its FEN follow the seven tags
    // (unless it is the standard start), and the moves are numbered from it.
    static std::string Write(const std::vector<PGNGame::Tag>& tags, const Board& startPosition,
                             const std::vector<Move>& moves, const std::string& result);
};
