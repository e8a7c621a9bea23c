// Loading, making and undoing moves: state words, keys, lists, counters and the
// repetition history.
#include "DevLogCapture.h"
#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "core/Zobrist.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks that a Board stays in step with itself while moves, null moves and take-backs pass
// through it. Moves are looked up by square names among the generator's legal moves and then
// played; the outcome is compared through a Snapshot of the position's fields, through the key
// against a full calculation, and through the piece lists against the squares. Moves are undone in
// the reverse order of making and with the same in-search flag. The wider tests repeat this over
// random games and odd positions, and a recording tray and a log capture show which board reports.
const char* const kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Returns the first legal move between the two squares. A flag of -1 accepts any kind of move;
// promotions need the flag, because four of them share the same squares. When nothing fits, a
// failure is recorded and InvalidMove is returned, without stopping the test.
Move FindMove(Board& board, const std::string& from, const std::string& to, int flag = -1) {
    MoveGenerator generator;
    for (const Move move : generator.GenerateMoves(board)) {
        if (BoardRepresentation::SquareNameFromIndex(move.StartSquare()) == from &&
            BoardRepresentation::SquareNameFromIndex(move.TargetSquare()) == to &&
            (flag < 0 || move.MoveFlag() == flag)) {
            return move;
        }
    }
    ADD_FAILURE() << "no legal move " << from << to << " in " << FenUtility::CurrentFen(board);
    return Move::InvalidMove();
}

// Each move is looked up only after the one before it has been played, so the legal moves are
// those of the position just reached.
void Play(Board& board, const std::vector<std::pair<std::string, std::string>>& moves) {
    for (const auto& [from, to] : moves) board.MakeMove(FindMove(board, from, to));
}

// Keeps the list's own order instead of sorting, because some tests are about that order.
std::vector<int> ListSquares(const PieceList& list) {
    std::vector<int> squares;
    for (int i = 0; i < list.Count(); i++) squares.push_back(list[i]);
    return squares;
}

// Every list's squares in list order, for comparing two boards.
std::vector<std::vector<int>> Lists(const Board& board) {
    std::vector<std::vector<int>> lists;
    for (int colour = 0; colour < 2; colour++) {
        // Kings are left out since they have no piece list; their places are in KingSquare.
        for (int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
            lists.push_back(ListSquares(board.GetPieceList(type, colour)));
        }
    }
    return lists;
}

// Every list holds exactly the squares of its pieces, the maps point back into it, and the
// colour bitboards hold the same squares as the board.
void ExpectListsMatchSquares(const Board& board) {
    for (int colour = 0; colour < 2; colour++) {
        for (int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
            const PieceList& list = board.GetPieceList(type, colour);
            std::set<int> fromList;
            for (int i = 0; i < list.Count(); i++) {
                fromList.insert(list[i]);
                // The map leads from a square back to its place in the list. This also catches a
                // square listed twice, which the set would hide: the map can hold only one of the
                // two places.
                EXPECT_EQ(list.map[list[i]], i);
            }
            std::set<int> fromSquares;
            const int piece = type | (colour == 0 ? Piece::White : Piece::Black);
            for (int square = 0; square < 64; square++) {
                if (board.Square[square] == piece) fromSquares.insert(square);
            }
            EXPECT_EQ(fromList, fromSquares) << "type " << type << " colour " << colour;
        }
        const int king = Piece::King | (colour == 0 ? Piece::White : Piece::Black);
        // A side without a king keeps KingSquare at 0, which is a1 and may be empty or hold
        // something else, so the check applies only when that king is on the board.
        if (std::find(board.Square.begin(), board.Square.end(), king) != board.Square.end()) {
            EXPECT_EQ(board.Square[board.KingSquare[colour]], king);
        }
        // Rebuilds the side's occupancy from the squares alone, with bit n standing for square n,
        // to compare with the bitboard that moves keep up to date.
        std::uint64_t occupied = 0;
        for (int square = 0; square < 64; square++) {
            if (Piece::IsColour(board.Square[square], colour == 0 ? Piece::White : Piece::Black))
                occupied |= std::uint64_t{1} << square;
        }
        EXPECT_EQ(board.colourBitboards[colour], occupied) << "colour " << colour;
    }
}

