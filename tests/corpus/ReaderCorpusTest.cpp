// Every file of the corpus (tests/corpus, one folder per reader) fed to its reader. A file
// named good-* must be read, and what was read must hold up (positions are searched and
// their notation read back, games are written and read again); a file named bad-* must be
// refused with the reader's own error. Run under the sanitizers too (scripts/test), so a
// reader that writes past an array or overflows its stack fails here rather than in use.
#include "DevLogCapture.h"
#include "ScopedDataFolder.h"
#include "TemporaryFolder.h"
#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/TextUtility.h"
#include "core/Zobrist.h"
#include "engine/AISettings.h"
#include "engine/BookReader.h"
#include "game/keeping/SavedGameFile.h"
#include "notation/BookCreator.h"
#include "notation/GamesFileLine.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNCreator.h"
#include "notation/PGNGameWriter.h"
#include "notation/PGNLoader.h"
#include "puzzles/PuzzleImport.h"
#include "puzzles/PuzzleThemes.h"
#include "tools/ArenaOpenings.h"
#include "tools/MatchReferee.h"
#include "tools/Perft.h"
#include "tools/PlayerInfo.h"
#include "tools/TacticsSuite.h"
#include "tools/VersusInfo.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Chess::Testing::ArenaOpening;
using Chess::Testing::ArenaOpenings;
using Chess::Testing::MatchReferee;
using Chess::Testing::Perft;
using Chess::Testing::PlayerInfo;
using Chess::Testing::TacticsPosition;
using Chess::Testing::TacticsSuite;
using Chess::Testing::VersusInfo;
using testing_support::DevLogCapture;
using testing_support::TemporaryFolder;

