// The computer's part of the book, built from a few hand-made games: rare moves and moves the
// outside engine did not check or found too weak stay out, the rest keep the book's weighting.
#include "DevLogCapture.h"
#include "TemporaryFolder.h"
#include "core/Board.h"
#include "engine/AISettings.h"
#include "engine/BookReader.h"
#include "engine/ComputerBook.h"
#include "notation/BookCreator.h"
#include "notation/PGNCreator.h"
#include "notation/PGNLoader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using testing_support::DevLogCapture;
using testing_support::TemporaryFolder;

namespace {

// Every game ends in a newline, so several results can be joined with + into one games file.
std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += line + "\n";
    return text;
}

// SetUp makes a real book by way of BookCreator and BookReader and a set of checks for it. The
// tests pass both to ComputerBook::Playable and look at what is left.
class ComputerBookTest : public testing::Test {
protected:
    TemporaryFolder folder;
    DevLogCapture log;  // the builder logs its time
    Board start;
    Book book;
    BookMoveChecks checks;

    // 305 games: e4 and d4 most of them, then c4 (2%), g3 (1.3%), b4 (3 games, under 1%) and
    // Na3 (2 games).
    void SetUp() override {
        start.LoadStartPosition();
        BookCreator creator;
        creator.maxPlyToRecord = 4;
        // Two games are enough here, so Na3 does get into the book and only the filter under test
        // can take it out.
        creator.minMovePlayCount = 2;
        creator.gamesFile =
            TextAsset{"games.txt", Repeated("e4 e5", 170) + Repeated("d4 d5", 120) + Repeated("c4 e5", 6) +
                                       Repeated("g3 d5", 4) + Repeated("b4 e5", 3) + Repeated("Na3 d5", 2)};
        creator.bookFile = TextAsset{folder.File("book.txt"), ""};
        creator.CreateBook();
        book = BookReader::LoadBookFromFile(TextAsset::Load(folder.File("book.txt")));
        // g3 is popular enough but has no check. b4 and Na3 have a loss of 0, so nothing but their
        // rarity can keep them out: b4 has 3 of 305 games, or 0.98%.
        for (const auto& [move, loss] : {std::pair{"e4", 0}, {"d4", 10}, {"c4", 35}, {"b4", 0}, {"Na3", 0}}) {
            checks.Add(start.ZobristKey, Of(start, move), loss);
        }
    }

    // The call to at throws if the notation gives no move, so a mistyped move stops the test
    // instead of passing unnoticed.
    static Move Of(Board& board, const std::string& san) { return PGNLoader::MovesFromPGN(board, san).at(0); }

    // The chance of each move the computer plays from the start position, by its notation.
    std::map<std::string, float> StartChances(const Book& playable) {
        std::map<std::string, float> chances;
        // A position that is not in the book gives an empty map; a move left out has no entry
        // rather than a chance of 0.
        if (!playable.HasPosition(start.ZobristKey)) return chances;
        const auto& moves = playable.GetBookPosition(start.ZobristKey).numTimesMovePlayed;
        // The chances stand in the same order as the moves, so one index serves both.
        const std::vector<float> chance = playable.Chances(start.ZobristKey);
        // These are all the first moves that SetUp puts in the book.
        for (const std::string san : {"e4", "d4", "c4", "g3", "b4", "Na3"}) {
            for (std::size_t i = 0; i < moves.size(); i++) {
                if (moves[i].move == Of(start, san)) chances[san] = chance[i];
            }
        }
        return chances;
    }
};

TEST_F(ComputerBookTest, KeepsPopularCheckedMovesWithinTheLossAllowed) {
    // For a limit of 50 the three counts add up to 296 and average 98.67, so 170 becomes (170 +
    // 98.67) / 2 = 134.33. Moving towards the average leaves the sum as it was, hence the divisors
    // 296 and 290. A limit of 0 still keeps e4, whose loss equals it.
    struct Case {
        int maxLoss;
        std::map<std::string, float> chances;
    };
    // Counts move half-way to their average: 170, 120 and 6 to 134.3, 109.3 and 52.3; 170 and
    // 120 alone to 157.5 and 132.5.
    const Case cases[] = {
        {50, {{"e4", 134.33f / 296}, {"d4", 109.33f / 296}, {"c4", 52.33f / 296}}},
        {20, {{"e4", 157.5f / 290}, {"d4", 132.5f / 290}}},
        {0, {{"e4", 1.0f}}},
    };
    for (const Case& c : cases) {
        const std::map<std::string, float> chances = StartChances(ComputerBook::Playable(book, checks, c.maxLoss, 1));
        // The sizes are compared first, so a move too many is noticed as well. A missing one would
        // make the lookup below throw.
        ASSERT_EQ(chances.size(), c.chances.size()) << "within " << c.maxLoss;
        for (const auto& [san, chance] : c.chances) EXPECT_NEAR(chances.at(san), chance, 1e-3) << san;
    }
}