// The fields of a position that a take-back has to restore exactly. Piece lists are left out on
// purpose: undoing a capture puts the piece at the end of its list, so their order may differ
// although the position is the same. ExpectListsMatchSquares covers them without regard to order.
struct Snapshot {
    std::array<int, 64> squares;
    std::array<int, 2> kings;
    bool whiteToMove;
    int colourToMove, opponentColour, colourToMoveIndex;
    std::uint32_t state;
    std::vector<std::uint32_t> history;
    int plyCount, fiftyMoveCounter;
    std::uint64_t key;
    std::vector<std::uint64_t> repetitions;

    explicit Snapshot(const Board& b)
        : squares(b.Square), kings(b.KingSquare), whiteToMove(b.WhiteToMove), colourToMove(b.ColourToMove),
          opponentColour(b.OpponentColour), colourToMoveIndex(b.ColourToMoveIndex), state(b.currentGameState),
          history(b.gameStateHistory), plyCount(b.plyCount), fiftyMoveCounter(b.fiftyMoveCounter), key(b.ZobristKey),
          repetitions(b.RepetitionPositionHistory) {}
    // The defaulted comparison takes in all members, so a field added to the struct is compared
    // too once the constructor fills it.
    bool operator==(const Snapshot&) const = default;
};

TEST(Board, StartPosition) {
    Board board;
    board.LoadStartPosition();
    // The low four bits are the castling rights: 1 and 2 for White's kingside and queenside, 4 and
    // 8 for Black's. Together they make 15, and the rest of the word is zero.
    EXPECT_EQ(board.currentGameState, 15u);
    EXPECT_EQ(board.gameStateHistory.size(), 1u);
    EXPECT_EQ(board.plyCount, 0);
    EXPECT_EQ(board.fiftyMoveCounter, 0);
    // Squares count from a1 = 0 along the ranks, so e1 is 4 and e8 is 4 + 7 * 8 = 60.
    EXPECT_EQ(board.KingSquare, (std::array<int, 2>{4, 60}));
    EXPECT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board));
    // The loaded position is its own first occurrence.
    EXPECT_EQ(board.RepetitionPositionHistory, std::vector<std::uint64_t>{board.ZobristKey});
    EXPECT_EQ(ListSquares(board.pawns[1]), (std::vector<int>{48, 49, 50, 51, 52, 53, 54, 55}));
    EXPECT_EQ(ListSquares(board.knights[0]), (std::vector<int>{1, 6}));
    EXPECT_EQ(&board.GetPieceList(Piece::Rook, 1), &board.rooks[1]);
    // Asking for a king list is allowed and gives an empty one.
    EXPECT_EQ(board.GetPieceList(Piece::King, 0).Count(), 0);
    ExpectListsMatchSquares(board);
}

TEST(Board, DoublePawnStepSetsTheEnPassantFileAndStartsANewHistory) {
    Board board;
    board.LoadStartPosition();
    // Square 12 is e2 and 28 is e4.
    board.MakeMove(Move(12, 28, Move::Flag::PawnTwoForward));
    // The low digit F is the four castling rights. The 5 above it is the en-passant file counted
    // from 1, so e is 5 and 0 is left to mean no file.
    EXPECT_EQ(board.currentGameState, 0x5Fu);
    EXPECT_EQ(board.fiftyMoveCounter, 0);
    EXPECT_EQ(board.RepetitionPositionHistory, std::vector<std::uint64_t>{board.ZobristKey});
    EXPECT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board));
    board.UnmakeMove(Move(12, 28, Move::Flag::PawnTwoForward));
    // The take-back brings back the history the pawn move ended.
    Board start;
    start.LoadStartPosition();
    EXPECT_EQ(board.RepetitionPositionHistory, start.RepetitionPositionHistory);
}

