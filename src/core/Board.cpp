// Loading a position, and making and undoing moves with the key, the lists and the
// game-state word kept up to date incrementally.
#include "core/Board.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "core/Piece.h"

namespace {
// Keeps one chess position in several parallel forms (squares, piece lists, king squares, colour
// bitboards, packed state word, key) and changes them together, so that a move never rebuilds any
// of them from scratch. LoadPosition has to come first, since it sets the Zobrist numbers that
// moves read. MakeMove and MakeNullMove go through PassTheMove, which pushes a state word;
// UnmakeMove and UnmakeNullMove pop it and read back what the move itself cannot tell, such as the
// rights and the counter. Moves are therefore undone strictly in reverse order, each by its
// matching undo.
constexpr std::size_t expectedGameLength = 512;
}  // namespace

Board::Board() { Initialise(); }

Board::Board(const Board& other) { *this = other; }

// Copies member by member because allPieceLists holds pointers into its own board: copied as they
// are, they would make this board read and change the other one's lists. LinkPieceLists aims them
// at this board's lists instead. A new member has to be added here too, or copies will lack it.
Board& Board::operator=(const Board& other) {
    if (this == &other) return *this;
    Square = other.Square;
    WhiteToMove = other.WhiteToMove;
    ColourToMove = other.ColourToMove;
    OpponentColour = other.OpponentColour;
    ColourToMoveIndex = other.ColourToMoveIndex;
    gameStateHistory = other.gameStateHistory;
    currentGameState = other.currentGameState;
    plyCount = other.plyCount;
    fiftyMoveCounter = other.fiftyMoveCounter;
    ZobristKey = other.ZobristKey;
    RepetitionPositionHistory = other.RepetitionPositionHistory;
    endedRepetitionHistories = other.endedRepetitionHistories;
    endedRepetitionHistoryLengths = other.endedRepetitionHistoryLengths;
    KingSquare = other.KingSquare;
    rooks = other.rooks;
    bishops = other.bishops;
    queens = other.queens;
    knights = other.knights;
    pawns = other.pawns;
    colourBitboards = other.colourBitboards;
    zobrist = other.zobrist;
    LinkPieceLists();
    return *this;
}

// Empties the position but leaves zobrist and captureTrays alone, so a board marked as a game's
// board stays marked through a load.
void Board::Initialise() {
    Square.fill(Piece::None);
    KingSquare = {0, 0};
    WhiteToMove = true;
    ColourToMove = Piece::White;
    OpponentColour = Piece::Black;
    ColourToMoveIndex = WhiteIndex;
    gameStateHistory.clear();
    RepetitionPositionHistory.clear();
    endedRepetitionHistories.clear();
    endedRepetitionHistoryLengths.clear();
    // Only reserves room, so that pushes during a game of usual length need no reallocation;
    // longer games still grow the vectors.
    gameStateHistory.reserve(expectedGameLength);
    RepetitionPositionHistory.reserve(expectedGameLength);
    currentGameState = 0;
    ZobristKey = 0;
    plyCount = 0;
    fiftyMoveCounter = 0;
    colourBitboards = {0, 0};
    for (int colour = 0; colour < 2; colour++) {
        // Room for the two original knights and eight promoted pawns; rooks and bishops follow the
        // same sum, and queens need 1 + 8 = 9.
        knights[colour] = PieceList(10);
        pawns[colour] = PieceList(8);
        rooks[colour] = PieceList(10);
        bishops[colour] = PieceList(10);
        queens[colour] = PieceList(9);
    }
    LinkPieceLists();
}

void Board::LinkPieceLists() {
    // Slots without a list of their own, the kings' among them, point to the empty list, so
    // GetPieceList never dereferences null for an index from 0 to 15.
    allPieceLists.fill(&emptyList);
    for (int colour = 0; colour < 2; colour++) {
        allPieceLists[colour * 8 + Piece::Pawn] = &pawns[colour];
        allPieceLists[colour * 8 + Piece::Knight] = &knights[colour];
        allPieceLists[colour * 8 + Piece::Bishop] = &bishops[colour];
        allPieceLists[colour * 8 + Piece::Rook] = &rooks[colour];
        allPieceLists[colour * 8 + Piece::Queen] = &queens[colour];
    }
}

