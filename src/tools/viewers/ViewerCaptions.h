// The texts the viewers show beside the board: whose move it is, the moves that led to the
// position, and a game's players and event.
#pragma once

#include "core/Move.h"

#include <string>
#include <vector>

class Board;
struct PGNGame;

namespace Chess {

class ViewerCaptions {
public:
    // "White to move"; "Checkmate, black wins", "Stalemate" when the game is over.
    static std::string Turn(const Board& board);
    // The last `plies` of `moves` (made from `start`) as numbered movetext: "5... Nc6 6. Bb5 a6".
    static std::string RecentMoves(const Board& start, const std::vector<Move>& moves, int plies);
    // The players from the game's tags, one a line after a king of their colour:
    // "♔ Adolf Anderssen\n♚ Lionel Kieseritzky" (unknown names as "White" and "Black"), safe
    // to show in rich text.
    static std::string Players(const PGNGame& game);
    // The event, the site and the year, with the result: "London, 1851 · 1-0"; unknown parts
    // ("?") left out.
    static std::string Event(const PGNGame& game);
    // Text from a game's file made safe to show in rich text: a "<" can open no tag.
    static std::string Plain(const std::string& text);
};

}  // namespace Chess