TEST(Board, HalfMoveClockFromTheFenGoesIntoTheCounterAndTheFirstStateWord) {
    Board board;
    board.LoadPosition("4k3/8/8/8/8/8/8/R3K3 w Q - 7 20");
    EXPECT_EQ(board.fiftyMoveCounter, 7);
    // The half-move clock sits in the state word from bit 14 upwards.
    EXPECT_EQ(board.currentGameState >> 14, 7u);
    // Plies are counted from move 1 with White to play, so White's move 20 comes after 19 full
    // moves, which is 38 plies.
    EXPECT_EQ(board.plyCount, 38);
    const Move rookMove = FindMove(board, "a1", "a5");
    board.MakeMove(rookMove);
    EXPECT_EQ(board.fiftyMoveCounter, 8);
    // The word written by a move carries the counter from before that move: still 7 here, while
    // fiftyMoveCounter has gone on to 8.
    EXPECT_EQ(board.currentGameState >> 14, 7u);
    board.UnmakeMove(rookMove);
    EXPECT_EQ(board.fiftyMoveCounter, 7);
    EXPECT_EQ(board.plyCount, 38);
}

TEST(Board, RepetitionHistoryCountsEveryPositionFromItsFirstOccurrence) {
    Board board;
    board.LoadStartPosition();
    const std::uint64_t start = board.ZobristKey;
    const std::vector<std::pair<std::string, std::string>> shuffle = {
        {"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    Play(board, shuffle);
    // The loaded position and the four knight moves make five entries. The last equals the first
    // because the knights are back home, the same side is to move and no castling right was lost.
    ASSERT_EQ(board.RepetitionPositionHistory.size(), 5u);
    EXPECT_EQ(board.RepetitionPositionHistory.back(), start);
    EXPECT_EQ(std::count(board.RepetitionPositionHistory.begin(), board.RepetitionPositionHistory.end(), start), 2);
    Play(board, shuffle);
    EXPECT_EQ(std::count(board.RepetitionPositionHistory.begin(), board.RepetitionPositionHistory.end(), start), 3);

    // After a pawn move the position it reached is the first entry of a new history.
    Board afterPawn;
    afterPawn.LoadStartPosition();
    // The pawn move drops what came before it, so the history starts with the position after e3.
    // Four knight moves later that position stands again, with Black to move, and there are five
    // entries.
    Play(afterPawn, {{"e2", "e3"}, {"g8", "f6"}, {"g1", "f3"}, {"f6", "g8"}, {"f3", "g1"}});
    const std::uint64_t afterE3 = afterPawn.RepetitionPositionHistory.front();
    EXPECT_EQ(afterPawn.ZobristKey, afterE3);
    EXPECT_EQ(afterPawn.RepetitionPositionHistory.size(), 5u);
}

// A take-back of a pawn move or a capture must not forget the positions before it: the
// start position (the loaded one counts) reached again by the knights, a pawn move or
// captures taken back, and the knights' dance again makes the third occurrence. The
// counter comes back too.
TEST(Board, ATakeBackOfAnIrreversibleMoveRestoresTheRepetitionHistoryAndTheCounter) {
    const std::vector<std::pair<std::string, std::string>> shuffle = {
        {"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    const std::vector<std::pair<std::string, std::string>> irreversible[] = {
        {{"e2", "e4"}},                                            // a pawn move
        {{"b1", "c3"}, {"d7", "d5"}, {"c3", "d5"}, {"d8", "d5"}},  // captures, one taken back after another
    };
    for (const auto& moves : irreversible) {
        Board board;
        board.LoadStartPosition();
        const std::uint64_t start = board.ZobristKey;
        Play(board, shuffle);
        // Taken when the start position has occurred twice, so it holds a history of five entries
        // and a counter of 4 for the take-backs to restore.
        const Snapshot twice(board);
        std::vector<Move> played;
        for (const auto& [from, to] : moves) {
            played.push_back(FindMove(board, from, to));
            board.MakeMove(played.back());
        }
        // Walks the played moves backwards, since a move can be undone only from the position it
        // led to.
        for (auto move = played.rbegin(); move != played.rend(); ++move) board.UnmakeMove(*move);
        EXPECT_TRUE(Snapshot(board) == twice) << moves.front().first << moves.front().second;
        Play(board, shuffle);
        EXPECT_EQ(std::count(board.RepetitionPositionHistory.begin(), board.RepetitionPositionHistory.end(), start), 3);
        // Two rounds of four knight moves. The moves taken back in between must leave neither a
        // reset nor an extra count behind.
        EXPECT_EQ(board.fiftyMoveCounter, 8);
    }
}

// Inside the search the history stays the game's; the counter restarts on a pawn move there
// too, so the search sees the fifty-move rule coming.
TEST(Board, MovesInsideTheSearchLeaveTheRepetitionHistoryAlone) {
    Board board;
    board.LoadPosition("4k3/8/8/8/8/8/4P3/4K3 w - - 9 40");
    const std::vector<std::uint64_t> history = board.RepetitionPositionHistory;
    const Move push = FindMove(board, "e2", "e3");
    // The second argument says that the move is made inside the search. The undo gets the same
    // value.
    board.MakeMove(push, true);
    EXPECT_EQ(board.RepetitionPositionHistory, history);
    EXPECT_EQ(board.fiftyMoveCounter, 0);
    board.UnmakeMove(push, true);
    EXPECT_EQ(board.RepetitionPositionHistory, history);
    EXPECT_EQ(board.fiftyMoveCounter, 9);
    const Move kingMove = FindMove(board, "e1", "d1");
    board.MakeMove(kingMove, true);
    // A king move is neither a pawn move nor a capture, so the counter goes on from the restored 9
    // to 10.
    EXPECT_EQ(board.fiftyMoveCounter, 10);
}

TEST(Board, CastlingMovesTheRookAndRightsFollowTheCornerSquares) {
    Board board;
    board.LoadPosition("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    board.MakeMove(FindMove(board, "e1", "g1", Move::Flag::Castling));
    EXPECT_EQ(board.Square[5], Piece::Rook | Piece::White);
    EXPECT_EQ(board.Square[7], Piece::None);
    // Castling costs White both rights, 15 - 1 - 2 = 12, and leaves Black's untouched.
    EXPECT_EQ(board.currentGameState & 15, 12u);
    // The rook from h1 keeps its place in the list and only its square changes, from 7 to 5.
    EXPECT_EQ(ListSquares(board.rooks[0]), (std::vector<int>{0, 5}));

    struct Case {
        const char* from;
        const char* to;
        std::uint32_t rights;
    };
    const Case cases[] = {
        {"a1", "a2", 15 & ~2u},        // the a1 rook leaves: white queenside only
        {"h1", "h8", 15 & ~1u & ~4u},  // takes the h8 rook: white and black kingside
        {"e1", "d1", 12},              // the king moves: both white rights
        {"h1", "h2", 15 & ~1u},
    };
    for (const Case& c : cases) {
        // The one board serves all the cases, so the position is loaded afresh before each;
        // loading has to clear what the last move left behind.
        board.LoadPosition("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
        board.MakeMove(FindMove(board, c.from, c.to));
        EXPECT_EQ(board.currentGameState & 15, c.rights) << c.from << c.to;
        EXPECT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board)) << c.from << c.to;
    }
}

TEST(Board, ACapturedPieceComesBackAtTheEndOfItsList) {
    Board board;
    board.LoadPosition("4k3/8/8/2n5/8/3n4/8/4KB2 w - - 0 1");
    // Loading fills a list in rising square order: d3 is 2 * 8 + 3 = 19 and c5 is 4 * 8 + 2 = 34.
    ASSERT_EQ(ListSquares(board.knights[1]), (std::vector<int>{19, 34}));
    const Move capture = FindMove(board, "f1", "d3");
    board.MakeMove(capture);
    // Six bits from bit 8 hold the captured piece's type without its colour. The shift binds
    // tighter than the mask, so no brackets are needed.
    EXPECT_EQ(board.currentGameState >> 8 & 63, static_cast<std::uint32_t>(Piece::Knight));
    EXPECT_EQ(ListSquares(board.knights[1]), (std::vector<int>{34}));
    board.UnmakeMove(capture);
    // The order is now the reverse of the one after loading. Code that walks a list must not count
    // on its order surviving a capture and its undo.
    EXPECT_EQ(ListSquares(board.knights[1]), (std::vector<int>{34, 19}));
    ExpectListsMatchSquares(board);
}

TEST(Board, EnPassantEmptiesAndRefillsTheCapturedPawnsSquare) {
    Board board;
    board.LoadPosition("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    // The pawn goes from e5 to d6, square 43, but the pawn it takes stands on d5, square 35. The
    // capture therefore has to clear a square that is not the target.
    const Move capture = FindMove(board, "e5", "d6", Move::Flag::EnPassantCapture);
    board.MakeMove(capture);
    EXPECT_EQ(board.Square[35], Piece::None);
    EXPECT_EQ(board.Square[43], Piece::Pawn | Piece::White);
    EXPECT_EQ(board.pawns[1].Count(), 0);
    // The captured type is recorded here too, although the target square was empty.
    EXPECT_EQ(board.currentGameState >> 8 & 63, static_cast<std::uint32_t>(Piece::Pawn));
    EXPECT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board));
    board.UnmakeMove(capture);
    EXPECT_EQ(board.Square[35], Piece::Pawn | Piece::Black);
    EXPECT_EQ(board.Square[43], Piece::None);
    EXPECT_EQ(ListSquares(board.pawns[1]), (std::vector<int>{35}));
    EXPECT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board));
}