void Board::LoadStartPosition() { LoadPosition(FenUtility::startFen); }

void Board::LoadPosition(const std::string& fen) {
    // Clearing comes before the two calls that may throw, so a failed load leaves an empty board
    // rather than half of the old position.
    Initialise();
    // MakeMove, UnmakeMove and the null moves dereference this pointer unchecked, so none of them
    // may run on a board that was never loaded.
    zobrist = &Zobrist::Get();
    const LoadedPositionInfo info = FenUtility::PositionFromFen(fen);

    // The reader has refused placements that a list could not hold, now or after promotions.
    for (int square = 0; square < 64; square++) {
        const int piece = info.squares[square];
        if (piece == Piece::None) continue;
        const int pieceType = Piece::PieceType(piece);
        const int colourIndex = Piece::IsColour(piece, Piece::White) ? WhiteIndex : BlackIndex;
        if (pieceType == Piece::King) {
            // Kings are in no piece list; their square is kept here alone.
            KingSquare[colourIndex] = square;
        } else {
            GetPieceList(pieceType, colourIndex).AddPieceAtSquare(square);
        }
        Square[square] = piece;
        // The one must be 64 bits wide, as squares from 32 up would shift it out of an int.
        colourBitboards[colourIndex] |= std::uint64_t{1} << square;
    }

    WhiteToMove = info.whiteToMove;
    ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
    OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = WhiteToMove ? WhiteIndex : BlackIndex;

    const std::uint32_t castlingRights = (info.whiteCastleKingside ? 1u : 0u) | (info.whiteCastleQueenside ? 2u : 0u) |
                                         (info.blackCastleKingside ? 4u : 0u) | (info.blackCastleQueenside ? 8u : 0u);
    fiftyMoveCounter = info.fiftyMoveCounter;
    // Packs the word as MakeMove does, with the captured-type bits left at 0. All four rights, no
    // en-passant file and a clock of 3 give 15 + 3 * 16384 = 49167.
    currentGameState = castlingRights | static_cast<std::uint32_t>(info.epFile) << 4 |
                       static_cast<std::uint32_t>(fiftyMoveCounter) << 14;
    // This bottom entry belongs to no move. The undo methods pop their own word and then read the
    // one below, so there must always be one left for the loaded position.
    gameStateHistory.push_back(currentGameState);
    plyCount = info.plyCount;

    // The one full computation of the key, made once the fields above are set; later moves only
    // XOR in their differences.
    ZobristKey = Zobrist::CalculateZobristKey(*this);
    // The loaded position counts as its own first occurrence for repetitions.
    RepetitionPositionHistory.push_back(ZobristKey);
}