TEST_F(ComputerBookTest, APositionWithNoCheckedMoveIsLeftToTheSearch) {
    // After 1.e4 the book has 1...e5 from every game, but nothing checked it.
    Board afterE4 = start;
    afterE4.MakeMove(Of(afterE4, "e4"));
    // Makes sure the full book has the position, so that its absence below is the filter's doing.
    ASSERT_TRUE(book.HasPosition(afterE4.ZobristKey));
    EXPECT_FALSE(ComputerBook::Playable(book, checks, 50, 1).HasPosition(afterE4.ZobristKey));
    // With no checks at all even the start position drops out.
    EXPECT_FALSE(ComputerBook::Playable(book, BookMoveChecks(), 50, 1).HasPosition(start.ZobristKey));
}

TEST(ComputerBook, AMoveIsPopularFromThreeGamesAndOnePercent) {
    struct Case {
        int count, others;
        bool popular;
    };
    // 3 of 300 is exactly one percent and passes, while 3 of 301 falls just short. 2 of 10 is a
    // fifth of the games but fewer than three.
    const Case cases[] = {{3, 297, true}, {3, 298, false}, {2, 8, false}, {3, 0, true}, {100, 900, true}};
    for (const Case& c : cases) {
        BookPosition position;
        // The two values need only differ, so that they make separate entries. The move under test
        // is added first and is therefore entry 0.
        position.AddMove(Move(100), c.count);
        position.AddMove(Move(200), c.others);
        EXPECT_EQ(ComputerBook::IsPopular(position, position.numTimesMovePlayed[0]), c.popular)
            << c.count << " of " << c.count + c.others;
    }
}

}  // namespace

namespace {

// The game's own settings and every level's.
std::vector<std::string> ShippedSettings() {
    std::vector<std::string> paths{QUILLMATE_ASSET_DIR "/settings/AISettings.json"};
    // Every entry in the folder is taken as a settings file. The order of a directory listing is
    // not fixed, so failures name the path.
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMATE_ASSET_DIR "/settings/levels"))
        paths.push_back(entry.path().string());
    return paths;
}

}  // namespace

TEST(ComputerBook, TheShippedBookOpensWithMainMovesOnly) {
    Board start;
    start.LoadStartPosition();
    Board afterE4 = start;
    afterE4.MakeMove(PGNLoader::MovesFromPGN(afterE4, "e4").at(0));
    // The moves listed are those allowed, not those required: a level may play fewer of them, but
    // each position must still offer at least an entry in the book.
    const std::map<std::string, std::pair<Board, std::set<std::string>>> allowed = {
        {"start", {start, {"e4", "d4", "c4", "Nf3"}}},
        {"1.e4", {afterE4, {"e5", "c5", "e6", "c6", "d6", "d5", "Nf6", "g6", "Nc6"}}},
    };
    for (const std::string& path : ShippedSettings()) {
        AISettings settings;
        settings.LoadFromFile(path);
        // The settings must have the check switched on before their book is judged.
        ASSERT_TRUE(settings.bookCheck) << path;
        Book playable = ComputerBook::ForSettings(settings);
        for (const auto& [name, position] : allowed) {
            Board board = position.first;
            ASSERT_TRUE(playable.HasPosition(board.ZobristKey)) << path << " " << name;
            for (const auto& entry : playable.GetBookPosition(board.ZobristKey).numTimesMovePlayed) {
                const std::string san = PGNCreator::NotationFromMove(board, entry.move);
                EXPECT_TRUE(position.second.contains(san)) << path << " plays " << san << " at " << name;
            }
        }
    }
}