TEST(Board, PromotionWithCaptureSwapsThePawnForTheNewPiece) {
    Board board;
    board.LoadPosition("3rk3/2P5/8/8/8/8/P7/4K3 w - - 0 1");
    // The flag picks the knight out of the four promotions from c7 to d8.
    const Move promotion = FindMove(board, "c7", "d8", Move::Flag::PromoteToKnight);
    board.MakeMove(promotion);
    EXPECT_EQ(board.Square[59], Piece::Knight | Piece::White);
    EXPECT_EQ(board.currentGameState >> 8 & 63, static_cast<std::uint32_t>(Piece::Rook));
    EXPECT_EQ(ListSquares(board.knights[0]), (std::vector<int>{59}));
    // Only the pawn on a2, square 8, is left; the one from c7, square 50, has become the knight on
    // d8, square 59.
    EXPECT_EQ(ListSquares(board.pawns[0]), (std::vector<int>{8}));
    EXPECT_EQ(board.rooks[1].Count(), 0);
    EXPECT_EQ(board.fiftyMoveCounter, 0);
    board.UnmakeMove(promotion);
    // The undo turns the knight back into a pawn and adds it to the end of the pawn list, which
    // here matches the loaded order.
    EXPECT_EQ(ListSquares(board.pawns[0]), (std::vector<int>{8, 50}));
    EXPECT_EQ(board.knights[0].Count(), 0);
    EXPECT_EQ(board.Square[59], Piece::Rook | Piece::Black);
    ExpectListsMatchSquares(board);
}