// Applies a move without testing its legality. The old contents of the target square are read
// first, then the forms are updated, and the turn passes last, because WhiteToMove and
// ColourToMove must mean the moving side until then. UnmakeMove has to be given the same inSearch
// value, or the repetition history falls out of step.
void Board::MakeMove(Move move, bool inSearch) {
    const Zobrist::Numbers& numbers = *zobrist;
    const std::uint32_t oldState = currentGameState;
    const std::uint32_t oldRights = oldState & 15;
    std::uint32_t newRights = oldRights;

    const int mover = ColourToMoveIndex;
    const int opponent = 1 - mover;
    const int moveFrom = move.StartSquare();
    const int moveTo = move.TargetSquare();
    const int moveFlag = move.MoveFlag();
    const bool isPromotion = move.IsPromotion();

    const int capturedPieceType = Piece::PieceType(Square[moveTo]);
    int movePiece = Square[moveFrom];
    const int movePieceType = Piece::PieceType(movePiece);
    // Starts the new state word with the captured type in bits 8 to 13, from where UnmakeMove
    // restores the piece.
    std::uint32_t newState = static_cast<std::uint32_t>(capturedPieceType) << 8;

    // XOR clears the start bit and sets the target bit in one step. This relies on the mover
    // having a piece on the first square and none on the second; for e2 to e4 the bits are 12 and
    // 28.
    colourBitboards[mover] ^= std::uint64_t{1} << moveFrom | std::uint64_t{1} << moveTo;
    if (capturedPieceType != Piece::None) {
        ZobristKey ^= numbers.piecesArray[capturedPieceType][opponent][moveTo];
        colourBitboards[opponent] ^= std::uint64_t{1} << moveTo;
        if (captureTrays) captureTrays->PieceCaptured(moveTo, Square[moveTo], false);
        GetPieceList(capturedPieceType, opponent).RemovePieceAtSquare(moveTo);
    }

    if (movePieceType == Piece::King) {
        KingSquare[mover] = moveTo;
        newRights &= WhiteToMove ? whiteCastleMask : blackCastleMask;
    } else {
        // A promoting pawn is also moved to the target square in its list first, which is why the
        // promotion branch removes it from moveTo and not from moveFrom.
        GetPieceList(movePieceType, mover).MovePiece(moveFrom, moveTo);
    }

    if (isPromotion) {
        int promoteType = Piece::Queen;
        switch (moveFlag) {
            case Move::Flag::PromoteToQueen:
                promoteType = Piece::Queen;
                queens[mover].AddPieceAtSquare(moveTo);
                break;
            case Move::Flag::PromoteToKnight:
                promoteType = Piece::Knight;
                knights[mover].AddPieceAtSquare(moveTo);
                break;
            case Move::Flag::PromoteToRook:
                promoteType = Piece::Rook;
                rooks[mover].AddPieceAtSquare(moveTo);
                break;
            default:
                promoteType = Piece::Bishop;
                bishops[mover].AddPieceAtSquare(moveTo);
                break;
        }
        // From here on movePiece is the new piece, so the board write and the key's target term
        // below use it, while movePieceType remains the pawn for the start square.
        movePiece = promoteType | ColourToMove;
        pawns[mover].RemovePieceAtSquare(moveTo);
    } else if (moveFlag == Move::Flag::EnPassantCapture) {
        // The captured pawn stands one rank behind the target: white taking on e6 (44) removes the
        // pawn on e5 (36).
        const int epPawnSquare = moveTo + (ColourToMove == Piece::White ? -8 : 8);
        // The target square was empty, so the word holds no captured type yet; the pawn is entered
        // here for UnmakeMove to find.
        newState |= static_cast<std::uint32_t>(Piece::Pawn) << 8;
        if (captureTrays) captureTrays->PieceCaptured(epPawnSquare, Square[epPawnSquare], true);
        Square[epPawnSquare] = Piece::None;
        colourBitboards[opponent] ^= std::uint64_t{1} << epPawnSquare;
        pawns[opponent].RemovePieceAtSquare(epPawnSquare);
        ZobristKey ^= numbers.piecesArray[Piece::Pawn][opponent][epPawnSquare];
    } else if (moveFlag == Move::Flag::Castling) {
        // The move names only the king's squares, so the rook's are derived from the target.
        // Kingside to g1 (6) the rook goes from 7 to 5; queenside to c1 (2) it goes from 0 to 3.
        const bool kingside = moveTo == BoardRepresentation::g1 || moveTo == BoardRepresentation::g8;
        const int castlingRookFrom = kingside ? moveTo + 1 : moveTo - 2;
        const int castlingRookTo = kingside ? moveTo - 1 : moveTo + 1;
        Square[castlingRookFrom] = Piece::None;
        Square[castlingRookTo] = Piece::Rook | ColourToMove;
        colourBitboards[mover] ^= std::uint64_t{1} << castlingRookFrom | std::uint64_t{1} << castlingRookTo;
        rooks[mover].MovePiece(castlingRookFrom, castlingRookTo);
        ZobristKey ^= numbers.piecesArray[Piece::Rook][mover][castlingRookFrom];
        ZobristKey ^= numbers.piecesArray[Piece::Rook][mover][castlingRookTo];
    }

    // Written only after the branches above, since the capture and the tray reports still needed
    // the old contents of the board.
    Square[moveTo] = movePiece;
    Square[moveFrom] = Piece::None;

    if (moveFlag == Move::Flag::PawnTwoForward) {
        // Stored as file + 1 so that 0 can mean no en-passant chance: e2 to e4 stores 5, which is
        // 80 once shifted.
        const int file = BoardRepresentation::FileIndex(moveFrom) + 1;
        newState |= static_cast<std::uint32_t>(file) << 4;
        ZobristKey ^= numbers.enPassantFile[file];
    }

    // Castling rights are cleared when a rook leaves or is taken on its corner.
    if (oldRights != 0) {
        if (moveTo == BoardRepresentation::h1 || moveFrom == BoardRepresentation::h1) {
            newRights &= whiteCastleKingsideMask;
        } else if (moveTo == BoardRepresentation::a1 || moveFrom == BoardRepresentation::a1) {
            newRights &= whiteCastleQueensideMask;
        }
        // A separate test, not a further else, because one move can touch a corner of each side. A
        // rook taking from h1 to h8 turns rights 15 into 14 and then 10.
        if (moveTo == BoardRepresentation::h8 || moveFrom == BoardRepresentation::h8) {
            newRights &= blackCastleKingsideMask;
        } else if (moveTo == BoardRepresentation::a8 || moveFrom == BoardRepresentation::a8) {
            newRights &= blackCastleQueensideMask;
        }
    }

    ZobristKey ^= numbers.sideToMove;
    ZobristKey ^= numbers.piecesArray[movePieceType][mover][moveFrom];
    ZobristKey ^= numbers.piecesArray[Piece::PieceType(movePiece)][mover][moveTo];
    const std::uint32_t oldEnPassantFile = (oldState >> 4) & 15;
    // The previous double step's chance lasts one move only, so its file leaves the key whatever
    // move is made.
    if (oldEnPassantFile != 0) ZobristKey ^= numbers.enPassantFile[oldEnPassantFile];
    if (newRights != oldRights) {
        ZobristKey ^= numbers.castlingRights[oldRights];
        ZobristKey ^= numbers.castlingRights[newRights];
    }

    newState |= newRights;
    // The counter goes in as it was before this move. PassTheMove raises it only afterwards, so
    // the order of these two lines is what lets UnmakeMove restore it.
    newState |= static_cast<std::uint32_t>(fiftyMoveCounter) << 14;
    PassTheMove(newState);

    // The counter restarts in the search too, so the search sees the fifty-move rule coming.
    const bool irreversible = movePieceType == Piece::Pawn || capturedPieceType != Piece::None;
    // Overrides the increment PassTheMove has just made. En passant needs no case of its own,
    // being a pawn move.
    if (irreversible) fiftyMoveCounter = 0;
    if (!inSearch) {
        // An irreversible move starts a new history, which begins with the position it reached.
        if (irreversible) {
            // With keys A, B, C in the history and a capture that reaches D, the length 3 and the
            // three keys are stored, and the history restarts as D alone.
            endedRepetitionHistoryLengths.push_back(RepetitionPositionHistory.size());
            endedRepetitionHistories.insert(endedRepetitionHistories.end(), RepetitionPositionHistory.begin(),
                                            RepetitionPositionHistory.end());
            RepetitionPositionHistory.clear();
        }
        RepetitionPositionHistory.push_back(ZobristKey);
    }
}

