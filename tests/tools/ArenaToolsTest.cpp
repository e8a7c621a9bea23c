// The arena's pieces: openings read from the forms a file may hold and walked from a book, a
// game between two copies of the uci program to its end, an engine that does not answer, and
// the tactics suite's lines read back as written.
#include "ChessHelpers.h"
#include "TemporaryFolder.h"
#include "core/FenUtility.h"
#include "tools/ArenaGame.h"
#include "tools/ArenaOpenings.h"
#include "tools/MatchReferee.h"
#include "tools/TacticsSuite.h"

#include <gtest/gtest.h>
#include <set>

using namespace Chess::Testing;
using testing_support::TemporaryFolder;

TEST(ArenaOpenings, ReadsFensMovetextAndPgn) {
    TemporaryFolder folder;
    folder.Write("lines.txt",
                 "# a comment\n"
                 "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\n"
                 "\n"
                 "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1\n"
                 "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"] 1. e4 Kd7\n");
    const auto openings = ArenaOpenings::FromFile(folder.File("lines.txt"), 4);
    ASSERT_EQ(openings.size(), 3u);
    EXPECT_TRUE(openings[0].fen.empty());
    EXPECT_EQ(openings[0].moves.size(), 4u) << "cut to four plies";
    EXPECT_EQ(openings[1].fen, "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_TRUE(openings[1].moves.empty());
    EXPECT_EQ(openings[2].moves.size(), 2u);

    folder.Write("games.pgn",
                 "[Event \"x\"]\n[Result \"*\"]\n\n1. d4 d5 2. c4 *\n\n[Event \"y\"]\n[Result \"*\"]\n\n1. c4 *\n");
    const auto fromPgn = ArenaOpenings::FromFile(folder.File("games.pgn"), 10);
    ASSERT_EQ(fromPgn.size(), 2u);
    EXPECT_EQ(fromPgn[0].moves.size(), 3u);

    folder.Write("bad.txt", "1. e4 e5 2. Ke3\n");
    EXPECT_THROW(ArenaOpenings::FromFile(folder.File("bad.txt"), 10), std::runtime_error) << "Ke3 is no legal move";
    EXPECT_THROW(ArenaOpenings::FromFile(folder.File("missing.txt"), 10), std::runtime_error);
}

TEST(ArenaOpenings, BookWalksAreLegalAndDiffer) {
    Book book(1);
    Board board;
    board.LoadStartPosition();
    MoveGenerator generator;
    const MoveList first = generator.GenerateMoves(board);
    for (int i = 0; i < 4; i++) book.Add(board.ZobristKey, first[i], 1);
    const auto openings = ArenaOpenings::FromBook(book, 4, 6);
    ASSERT_EQ(openings.size(), 4u);
    std::set<std::uint16_t> firstMoves;
    for (const ArenaOpening& opening : openings) {
        ASSERT_EQ(opening.moves.size(), 1u) << "the book ends after the first move";
        firstMoves.insert(opening.moves[0].Value());
    }
    EXPECT_EQ(firstMoves.size(), 4u);
}

TEST(ArenaGame, TwoEnginesPlayToTheEnd) {
    const ArenaEngine engine{"Quill", {UCI_COMMAND}, {}};
    UciProcess white(engine.command), black(engine.command);
    ArenaGame::Prepare(white, engine);
    ArenaGame::Prepare(black, engine);
    ArenaOpening opening;
    opening.fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
    ArenaGameRules rules;
    rules.limits.depth = 2;
    const ArenaGameRecord record = ArenaGame::Play(white, "White", black, "Black", opening, rules);
    EXPECT_EQ(record.result, "1-0");
    EXPECT_EQ(record.reason, "checkmate");
    ASSERT_EQ(record.moves.size(), 1u);

    ArenaOpening start;
    rules.maxPlies = 12;
    rules.limits.depth = 1;
    const ArenaGameRecord capped = ArenaGame::Play(white, "White", black, "Black", start, rules);
    EXPECT_EQ(capped.moves.size(), 12u);
    EXPECT_EQ(capped.result, "1/2-1/2");
    Board board = capped.startPosition;
    for (const Move move : capped.moves) {
        ASSERT_TRUE(MatchReferee::IsLegal(board, move));
        board.MakeMove(move);
    }
}

TEST(ArenaGame, AProgramThatIsNoEngineIsReported) {
    const ArenaEngine notAnEngine{"true", {"true"}, {}};
    UciProcess process(notAnEngine.command);
    EXPECT_THROW(ArenaGame::Prepare(process, notAnEngine), std::runtime_error);
    EXPECT_THROW(UciProcess({"/no/such/program"}), std::runtime_error);
}

TEST(TacticsSuite, LinesAreReadBackAsWritten) {
    TacticsPosition position;
    position.fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
    position.bestMove = "Ra8#";
    position.id = "quillmate.001";
    position.comment = "stockfish depth 18: Ra8# mate in 1, next best +5.00";
    TemporaryFolder folder;
    folder.Write("suite.epd", "# a suite\n" + TacticsSuite::Line(position) + "\n");
    const auto suite = TacticsSuite::Read(folder.File("suite.epd"));
    ASSERT_EQ(suite.size(), 1u);
    EXPECT_EQ(suite[0].fen, position.fen);
    EXPECT_EQ(suite[0].bestMove, "Ra8#");
    EXPECT_EQ(suite[0].id, position.id);
    EXPECT_EQ(suite[0].comment, position.comment);
    Board board = testing_support::BoardFromFen(position.fen);
    EXPECT_EQ(suite[0].BestMove(), testing_support::FindMove(board, "a1a8"));

    folder.Write("bad.epd", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - bm Rb9; id \"x\";\n");
    EXPECT_THROW(TacticsSuite::Read(folder.File("bad.epd")), std::runtime_error);
    folder.Write("nobm.epd", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - id \"x\";\n");
    EXPECT_THROW(TacticsSuite::Read(folder.File("nobm.epd")), std::runtime_error);
}