TEST(Board, AMissingKingStaysOnSquareZero) {
    Board board;
    board.LoadPosition("8/8/8/8/8/8/8/4K3 w - - 0 1");
    // Zero is also the real square a1, so it does not by itself tell that the king is missing.
    EXPECT_EQ(board.KingSquare[1], 0);
    EXPECT_EQ(board.KingSquare[0], 4);
}

TEST(Board, ACopyHasListsOfItsOwn) {
    Board original;
    original.LoadPosition(kiwipete);
    Board copy = original;
    // The address shows that the lookup leads to the copy's own list. If it still led into the
    // original, moves on one board would disturb the other.
    EXPECT_EQ(&copy.GetPieceList(Piece::Pawn, 0), &copy.pawns[0]);
    // The knight takes the pawn on f7, so a shared pawn list would show as seven pawns on the
    // original as well.
    copy.MakeMove(FindMove(copy, "e5", "f7"));
    EXPECT_EQ(original.pawns[1].Count(), 8);
    EXPECT_EQ(copy.pawns[1].Count(), 7);
    EXPECT_EQ(FenUtility::CurrentFen(original), kiwipete);
    Board assigned;
    // Assignment to an existing board is a separate operation from copy construction and has to
    // keep the lookup on its own lists too.
    assigned = copy;
    EXPECT_EQ(&assigned.GetPieceList(Piece::Queen, 1), &assigned.queens[1]);
    EXPECT_EQ(FenUtility::CurrentFen(assigned), FenUtility::CurrentFen(copy));
}