// Reverses the move last made on this board. The side is switched back first, so that the colour
// fields again mean the mover, while currentGameState still describes the move being undone until
// it is popped near the end.
void Board::UnmakeMove(Move move, bool inSearch) {
    const Zobrist::Numbers& numbers = *zobrist;

    WhiteToMove = !WhiteToMove;
    ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
    OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = 1 - ColourToMoveIndex;

    const int mover = ColourToMoveIndex;
    const int opponent = 1 - mover;
    const int movedFrom = move.StartSquare();
    const int movedTo = move.TargetSquare();
    const int moveFlag = move.MoveFlag();
    const bool undoingEnPassant = moveFlag == Move::Flag::EnPassantCapture;
    const bool undoingPromotion = move.IsPromotion();

    const int capturedPieceType = static_cast<int>((currentGameState >> 8) & 63);
    const int capturedPiece = capturedPieceType == Piece::None ? Piece::None : capturedPieceType | OpponentColour;
    const int toSquarePieceType = Piece::PieceType(Square[movedTo]);
    // After a promotion the target holds the new piece, but what returns to the start square is a
    // pawn.
    const int movedPieceType = undoingPromotion ? Piece::Pawn : toSquarePieceType;

    ZobristKey ^= numbers.sideToMove;
    // XOR is its own inverse, so applying the same numbers that MakeMove used takes them out
    // again.
    ZobristKey ^= numbers.piecesArray[movedPieceType][mover][movedFrom];
    ZobristKey ^= numbers.piecesArray[toSquarePieceType][mover][movedTo];
    const std::uint32_t undoneEnPassantFile = (currentGameState >> 4) & 15;
    if (undoneEnPassantFile != 0) ZobristKey ^= numbers.enPassantFile[undoneEnPassantFile];

    colourBitboards[mover] ^= std::uint64_t{1} << movedFrom | std::uint64_t{1} << movedTo;
    // En passant is left out because its captured pawn did not stand on the target square; its own
    // branch below puts it back.
    if (capturedPieceType != Piece::None && !undoingEnPassant) {
        ZobristKey ^= numbers.piecesArray[capturedPieceType][opponent][movedTo];
        colourBitboards[opponent] ^= std::uint64_t{1} << movedTo;
        if (captureTrays) captureTrays->PieceRestored(movedTo, capturedPiece, false);
        GetPieceList(capturedPieceType, opponent).AddPieceAtSquare(movedTo);
    }

    if (movedPieceType == Piece::King) {
        KingSquare[mover] = movedFrom;
    } else if (!undoingPromotion) {
        // For a promotion there is no pawn in the list to move back, as MakeMove removed it; the
        // branch below adds one and removes the promoted piece.
        GetPieceList(movedPieceType, mover).MovePiece(movedTo, movedFrom);
    }

    Square[movedFrom] = ColourToMove | movedPieceType;
    Square[movedTo] = capturedPiece;

    if (undoingPromotion) {
        pawns[mover].AddPieceAtSquare(movedFrom);
        // Only the game's own board says so: the search undoes promotions by the thousand, on
        // its own thread.
        if (captureTrays) {
            DevLog::Log("Unmake Move");
            DevLog::Log("Remove Pieces");
        }
        switch (moveFlag) {
            case Move::Flag::PromoteToQueen: queens[mover].RemovePieceAtSquare(movedTo); break;
            case Move::Flag::PromoteToKnight: knights[mover].RemovePieceAtSquare(movedTo); break;
            case Move::Flag::PromoteToRook: rooks[mover].RemovePieceAtSquare(movedTo); break;
            default: bishops[mover].RemovePieceAtSquare(movedTo); break;
        }
    } else if (undoingEnPassant) {
        const int epPawnSquare = movedTo + (ColourToMove == Piece::White ? -8 : 8);
        if (captureTrays) captureTrays->PieceRestored(epPawnSquare, Piece::Pawn | OpponentColour, true);
        // The general write above put the captured pawn on the target square, which was empty
        // before an en passant capture.
        Square[movedTo] = Piece::None;
        Square[epPawnSquare] = Piece::Pawn | OpponentColour;
        colourBitboards[opponent] ^= std::uint64_t{1} << epPawnSquare;
        pawns[opponent].AddPieceAtSquare(epPawnSquare);
        ZobristKey ^= numbers.piecesArray[Piece::Pawn][opponent][epPawnSquare];
    } else if (moveFlag == Move::Flag::Castling) {
        const bool kingside = movedTo == BoardRepresentation::g1 || movedTo == BoardRepresentation::g8;
        const int castledRookSquare = kingside ? movedTo - 1 : movedTo + 1;
        const int originalRookSquare = kingside ? movedTo + 1 : movedTo - 2;
        Square[castledRookSquare] = Piece::None;
        Square[originalRookSquare] = Piece::Rook | ColourToMove;
        colourBitboards[mover] ^= std::uint64_t{1} << castledRookSquare | std::uint64_t{1} << originalRookSquare;
        rooks[mover].MovePiece(castledRookSquare, originalRookSquare);
        ZobristKey ^= numbers.piecesArray[Piece::Rook][mover][castledRookSquare];
        ZobristKey ^= numbers.piecesArray[Piece::Rook][mover][originalRookSquare];
    }

    // Two entries matter here: the popped word holds the counter from before the move, and the one
    // beneath it is the state to return to. If a capture was made at counter 7, the popped word
    // gives 7 back although MakeMove had set it to 0.
    const std::uint32_t undoneState = gameStateHistory.back();
    gameStateHistory.pop_back();
    fiftyMoveCounter = static_cast<int>(undoneState >> 14);
    currentGameState = gameStateHistory.back();

    const std::uint32_t restoredEnPassantFile = (currentGameState >> 4) & 15;
    // MakeMove took this file out of the key when its chance lapsed, so it goes back in now that
    // the chance exists again.
    if (restoredEnPassantFile != 0) ZobristKey ^= numbers.enPassantFile[restoredEnPassantFile];
    const std::uint32_t restoredRights = currentGameState & 15;
    if (restoredRights != (undoneState & 15)) {
        ZobristKey ^= numbers.castlingRights[undoneState & 15];
        ZobristKey ^= numbers.castlingRights[restoredRights];
    }

    plyCount--;
    if (inSearch) return;
    // Drops the key of the position the move had reached. After an irreversible move that was the
    // history's first entry, so the block below refills it.
    if (!RepetitionPositionHistory.empty()) RepetitionPositionHistory.pop_back();
    if ((movedPieceType == Piece::Pawn || capturedPieceType != Piece::None) && !endedRepetitionHistoryLengths.empty()) {
        const std::size_t length = endedRepetitionHistoryLengths.back();
        endedRepetitionHistoryLengths.pop_back();
        // Marks where the last ended history begins within the joined vector. Its keys are copied
        // out before the erase, which would otherwise destroy them.
        const auto ended = endedRepetitionHistories.end() - static_cast<std::ptrdiff_t>(length);
        RepetitionPositionHistory.assign(ended, endedRepetitionHistories.end());
        endedRepetitionHistories.erase(ended, endedRepetitionHistories.end());
    }
}

