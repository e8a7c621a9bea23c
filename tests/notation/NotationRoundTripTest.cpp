// The notation writer's output reads back to the same moves, over many random games (which
// promote often, so several queens and rare disambiguations come up) and through the game
// record writer.
#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNCreator.h"
#include "notation/PGNGameWriter.h"
#include "notation/PGNLoader.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Plays up to maxPlies random legal moves from the standard start and returns fewer when the game
// ends in mate or stalemate. The generator is passed by reference, so successive calls go on with
// its sequence and give different games.
std::vector<Move> RandomGame(std::mt19937& random, int maxPlies) {
    Board board;
    board.LoadStartPosition();
    MoveGenerator moveGenerator;
    std::vector<Move> moves;
    for (int ply = 0; ply < maxPlies; ply++) {
        const MoveList legal = moveGenerator.GenerateMoves(board);
        if (legal.empty()) break;
        // The standard fixes the output of mt19937 but not that of its distributions, so a plain
        // remainder gives the same pick with every library. The slight bias does not matter here.
        const Move move = legal[static_cast<int>(random() % static_cast<unsigned>(legal.size()))];
        moves.push_back(move);
        board.MakeMove(move, false);
    }
    return moves;
}

TEST(NotationRoundTrip, WriterOutputReadsBackToTheSameMoves) {
    // A fixed seed makes a failure repeatable. The message below then gives the game, the token
    // where reading stopped and its index.
    std::mt19937 random(20261223);
    for (int game = 0; game < 300; game++) {
        const std::vector<Move> moves = RandomGame(random, 300);
        const std::string text = PGNCreator::CreatePGN(moves);
        PGNLoader::Stop stop;
        ASSERT_EQ(PGNLoader::MovesFromPGN(text, INT_MAX, &stop), moves)
            << "game " << game << " stopped at " << stop.token << " (" << stop.moveIndex << "): " << text;
    }
}

TEST(NotationRoundTrip, GameRecordsReadBackToTheSameMovesTagsAndResult) {
    std::mt19937 random(7);
    std::string collection;
    std::vector<std::vector<Move>> games;
    for (int game = 0; game < 20; game++) {
        games.push_back(RandomGame(random, 120));
        // The quotes inside the White name must be escaped by the writer and unescaped by the
        // reader, or the tag would end early.
        collection += PGNGameWriter::Write({{"White", "Ann \"the rook\""}, {"Round", std::to_string(game + 1)}},
                                           games.back(), game % 2 == 0 ? "1-0" : "*");
    }
    PGNCollectionReader reader(collection);
    PGNGame game;
    for (std::size_t i = 0; i < games.size(); i++) {
        ASSERT_TRUE(reader.Next(game));
        EXPECT_EQ(PGNLoader::MovesFromPGN(game.BareMoveText()), games[i]);
        EXPECT_EQ(game.TagValue("White"), "Ann \"the rook\"");
        EXPECT_EQ(game.TagValue("Black"), "?");
        EXPECT_EQ(game.TagValue("Date"), "????.??.??");
        EXPECT_EQ(game.TagValue("Round"), std::to_string(i + 1));
        EXPECT_EQ(game.Result(), i % 2 == 0 ? "1-0" : "*");
        // White and Round were given; Event, Site, Date, Black and Result are filled in, which
        // makes the seven tags of a standard PGN record.
        EXPECT_EQ(game.tags.size(), 7u);
    }
    EXPECT_FALSE(reader.Next(game));
}

TEST(NotationRoundTrip, GameRecordLinesStayWithinEightyColumns) {
    std::mt19937 random(11);
    const std::string record = PGNGameWriter::Write({}, RandomGame(random, 200), "*");
    std::istringstream lines(record);
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes the line break, so the limit applies to the visible characters, and
        // exactly 80 is allowed.
        EXPECT_LE(line.size(), 80u) << line;
    }
}

}  // namespace