TEST(Board, EveryMoveIsUndoneExactlyInAndOutOfTheSearch) {
    const char* fens[] = {
        FenUtility::startFen,
        kiwipete,
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w KQkq c6 0 3",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    };
    for (const char* fen : fens) {
        // Both modes are tried because they treat the repetition history differently, yet each
        // must come back to the same snapshot.
        for (bool inSearch : {false, true}) {
            Board board;
            board.LoadPosition(fen);
            const Snapshot before(board);
            MoveGenerator generator;
            // The moves are generated once and tried in turn from the same position, so an undo
            // that left a trace would also spoil the moves after it.
            for (const Move move : generator.GenerateMoves(board)) {
                board.MakeMove(move, inSearch);
                board.UnmakeMove(move, inSearch);
                EXPECT_TRUE(Snapshot(board) == before) << fen << " " << move.Name();
                ExpectListsMatchSquares(board);
            }
        }
    }
}

// Long random games: after every move the key matches a full calculation and the key of the
// same position loaded from its FEN (so an opening book finds a position however it was
// reached), and the lists match the squares; undoing the whole game gives back the loaded
// position exactly.
TEST(Board, LongRandomGamesKeepEverythingConsistentAndUndoCompletely) {
    const char* fens[] = {FenUtility::startFen, kiwipete, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                          "rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w KQkq c6 0 3"};
    // A fixed seed gives the same games in each run, so a failure can be met again.
    std::mt19937 random(20240611);
    MoveGenerator generator;
    for (const char* fen : fens) {
        for (int game = 0; game < 20; game++) {
            Board board;
            board.LoadPosition(fen);
            const Snapshot start(board);
            std::vector<Move> played;
            std::vector<Snapshot> before;
            for (int ply = 0; ply < 200; ply++) {
                const MoveList moves = generator.GenerateMoves(board);
                // A mate or stalemate ends the game before the 200 plies. It also keeps the
                // remainder below from dividing by zero.
                if (moves.empty()) break;
                const Move move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.size()))];
                // Saved before the move, so before and played grow together and the last snapshot
                // is the position that undoing the last move has to give back.
                before.emplace_back(board);
                board.MakeMove(move);
                played.push_back(move);
                ASSERT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board))
                    << fen << " after " << move.Name() << ": " << FenUtility::CurrentFen(board);
                Board reloaded;
                reloaded.LoadPosition(FenUtility::CurrentFen(board));
                ASSERT_EQ(reloaded.ZobristKey, board.ZobristKey) << FenUtility::CurrentFen(board);
                // Loading stores a state word of its own, and each move adds one, hence one more
                // than the moves played.
                ASSERT_EQ(board.gameStateHistory.size(), played.size() + 1);
                ASSERT_EQ(board.RepetitionPositionHistory.back(), board.ZobristKey);
                ExpectListsMatchSquares(board);
            }
            while (!played.empty()) {
                board.UnmakeMove(played.back());
                played.pop_back();
                // Checked at each step back and not only at the start, so a failure shows at the
                // move whose undo went wrong.
                ASSERT_TRUE(Snapshot(board) == before.back()) << fen;
                before.pop_back();
            }
            EXPECT_TRUE(Snapshot(board) == start);
        }
    }
}

