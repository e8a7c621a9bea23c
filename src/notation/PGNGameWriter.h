// The text of a game record: the seven standard tags, then the moves in our own notation; for
// a game kept by the game, its other tags and a comment after each move (the clock) too.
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
    // The same with every tag of `tags` that is not one of the seven written after them, in
    // the order given, and `comments[i]` written as a comment {…} after move i (an empty one,
    // or one past the end of the list, writes nothing). After a comment, black's move is
    // numbered again ("1... e5"). A comment is never broken over two lines; a "}" in it is
    // dropped, since nothing can escape it.
    static std::string WriteKept(const std::vector<PGNGame::Tag>& tags, const Board& startPosition,
                                 const std::vector<Move>& moves, const std::vector<std::string>& comments,
                                 const std::string& result);
};