namespace {

namespace fs = std::filesystem;

// What a reader made of a file: empty when it was read, otherwise its error.
using Reader = std::function<std::string(const fs::path& path, const std::string& text)>;

// Counts the moves two plies deep, making and undoing each; every move's notation reads back
// to the move, and the position it reaches writes a FEN that reads back to the same text.
std::uint64_t Exercise(Board& board, int depth) {
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(board);
    if (depth == 1) return static_cast<std::uint64_t>(moves.size());
    std::uint64_t nodes = 0;
    const std::string fenBefore = FenUtility::CurrentFen(board);
    const std::uint64_t keyBefore = board.ZobristKey;
    for (const Move move : moves) {
        const std::string san = PGNCreator::NotationFromMove(board, move);
        EXPECT_EQ(PGNLoader::MovesFromPGN(board, san), std::vector<Move>{move}) << fenBefore << " " << san;
        board.MakeMove(move, true);
        const std::string fenAfter = FenUtility::CurrentFen(board);
        Board reread;
        EXPECT_NO_THROW(reread.LoadPosition(fenAfter)) << fenAfter;
        EXPECT_EQ(FenUtility::CurrentFen(reread), fenAfter);
        nodes += Exercise(board, depth - 1);
        board.UnmakeMove(move, true);
    }
    EXPECT_EQ(FenUtility::CurrentFen(board), fenBefore);
    EXPECT_EQ(board.ZobristKey, keyBefore);
    return nodes;
}

std::string ReadFen(const fs::path&, const std::string& text) {
    Board board;
    try {
        board.LoadPosition(text);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    Exercise(board, 2);
    return "";
}

// Moves from a start position in the games file's form; read moves are written again and
// must read back to the same moves.
std::string ReadMovetext(const fs::path&, const std::string& text) {
    Board start;
    GamesFileLine line;
    try {
        line = GamesFileLine::Read(TextUtility::Trim(text));
        if (line.startFen.empty()) {
            start.LoadStartPosition();
        } else {
            start.LoadPosition(line.startFen);
        }
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    PGNLoader::Stop stop;
    const std::vector<Move> moves = PGNLoader::MovesFromPGN(start, line.moveText, INT_MAX, &stop);
    EXPECT_EQ(PGNLoader::MovesFromPGN(start, PGNCreator::CreatePGN(start, moves)), moves);
    return stop.stopped ? "stopped at " + stop.token + ": " + stop.reason : "";
}

std::string ReadCollection(const fs::path&, const std::string& text) {
    std::string refusal;
    std::vector<std::vector<Move>> moves;
    std::string written;
    PGNCollectionReader reader(text);
    PGNGame game;
    while (reader.Next(game)) {
        if (!game.problem.empty() && refusal.empty()) refusal = game.problem;
        Board start;
        try {
            start = game.StartPosition();
        } catch (const std::invalid_argument& error) {
            if (refusal.empty()) refusal = error.what();
            continue;
        }
        PGNLoader::Stop stop;
        moves.push_back(PGNLoader::MovesFromPGN(start, game.BareMoveText(), INT_MAX, &stop));
        if (stop.stopped && refusal.empty()) refusal = "stopped at " + stop.token + ": " + stop.reason;
        written += PGNGameWriter::Write(game.tags, start, moves.back(), game.Result());
    }
    // What was read is written and read again to the same moves.
    PGNCollectionReader rereader(written);
    for (const std::vector<Move>& expected : moves) {
        EXPECT_TRUE(rereader.Next(game));
        EXPECT_EQ(PGNLoader::MovesFromPGN(game.StartPosition(), game.BareMoveText()), expected);
    }
    return refusal;
}

std::string ReadBook(const fs::path& path, const std::string& text) {
    try {
        Book book = BookReader::LoadBookFromFile(TextAsset{path.string(), text});
        for (const auto& [key, position] : book.bookPositions) book.GetRandomBookMoveWeighted(key);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

std::string ReadRandomNumbers(const fs::path& path, const std::string&) {
    try {
        Zobrist::LoadNumbers(path.string());
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// The tests of a good suite are counted, up to depth 3, and must give their counts.
std::string ReadPerftSuite(const fs::path&, const std::string& text) {
    std::vector<Perft::Test> tests;
    try {
        tests = Perft::GetSuiteTests(text);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    for (const Perft::Test& test : tests) {
        Perft perft;
        perft.board.LoadPosition(test.fen);
        if (test.depth <= 3) {
            EXPECT_EQ(perft.Search(test.depth), test.expectedNodeCount) << test.fen;
        }
    }
    return "";
}

std::string ReadPerftExpected(const fs::path&, const std::string& text) {
    try {
        Perft::ReadExpectedResults(text);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

std::string ReadSettings(const fs::path& path, const std::string&) {
    AISettings settings;
    try {
        settings.LoadFromFile(path.string());
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

// A file in the match folder is read as either record, as the watcher may.
std::string ReadMatchFile(const fs::path&, const std::string& text) {
    std::string refusal;
    for (const auto& read :
         std::vector<std::function<void()>>{[&] { PlayerInfo::FromJson(text); }, [&] { VersusInfo::FromJson(text); }}) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            if (refusal.empty()) refusal = error.what();
        }
    }
    return refusal;
}

// A games file is built into a book, which must read back.
std::string ReadGamesFile(const fs::path& path, const std::string& text) {
    TemporaryFolder folder;
    BookCreator creator;
    creator.minMovePlayCount = 1;
    creator.maxPlyToRecord = INT_MAX;
    creator.gamesFile = TextAsset{path.string(), text};
    creator.bookFile = TextAsset{folder.File("book.txt"), ""};
    try {
        creator.CreateBook();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    EXPECT_EQ(ReadBook(creator.bookFile.path, folder.Read("book.txt")), "");
    return "";
}

// A tactics suite: every position is one another engine can be asked about, with its move.
// A puzzle file goes through the importer: every line of a good file is a puzzle (whose themes
// can be found from its moves), the one line of a bad file is refused.
std::string ReadPuzzleLines(const fs::path&, const std::string& text) {
    std::istringstream in(text);
    const PuzzleImportCounts counts = PuzzleImport::Read(in, [](Puzzle&& puzzle) {
        PuzzleThemes::Find(puzzle.fen, puzzle.moves);
        return true;
    });
    if (counts.firstProblems.empty()) return counts.read > 0 ? "" : "no puzzle in it";
    return counts.firstProblems.front();
}

std::string ReadTacticsSuite(const fs::path& path, const std::string&) {
    try {
        for (const TacticsPosition& position : TacticsSuite::Read(path.string())) position.BestMove();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Openings for engine games: engines must be able to play on from the end of each.
std::string ReadArenaOpenings(const fs::path& path, const std::string&) {
    try {
        for (const ArenaOpening& opening : ArenaOpenings::FromFile(path.string(), 20)) {
            Board board = opening.StartPosition();
            for (const Move move : opening.moves) board.MakeMove(move);
            EXPECT_EQ(MatchReferee::Unplayable(board), "");
        }
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// A saved game, as the menu finds it in the data folder: one that reads comes back whole and
// stays; one that does not is moved aside byte for byte, and nothing else is left or changed.
std::string ReadSavedGame(const fs::path&, const std::string& text) {
    testing_support::ScopedDataFolder folder;
    { std::ofstream(SavedGameFile::Path(), std::ios::binary) << text; }
    const SavedGameFile::Found found = SavedGameFile::Read();
    if (found.game) {
        EXPECT_EQ(found.problem, "");
        EXPECT_EQ(SavedGame::FromText(found.game->ToText()), *found.game) << "written again, it reads the same";
        EXPECT_TRUE(fs::exists(SavedGameFile::Path()));
        return "";
    }
    EXPECT_NE(found.problem, "");
    EXPECT_FALSE(fs::exists(SavedGameFile::Path()));
    EXPECT_EQ(TextUtility::ReadFile((folder.path / "saved-game.json.bad").string()).value_or("missing"), text);
    return found.problem;
}

// Feeds every file of the reader's folder to it, in name order.
void FeedCorpus(const std::string& folder, const Reader& reader) {
    DevLogCapture log;  // the notation reader logs every stop
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(QUILLMATE_SOURCE_DIR) / "tests" / "corpus" / folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << folder;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(folder + "/" + name);
        const bool good = name.rfind("good-", 0) == 0;
        ASSERT_TRUE(good || name.rfind("bad-", 0) == 0) << "a corpus file is named good-* or bad-*";
        const std::string refusal = reader(file, TextUtility::ReadFile(file.string()).value());
        if (good) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal, "") << "read, but should have been refused";
        }
    }
}

TEST(ReaderCorpus, Fen) { FeedCorpus("fen", ReadFen); }
TEST(ReaderCorpus, StandardAlgebraicNotation) { FeedCorpus("san", ReadMovetext); }
TEST(ReaderCorpus, PgnCollections) { FeedCorpus("pgn", ReadCollection); }
TEST(ReaderCorpus, OpeningBook) { FeedCorpus("book", ReadBook); }
TEST(ReaderCorpus, RandomNumbers) { FeedCorpus("random-numbers", ReadRandomNumbers); }
TEST(ReaderCorpus, PerftSuites) { FeedCorpus("perft-suite", ReadPerftSuite); }
TEST(ReaderCorpus, PerftBreakdowns) { FeedCorpus("perft-expected", ReadPerftExpected); }
TEST(ReaderCorpus, Settings) { FeedCorpus("settings", ReadSettings); }
TEST(ReaderCorpus, MatchFiles) { FeedCorpus("match-file", ReadMatchFile); }
TEST(ReaderCorpus, GamesFiles) { FeedCorpus("games-file", ReadGamesFile); }
TEST(ReaderCorpus, TacticsSuites) { FeedCorpus("tactics-suite", ReadTacticsSuite); }
TEST(ReaderCorpus, PuzzleLines) { FeedCorpus("puzzle-lines", ReadPuzzleLines); }
TEST(ReaderCorpus, ArenaOpenings) { FeedCorpus("arena-openings", ReadArenaOpenings); }
TEST(ReaderCorpus, SavedGames) { FeedCorpus("saved-game", ReadSavedGame); }

// Too large to keep as files: a saved game over ten megabytes (not read at all), and one
// nested a hundred thousand deep.
TEST(ReaderCorpus, SavedGamesHugeAndNestedWithoutEnd) {
    EXPECT_NE(ReadSavedGame("", std::string(11 << 20, ' ')), "");
    EXPECT_NE(ReadSavedGame("", "{\"moves\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), "");
}

// Too large to keep as files: values nested a hundred thousand deep.
TEST(ReaderCorpus, MatchFilesNestedWithoutEnd) {
    const std::string arrays = std::string(100000, '[') + std::string(100000, ']');
    std::string objects;
    for (int i = 0; i < 100000; i++) objects += "{\"a\":";
    objects += "1" + std::string(100000, '}');
    for (const std::string& value : {arrays, objects}) {
        EXPECT_NE(ReadMatchFile("", "{\"whiteID\":" + value + ",\"id\":" + value + "}"), "");
        EXPECT_NE(ReadMatchFile("", value), "");
    }
}

}  // namespace