// Positions the reader takes although no game reaches them: every move made and undone
// leaves the lists, the bitboards and the position exactly consistent.
TEST(Board, UnusualPositionsStayConsistent) {
    const char* fens[] = {
        "r3k2r/8/8/8/8/8/8/4K3 w KQkq - 0 1",           // castling rights without rooks
        "8/3k2K1/8/4n3/8/3q4/7n/8 b Kq - 0 1",          // rights without king or rook at home
        "8/1R6/3R4/3N4/1R5K/2Q5/2p2q2/BN6 w kQ - 0 1",  // no black king
        "8/8/8/8/8/8/1p6/8 b - - 0 1",                  // no king at all
    };
    MoveGenerator generator;
    for (const char* fen : fens) {
        Board board;
        board.LoadPosition(fen);
        const Snapshot start(board);
        for (const Move first : generator.GenerateMoves(board)) {
            board.MakeMove(first);
            ExpectListsMatchSquares(board);
            // The same generator is called again while the outer loop is still running over its
            // earlier moves, so a result must not be changed by later calls.
            for (const Move second : generator.GenerateMoves(board)) {
                const Snapshot before(board);
                board.MakeMove(second);
                ExpectListsMatchSquares(board);
                board.UnmakeMove(second);
                ASSERT_TRUE(Snapshot(board) == before) << fen << " " << first.Name() << " " << second.Name();
            }
            board.UnmakeMove(first);
        }
        EXPECT_TRUE(Snapshot(board) == start) << fen;
    }
}

// Turns the board's capture reports into short texts, in the order they arrive. A capture on d7
// reads "cut d7" and the piece code, its undo "back d7" and the same code, with " en passant"
// added where that applies. Whole sequences can then be compared at once.
class RecordingTrays : public CaptureTrays {
public:
    std::vector<std::string> calls;
    void PieceCaptured(int square, int piece, bool enPassant) override { Record("cut", square, piece, enPassant); }
    void PieceRestored(int square, int piece, bool enPassant) override { Record("back", square, piece, enPassant); }

private:
    void Record(const std::string& what, int square, int piece, bool enPassant) {
        calls.push_back(what + " " + BoardRepresentation::SquareNameFromIndex(square) + " " + std::to_string(piece) +
                        (enPassant ? " en passant" : ""));
    }
};

// Only the board marked as a game's board reports, with the captured pawn's own square for en
// passant; the list work is the same with or without trays.
TEST(Board, OnlyTheMarkedBoardReportsCapturesToItsTrays) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        std::vector<std::string> calls;
    };
    // The reports carry the full piece code, type and colour together, so the expected texts are
    // built from the same constants.
    const int blackPawn = Piece::Pawn | Piece::Black, whitePawn = Piece::Pawn | Piece::White;
    const int blackRook = Piece::Rook | Piece::Black;
    const Case cases[] = {
        {"4k3/3p4/8/8/8/8/8/3QK3 w - - 0 1",
         "d1",
         "d7",
         {"cut d7 " + std::to_string(blackPawn), "back d7 " + std::to_string(blackPawn)}},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         "e5",
         "d6",
         {"cut d5 " + std::to_string(blackPawn) + " en passant",
          "back d5 " + std::to_string(blackPawn) + " en passant"}},
        {"4k3/8/8/8/4pP2/8/8/4K3 b - f3 0 1",
         "e4",
         "f3",
         {"cut f4 " + std::to_string(whitePawn) + " en passant",
          "back f4 " + std::to_string(whitePawn) + " en passant"}},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
         "b7",
         "a8",
         {"cut a8 " + std::to_string(blackRook), "back a8 " + std::to_string(blackRook)}},
        {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1", "e2", {}},
    };
    for (const Case& c : cases) {
        RecordingTrays trays;
        Board marked;
        // Marked before the position is loaded: the expected calls hold only the cut and its
        // return, so loading itself must report nothing.
        marked.ReportCapturesTo(&trays);
        marked.LoadPosition(c.fen);
        Board unmarked;
        unmarked.LoadPosition(c.fen);
        // Copy construction does not take over the mark, so this board must stay silent although
        // it was made from the marked one.
        Board copy = marked;

        const Move move = FindMove(marked, c.from, c.to);
        // The move was found on the marked board and fits the others because all three hold the
        // same position.
        for (Board* board : {&marked, &unmarked, &copy}) board->MakeMove(move);
        EXPECT_EQ(Lists(marked), Lists(unmarked)) << c.fen;
        for (Board* board : {&marked, &unmarked, &copy}) board->UnmakeMove(move);
        EXPECT_EQ(Lists(marked), Lists(unmarked)) << c.fen;
        ExpectListsMatchSquares(marked);
        EXPECT_EQ(trays.calls, c.calls) << c.fen << ": the copy and the unmarked board report nothing";

        // An assigned board keeps its own mark: the search board made from the game board
        // does not report, and a game board given another position still does.
        unmarked = marked;
        EXPECT_EQ(unmarked.CapturesReportedTo(), nullptr);
        marked = copy;
        EXPECT_EQ(marked.CapturesReportedTo(), &trays);
    }
}

