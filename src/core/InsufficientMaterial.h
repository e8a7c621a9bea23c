// Material with which no sequence of legal moves can end in checkmate: the game is drawn
// as soon as it stands on the board, and a search can score it as a draw.
#pragma once

class Board;

struct InsufficientMaterial {
    // No queen, rook or pawn, and either at most one knight or bishop in all (two bare kings
    // included), or only bishops, all on squares of one colour. One knight against one
    // bishop, two knights, or bishops on both colours can still mate (with the other side's
    // help), so they are not.
    static bool On(const Board& board);
};
