// Material, piece-square tables, endgame phase and mop-up. The three float steps are single
// precision and truncate towards zero, so every score is reproducible to the centipawn.
#include "engine/Evaluation.h"

#include "core/Board.h"
#include "core/PrecomputedMoveData.h"

#include <algorithm>

// Scores a position in centipawns from the side to move's view. Material is counted first, because
// the endgame weights and the mop-up condition both derive from it; piece-square values are then
// added per side and the two totals subtracted. The helpers read the board through the member
// pointer set here, so this call must come before them, and one object cannot evaluate two boards
// at the same time.
int Evaluation::Evaluate(const Board& boardToEvaluate) {
    board = &boardToEvaluate;

    const int whiteMaterial = CountMaterial(Board::WhiteIndex);
    const int blackMaterial = CountMaterial(Board::BlackIndex);
    // Pawns are taken out so that a side with many pawns but no pieces still counts as fully in
    // the endgame.
    const int whiteMaterialWithoutPawns = whiteMaterial - board->pawns[Board::WhiteIndex].Count() * pawnValue;
    const int blackMaterialWithoutPawns = blackMaterial - board->pawns[Board::BlackIndex].Count() * pawnValue;
    const float whiteEndgamePhaseWeight = EndgamePhaseWeight(whiteMaterialWithoutPawns);
    const float blackEndgamePhaseWeight = EndgamePhaseWeight(blackMaterialWithoutPawns);

    // Each side's king shelter and king hunt are weighed by what the opponent has left.
    int whiteEval = whiteMaterial;
    // White's terms take Black's weight: White's king can leave its shelter and hunt once Black
    // has few pieces left.
    whiteEval += MopUpEval(Board::WhiteIndex, Board::BlackIndex, whiteMaterial, blackMaterial, blackEndgamePhaseWeight);
    whiteEval += EvaluatePieceSquareTables(Board::WhiteIndex, blackEndgamePhaseWeight);
    int blackEval = blackMaterial;
    blackEval += MopUpEval(Board::BlackIndex, Board::WhiteIndex, blackMaterial, whiteMaterial, whiteEndgamePhaseWeight);
    blackEval += EvaluatePieceSquareTables(Board::BlackIndex, whiteEndgamePhaseWeight);

    // The difference favours White when positive, so it is negated for Black: White ahead by 120
    // reads as -120 with Black to move.
    const int perspective = board->WhiteToMove ? 1 : -1;
    return (whiteEval - blackEval) * perspective;
}

int Evaluation::CountMaterial(int colourIndex) const {
    return board->pawns[colourIndex].Count() * pawnValue + board->knights[colourIndex].Count() * knightValue +
           board->bishops[colourIndex].Count() * bishopValue + board->rooks[colourIndex].Count() * rookValue +
           board->queens[colourIndex].Count() * queenValue;
}

// Falls linearly from 1 with no pieces to 0 at endgameMaterialStart; the cap keeps it from going
// negative above that.
float Evaluation::EndgamePhaseWeight(int materialCountWithoutPawns) {
    constexpr float multiplier = 1 / endgameMaterialStart;
    return 1 - std::min(1.0f, static_cast<float>(materialCountWithoutPawns) * multiplier);
}

int Evaluation::MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial,
                          float endgameWeight) const {
    // A lead of exactly two pawns is not enough. Without this condition, level or losing sides
    // would also be rewarded for chasing the king.
    if (myMaterial <= opponentMaterial + pawnValue * 2 || endgameWeight <= 0) return 0;
    const int friendlyKingSquare = board->KingSquare[friendlyIndex];
    const int opponentKingSquare = board->KingSquare[opponentIndex];
    // Push the opposing king towards the edge and bring our own king close to it.
    int mopUpScore = PrecomputedMoveData::centreManhattanDistance[opponentKingSquare] * 10;
    // 14 is the largest file plus rank distance on the board, so nearer kings score more. With a
    // centre distance of 6 and kings 2 apart, the sum is 60 + 48 = 108, and a weight of 0.5 makes
    // it 54.
    mopUpScore += (14 - PrecomputedMoveData::NumRookMovesToReachSquare(friendlyKingSquare, opponentKingSquare)) * 4;
    return static_cast<int>(static_cast<float>(mopUpScore) * endgameWeight);
}

int Evaluation::EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const {
    const bool isWhite = colourIndex == Board::WhiteIndex;
    int value = 0;
    value += EvaluatePieceSquareTable(PieceSquareTable::pawns, board->pawns[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::rooks, board->rooks[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::knights, board->knights[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::bishops, board->bishops[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::queens, board->queens[colourIndex], isWhite);
    const int kingEarlyPhase =
        PieceSquareTable::Read(PieceSquareTable::kingMiddle, board->KingSquare[colourIndex], isWhite);
    // Only the king's table fades with the phase, down to nothing at weight 1. The cast drops the
    // fraction: -50 at weight 0.25 is -37.5 and becomes -37.
    value += static_cast<int>(static_cast<float>(kingEarlyPhase) * (1 - endgamePhaseWeight));
    return value;
}

int Evaluation::EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieceList,
                                         bool isWhite) {
    int value = 0;
    // The colour goes along with each square so that one table can serve both sides; an empty
    // piece list adds 0.
    for (int i = 0; i < pieceList.Count(); i++) value += PieceSquareTable::Read(table, pieceList[i], isWhite);
    return value;
}