// Expects newState to hold the counter already, because the counter is raised here; a caller that
// packed it afterwards would save the wrong value for the undo.
void Board::PassTheMove(std::uint32_t newState) {
    gameStateHistory.push_back(newState);
    currentGameState = newState;

    WhiteToMove = !WhiteToMove;
    ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
    OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = 1 - ColourToMoveIndex;
    plyCount++;
    fiftyMoveCounter += fiftyMoveCounter < largestFiftyMoveCounter ? 1 : 0;
}

// Pieces and rights do not change, so the key differs only by the side to move and a lapsed
// en-passant file. The repetition history is not touched, and UnmakeNullMove leaves it alone as
// well.
void Board::MakeNullMove() {
    const Zobrist::Numbers& numbers = *zobrist;
    const std::uint32_t oldEnPassantFile = (currentGameState >> 4) & 15;
    if (oldEnPassantFile != 0) ZobristKey ^= numbers.enPassantFile[oldEnPassantFile];
    ZobristKey ^= numbers.sideToMove;

    // Nothing captured, no en-passant file, the same rights; the counter as MakeMove keeps it.
    const std::uint32_t newState = (currentGameState & 15) | static_cast<std::uint32_t>(fiftyMoveCounter) << 14;
    PassTheMove(newState);
}

// Undoes only a null move that is the last thing made on the board, since it pops whatever word is
// on top without looking at its captured type or rights.
void Board::UnmakeNullMove() {
    const Zobrist::Numbers& numbers = *zobrist;
    WhiteToMove = !WhiteToMove;
    ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
    OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
    ColourToMoveIndex = 1 - ColourToMoveIndex;

    const std::uint32_t undoneState = gameStateHistory.back();
    gameStateHistory.pop_back();
    fiftyMoveCounter = static_cast<int>(undoneState >> 14);
    currentGameState = gameStateHistory.back();

    ZobristKey ^= numbers.sideToMove;
    const std::uint32_t restoredEnPassantFile = (currentGameState >> 4) & 15;
    if (restoredEnPassantFile != 0) ZobristKey ^= numbers.enPassantFile[restoredEnPassantFile];
    plyCount--;
}
