// The static score of a position in centipawns, from the side to move's point of view:
// material, piece-square bonuses with the king's faded out as the opponent's pieces come off,
// and a mop-up bonus that drives a lone king to the edge in a won endgame.
#pragma once

#include "core/Piece.h"
#include "engine/PieceSquareTable.h"

class Board;
class PieceList;

class Evaluation {
public:
    static constexpr int pawnValue = 100;
    static constexpr int knightValue = 300;
    static constexpr int bishopValue = 320;
    static constexpr int rookValue = 500;
    static constexpr int queenValue = 900;

    // The value above of a piece type; 0 for a king and for no piece.
    static constexpr int PieceValue(int pieceType) {
        switch (pieceType) {
            case Piece::Pawn: return pawnValue;
            case Piece::Knight: return knightValue;
            case Piece::Bishop: return bishopValue;
            case Piece::Rook: return rookValue;
            case Piece::Queen: return queenValue;
            default: return 0;
        }
    }

    // Non-pawn material at and above which a side still counts as being in the middle game.
    static constexpr float endgameMaterialStart = rookValue * 2 + bishopValue + knightValue;

    // The board of the last Evaluate call; not owned.
    const Board* board = nullptr;

    int Evaluate(const Board& board);

    int CountMaterial(int colourIndex) const;
    // 0 in the middle game, rising to 1 as the material (without pawns) reaches zero.
    static float EndgamePhaseWeight(int materialCountWithoutPawns);
    int MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial,
                  float endgameWeight) const;
    int EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const;
    static int EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieceList, bool isWhite);
};
