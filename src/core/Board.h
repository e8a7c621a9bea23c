// The position: squares, piece lists, side to move, the packed game-state word with its
// history, counters, the incrementally kept Zobrist key and the repetition history.
#pragma once

#include "core/CaptureTrays.h"
#include "core/Move.h"
#include "core/Piece.h"
#include "core/PieceList.h"
#include "core/Zobrist.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Board {
public:
    static constexpr int WhiteIndex = 0;
    static constexpr int BlackIndex = 1;

    // ANDed into the castling rights to remove them.
    static constexpr std::uint32_t whiteCastleKingsideMask = 0b1111111111111110;
    static constexpr std::uint32_t whiteCastleQueensideMask = 0b1111111111111101;
    static constexpr std::uint32_t blackCastleKingsideMask = 0b1111111111111011;
    static constexpr std::uint32_t blackCastleQueensideMask = 0b1111111111110111;
    static constexpr std::uint32_t whiteCastleMask = whiteCastleKingsideMask & whiteCastleQueensideMask;
    static constexpr std::uint32_t blackCastleMask = blackCastleKingsideMask & blackCastleQueensideMask;
    // The fifty-move counter is kept in bits 14 to 31 of the game-state word; it stops there
    // rather than wrap (a game is drawn long before).
    static constexpr int largestFiftyMoveCounter = (1 << 18) - 1;

    std::array<int, 64> Square{};
    bool WhiteToMove = true;
    int ColourToMove = 8;
    int OpponentColour = 16;
    int ColourToMoveIndex = 0;

    // Bits 0-3 castling rights, 4-7 en-passant file + 1, 8-13 captured piece type,
    // 14-31 the fifty-move counter before the move that led here. Top = current.
    std::vector<std::uint32_t> gameStateHistory;
    std::uint32_t currentGameState = 0;

    int plyCount = 0;
    int fiftyMoveCounter = 0;

    std::uint64_t ZobristKey = 0;
    // Keys of the positions since the last irreversible move: the loaded position, or the
    // position that move reached, then every position reached after it. Taking back the
    // irreversible move (outside the search) brings back the history it ended.
    std::vector<std::uint64_t> RepetitionPositionHistory;

    std::array<int, 2> KingSquare{};

    std::array<PieceList, 2> rooks;
    std::array<PieceList, 2> bishops;
    std::array<PieceList, 2> queens;
    std::array<PieceList, 2> knights;
    std::array<PieceList, 2> pawns;
    std::array<PieceList*, 16> allPieceLists{};
    // The squares of each colour's pieces, kings included, by colour index; kept in step
    // with Square so the move generator needs no scan of the board.
    std::array<std::uint64_t, 2> colourBitboards{};

    Board();
    // A copy reports no captures; an assigned board keeps its own trays.
    Board(const Board& other);
    Board& operator=(const Board& other);

    // Marks this board as a game's board: from now on (and across loads) it reports every
    // capture and every restored capture to `trays`; nullptr stops the reports. The trays
    // must outlive the mark.
    void ReportCapturesTo(CaptureTrays* trays) { captureTrays = trays; }
    CaptureTrays* CapturesReportedTo() const { return captureTrays; }

    PieceList& GetPieceList(int pieceType, int colourIndex) { return *allPieceLists[colourIndex * 8 + pieceType]; }
    const PieceList& GetPieceList(int pieceType, int colourIndex) const {
        return *allPieceLists[colourIndex * 8 + pieceType];
    }

    // Castling rights of the side to move (bit 0 or 2 kingside, bit 1 or 3 queenside).
    bool HasKingsideCastleRight() const { return (currentGameState & (WhiteToMove ? 1u : 4u)) != 0; }
    bool HasQueensideCastleRight() const { return (currentGameState & (WhiteToMove ? 2u : 8u)) != 0; }

    // A FEN may leave a side without its king (KingSquare then stays 0).
    bool HasKing(int colourIndex) const {
        return Square[KingSquare[colourIndex]] ==
               (Piece::King | (colourIndex == WhiteIndex ? Piece::White : Piece::Black));
    }

    // The king and the rook of a castling of the side to move stand on their starting
    // squares. Rights kept by moves always have them there; rights read from a FEN may not,
    // and castling without them would move pieces that are not there.
    bool CastlingPiecesAtHome(bool kingside) const {
        const int home = WhiteToMove ? 0 : 56;
        return KingSquare[ColourToMoveIndex] == home + 4 &&
               Square[home + (kingside ? 7 : 0)] == (Piece::Rook | ColourToMove);
    }

    // The square a pawn of the side to move captures en passant, behind the pawn that just
    // made its double step; -1 when there is none.
    int EnPassantSquare() const {
        const int field = static_cast<int>((currentGameState >> 4) & 15);
        return field == 0 ? -1 : field - 1 + (WhiteToMove ? 40 : 16);
    }

    void MakeMove(Move move, bool inSearch = false);
    void UnmakeMove(Move move, bool inSearch = false);
    // Passes the turn without moving (the search's null move): the other side is to move and
    // an en-passant chance lapses; castling rights and pieces stay. Only inside a search, and
    // never for a side in check. UnmakeNullMove restores the position exactly.
    void MakeNullMove();
    void UnmakeNullMove();

    void LoadStartPosition();
    // Throws std::invalid_argument (naming the field and character) on a malformed FEN or a
    // position no game reaches (see PositionValidity), and std::runtime_error when the
    // random-number file is unusable; the board is then empty.
    void LoadPosition(const std::string& fen);

private:
    PieceList emptyList{0};
    const Zobrist::Numbers* zobrist = nullptr;  // set by a load; moves need no lookup of it
    CaptureTrays* captureTrays = nullptr;
    // The repetition histories that irreversible moves ended, oldest first, end to end, and
    // the length of each: a take-back of such a move restores the last one.
    std::vector<std::uint64_t> endedRepetitionHistories;
    std::vector<std::size_t> endedRepetitionHistoryLengths;

    void Initialise();
    void LinkPieceLists();
    // After a move or a null move: the new state kept, the other side to move, a ply more.
    void PassTheMove(std::uint32_t newState);
};
