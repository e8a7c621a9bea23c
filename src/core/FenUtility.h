// Forsyth-Edwards Notation: read into a plain record, write a board back out.
#pragma once

#include <array>
#include <string>

class Board;

struct LoadedPositionInfo {
    std::array<int, 64> squares{};
    bool whiteCastleKingside = false;
    bool whiteCastleQueenside = false;
    bool blackCastleKingside = false;
    bool blackCastleQueenside = false;
    int epFile = 0;
    bool whiteToMove = true;
    int plyCount = 0;
    int fiftyMoveCounter = 0;  // the half-move clock of field 5
};

class FenUtility {
public:
    static constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The full-move number stops here, in what the reader takes and what the writer writes
    // (as the half-move clock stops at Board::largestFiftyMoveCounter), so every FEN the
    // writer gives reads back.
    static constexpr int largestFullMoveNumber = 1 << 24;

    // Throws std::invalid_argument naming the field and the character that was wrong.
    static LoadedPositionInfo PositionFromFen(const std::string& fen);
    static std::string CurrentFen(const Board& board);
};
