// The arena's pieces: openings read from the forms a file may hold and walked from a book, a
// game between two copies of the uci program to its end, an engine that does not answer, a
// game lost on time marked so in its record and left out of the rating fit, and the tactics
// suite's lines read back as written.
#include "ChessHelpers.h"
#include "TemporaryFolder.h"
#include "core/FenUtility.h"
#include "core/TextUtility.h"
#include "tools/ArenaGame.h"
#include "tools/ArenaMatch.h"
#include "tools/ArenaOpenings.h"
#include "tools/MatchReferee.h"
#include "tools/RatingFit.h"
#include "tools/TacticsSolver.h"
#include "tools/TacticsSuite.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace Chess::Testing;
using testing_support::TemporaryFolder;

// Drives the arena's parts through real files and child processes: text goes into a temporary
// folder and is read back by ArenaOpenings or TacticsSuite, while UciProcess, ArenaGame,
// TacticsSolver and ArenaMatch run engine programs. Bad input and broken engines are expected to
// surface as std::runtime_error, often checked by its text. Engines that misbehave are played by
// short shell scripts or by the true command, so a POSIX shell has to be available.
TEST(ArenaOpenings, ReadsFensMovetextAndPgn) {
    TemporaryFolder folder;
    folder.Write("lines.txt",
                 "# a comment\n"
                 "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\n"
                 "\n"
                 "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1\n"
                 "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"] 1. e4 Kd7\n");
    const auto openings = ArenaOpenings::FromFile(folder.File("lines.txt"), 4);
    // Five lines are written but three openings come back: the comment line and the blank one
    // count for nothing.
    ASSERT_EQ(openings.size(), 3u);
    EXPECT_TRUE(openings[0].fen.empty());
    // The line holds six plies, so the limit of 4 cuts it after 2... Nc6.
    EXPECT_EQ(openings[0].moves.size(), 4u) << "cut to four plies";
    EXPECT_EQ(openings[1].fen, "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_TRUE(openings[1].moves.empty());
    EXPECT_EQ(openings[2].moves.size(), 2u);

    // The blank line between a game's tags and its moves must not split the game: two games are
    // expected, not four pieces of text. The first has three plies, d4 d5 c4, well under the limit
    // of 10.
    folder.Write("games.pgn",
                 "[Event \"x\"]\n[Result \"*\"]\n\n1. d4 d5 2. c4 *\n\n[Event \"y\"]\n[Result \"*\"]\n\n1. c4 *\n");
    const auto fromPgn = ArenaOpenings::FromFile(folder.File("games.pgn"), 10);
    ASSERT_EQ(fromPgn.size(), 2u);
    EXPECT_EQ(fromPgn[0].moves.size(), 3u);

    // After 1. e4 e5 the king on e1 can step only to e2, so e3, two ranks up, is out of its reach.
    folder.Write("bad.txt", "1. e4 e5 2. Ke3\n");
    EXPECT_THROW(ArenaOpenings::FromFile(folder.File("bad.txt"), 10), std::runtime_error) << "Ke3 is no legal move";
    EXPECT_THROW(ArenaOpenings::FromFile(folder.File("missing.txt"), 10), std::runtime_error);
}

// Engines play on from where an opening ends: an opening without both kings (an engine may
// crash on it), or one after which the game is over, is refused with the line it is on.
TEST(ArenaOpenings, OpeningsNoGameCanBePlayedFromAreRefused) {
    const struct {
        const char* file;
        const char* text;
        const char* mentions;
    } cases[] = {
        {"lines.txt", "R6q/8/8/8/8/8/8/4K3 b - - 0 1\n",
         "line 1: no game can be played from this opening: black has no king"},
        {"lines.txt", "1. e4 e5\n4k3/8/8/8/8/8/8/8 b - - 0 1\n",
         "line 2: no game can be played from this opening: white has no king"},
        {"lines.txt", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\nR5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1\n",
         "line 2: no game can be played from this opening: the game is over there (checkmate)"},
        {"lines.txt", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1\n", "the game is over there (stalemate)"},
        {"lines.txt", "8/8/8/4k3/8/8/8/3NK3 w - - 0 1\n", "the game is over there (insufficient material)"},
        {"lines.txt", "1. f3 e5 2. g4 Qh4#\n",
         "line 1: no game can be played from this opening: the game is over there (checkmate)"},
        {"games.pgn", "[Event \"a\"]\n[SetUp \"1\"]\n1. e4 *\n", "game 1: tag SetUp \"1\" without a FEN tag"},
        {"games.pgn", "[Event \"a\"]\n[FEN \"4k3/8/8/8\n/8/8/8/4K3 w - - 0 1\"]\n1. Kd2 *\n",
         "game 1: the tags on line 2 do not read"},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        folder.Write(c.file, c.text);
        try {
            ArenaOpenings::FromFile(folder.File(c.file), 10);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}

// Stores four different legal moves under the start position's key and nothing under the positions
// they lead to. A walk therefore finds one move and then has no entry to go on with, which is why
// each opening is a single ply long.
TEST(ArenaOpenings, BookWalksAreLegalAndDiffer) {
    Book book(1);
    Board board;
    board.LoadStartPosition();
    MoveGenerator generator;
    const MoveList first = generator.GenerateMoves(board);
    for (int i = 0; i < 4; i++) book.Add(board.ZobristKey, first[i], 1);
    const auto openings = ArenaOpenings::FromBook(book, 4, 6);
    ASSERT_EQ(openings.size(), 4u);
    // Holds the raw move values, so two walks that chose the same move would leave fewer than four
    // entries.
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
    // Black's king on g8 is shut in by its own pawns on f7, g7 and h7, so White's Ra8 is mate at
    // once. A search to depth 2 is enough to see it, and the record then holds exactly one move.
    opening.fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
    ArenaGameRules rules;
    rules.limits.depth = 2;
    const ArenaGameRecord record = ArenaGame::Play(white, "White", black, "Black", opening, rules);
    EXPECT_EQ(record.result, "1-0");
    EXPECT_EQ(record.reason, "checkmate");
    ASSERT_EQ(record.moves.size(), 1u);

    ArenaOpening start;
    // The second game starts from the normal start position with the same two processes, so they
    // have to be ready for a new game once the first has ended. Twelve plies are six moves a side;
    // a game stopped there is scored as a draw.
    rules.maxPlies = 12;
    rules.limits.depth = 1;
    const ArenaGameRecord capped = ArenaGame::Play(white, "White", black, "Black", start, rules);
    EXPECT_EQ(capped.moves.size(), 12u);
    EXPECT_EQ(capped.result, "1/2-1/2");
    // Replays the record from its own start position. Legality depends on the position reached so
    // far, so each move is checked before it is made, and the assertion ends the test before an
    // illegal one could be played on the board.
    Board board = capped.startPosition;
    for (const Move move : capped.moves) {
        ASSERT_TRUE(MatchReferee::IsLegal(board, move));
        board.MakeMove(move);
    }
}

TEST(ArenaGame, AProgramThatIsNoEngineIsReported) {
    const ArenaEngine notAnEngine{"true", {"true"}, {}};
    // The true command starts without trouble and exits without a word, so the constructor
    // succeeds and the error comes from Prepare, which gets no answer. The path in the last check
    // cannot be run at all, so there the constructor itself throws.
    UciProcess process(notAnEngine.command);
    EXPECT_THROW(ArenaGame::Prepare(process, notAnEngine), std::runtime_error);
    EXPECT_THROW(UciProcess({"/no/such/program"}), std::runtime_error);
}

TEST(TacticsSuite, LinesAreReadBackAsWritten) {
    TacticsPosition position;
    position.fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
    position.bestMove = "Ra8#";
    // The "#" here means mate. A line beginning with "#" is a comment in a suite, but the same
    // sign inside a move must come back intact.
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
    // BestMove turns the written move into one on the board: Ra8# from this position is the rook
    // going from a1 to a8.
    EXPECT_EQ(suite[0].BestMove(), testing_support::FindMove(board, "a1a8"));

    // Rb9 names a rank the board does not have. The second file has no bm entry at all, so there
    // is nothing to solve for, and it is refused as well.
    folder.Write("bad.epd", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - bm Rb9; id \"x\";\n");
    EXPECT_THROW(TacticsSuite::Read(folder.File("bad.epd")), std::runtime_error);
    folder.Write("nobm.epd", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - id \"x\";\n");
    EXPECT_THROW(TacticsSuite::Read(folder.File("nobm.epd")), std::runtime_error);
}

// A position no engine can be asked about (one without both kings) is refused with its line,
// and a folder is no suite.
TEST(TacticsSuite, UnplayableLinesAreRefused) {
    TemporaryFolder folder;
    folder.Write("kingless.epd", "# a study\nR6q/8/8/8/8/8/8/4K3 b - - bm Qh1+; id \"x\";\n");
    try {
        TacticsSuite::Read(folder.File("kingless.epd"));
        ADD_FAILURE() << "a position without the black king was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(
            std::string(error.what()).find("line 2: no engine can be asked about this position: black has no king"),
            std::string::npos)
            << error.what();
    }
    // On Linux a directory can be opened like a file and only reading from it fails, so without a
    // check of its own it could pass for an empty suite.
    std::filesystem::create_directory(folder.File("suite"));
    EXPECT_THROW(TacticsSuite::Read(folder.File("suite")), std::runtime_error);
}

// An engine program that goes away in the middle of a suite is reported as such: every later
// position would otherwise count as missed.
TEST(TacticsSolver, AnEngineThatStopsRunningIsAnErrorNotMisses) {
    TemporaryFolder folder;
    // The script gets through the handshake, answering uci and isready, and exits on the first go.
    // The failure thus falls in the search and not in the preparation.
    folder.Write("dies.sh",
                 "while read line; do case \"$line\" in uci) echo uciok;; isready) echo readyok;; go*) exit 1;; "
                 "esac; done\n");
    TacticsPosition position;
    position.fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
    position.bestMove = "Ra8#";
    position.id = "quillmate.001";
    const ArenaEngine dies{"Dies", {"sh", folder.File("dies.sh")}, {}};
    try {
        // The same position is given twice, so one more would follow the one the engine dies on.
        // The error has to name the id where it stopped instead of counting both as missed.
        TacticsSolver::Solve({position, position}, dies, 50, 1, [](const std::string&) {});
        ADD_FAILURE() << "the engine's end was scored as misses";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Dies stopped running at quillmate.001"), std::string::npos)
            << error.what();
    }
}

// An engine that never answers "go" loses on time; its game says so, and the rating fit
// leaves it out (the outcome is certain: the wait is the grace, two seconds, once).
TEST(ArenaMatch, AGameLostOnTimeSaysSoAndTheFitLeavesItOut) {
    const TemporaryFolder folder;
    ArenaMatchPlan plan;
    plan.first = {"Quill", {UCI_COMMAND}, {}};
    // Answers uci and isready and leaves on quit, but lets every other command pass unanswered, go
    // included. The process stays alive, so only the clock can end its game.
    plan.second = {"Silent",
                   {"sh", "-c",
                    "while read -r line; do case $line in uci) echo uciok ;; isready) echo readyok ;; quit) exit ;; "
                    "esac; done"},
                   {}};
    plan.openings = {ArenaOpening{"6k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1", {}}};
    plan.games = 1;
    plan.rules.limits.moveTimeMillis = 1;
    plan.pgnPath = folder.File("games.pgn");
    const ArenaMatchResult result = ArenaMatch::Play(plan, [](const std::string&) {});
    EXPECT_EQ(result.timeForfeits, 1);
    // Silent forfeits the first time it has to move, whichever colour it holds, so the one win
    // belongs to the plan's first engine.
    EXPECT_EQ(result.score.wins, 1);
    const std::optional<std::string> pgn = TextUtility::ReadFile(plan.pgnPath);
    ASSERT_TRUE(pgn.has_value());
    EXPECT_NE(pgn->find("[Termination \"time forfeit\"]"), std::string::npos) << *pgn;
    // The file does hold the game, as the tag found above shows; the empty list means that the fit
    // passed it over.
    EXPECT_TRUE(RatingFit::GamesOfPgnFiles({plan.pgnPath}).empty());
}