// The game's board says when it takes back a promotion; no other board does (the search
// undoes thousands of them, on its own thread).
TEST(Board, OnlyTheMarkedBoardLogsAPromotionTakenBack) {
    for (const bool markedBoard : {true, false}) {
        RecordingTrays trays;
        Board board;
        if (markedBoard) board.ReportCapturesTo(&trays);
        board.LoadPosition("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
        const Move promotion = FindMove(board, "b7", "b8", Move::Flag::PromoteToRook);
        // Starts listening only now, so the log holds just what making and undoing the promotion
        // writes.
        testing_support::DevLogCapture log;
        // The mark alone decides: the game's board logs the take-back with and without the search
        // flag, which gives its two lines twice.
        for (const bool inSearch : {false, true}) {
            board.MakeMove(promotion, inSearch);
            board.UnmakeMove(promotion, inSearch);
        }
        const std::vector<std::string> expected =
            markedBoard ? std::vector<std::string>{"Unmake Move", "Remove Pieces", "Unmake Move", "Remove Pieces"}
                        : std::vector<std::string>{};
        EXPECT_EQ(log.Lines(), expected) << (markedBoard ? "the game's board" : "another board");
    }
}

}  // namespace

// A null move hands the turn over: the key is the one of the same placement with the other
// side to move, no en-passant square and one more reversible half-move, the generator sees the other side's moves, and
// the undo gives the position back exactly, also after moves made on top of it.
TEST(Board, ANullMovePassesTheTurnAndIsUndoneExactly) {
    struct Case {
        const char* fen;
        const char* afterNullMove;
    };
    // The second text of a case differs from the first in three fields: the side to move is Black,
    // the en-passant square is gone, and the half-move clock is one higher. The move number stays,
    // since it rises only after Black has moved.
    const Case cases[] = {
        {FenUtility::startFen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 1 1"},
        {"rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w KQkq c6 0 3",
         "rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR b KQkq - 1 3"},
        {kiwipete, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 1 1"},
    };
    for (const Case& c : cases) {
        Board board;
        board.LoadPosition(c.fen);
        const Snapshot before(board);
        board.MakeNullMove();

        Board expected;
        expected.LoadPosition(c.afterNullMove);
        EXPECT_EQ(FenUtility::CurrentFen(board), c.afterNullMove);
        EXPECT_EQ(board.ZobristKey, Zobrist::CalculateZobristKey(board)) << c.fen;
        // -1 means that there is no en-passant square. In the second case c6 was open to White's
        // pawn on d5, and passing gives that chance up.
        EXPECT_EQ(board.EnPassantSquare(), -1) << c.fen;
        MoveGenerator generator;
        EXPECT_EQ(generator.GenerateMoves(board).size(), MoveGenerator().GenerateMoves(expected).size()) << c.fen;

        const MoveList replies = MoveGenerator().GenerateMoves(board);
        // A reply is made and undone on top of the null move, as a search would do, so the null
        // move's undo has to work from a state that was in use in between.
        board.MakeMove(replies[0], true);
        board.UnmakeMove(replies[0], true);
        board.UnmakeNullMove();
        EXPECT_TRUE(Snapshot(board) == before) << c.fen;
        ExpectListsMatchSquares(board);
    }
}
