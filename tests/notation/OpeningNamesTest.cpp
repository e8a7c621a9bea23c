// The names of openings by position: built from named lines the book holds, read back from
// their text, and the deepest one a game reached.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "engine/Book.h"
#include "notation/OpeningNames.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

Board Start() { return testing_support::BoardFromFen(FenUtility::startFen); }

// Names are looked up by position key, so the tests build the keys by playing the moves, not by
// writing numbers down.
std::uint64_t KeyAfter(const std::vector<std::string>& moves) {
    Board board = Start();
    for (const std::string& squares : moves) board.MakeMove(testing_support::FindMove(board, squares));
    return board.ZobristKey;
}

std::vector<Move> Moves(const std::vector<std::string>& moves) {
    Board board = Start();
    std::vector<Move> made;
    for (const std::string& squares : moves) {
        // The move has to be found before it is made, since the squares are read on the board as
        // it stands at that point.
        made.push_back(testing_support::FindMove(board, squares));
        board.MakeMove(made.back());
    }
    return made;
}

// Five entries, of which two should be named. The third reaches the knight opening's squares in
// another order and must not replace its name, the fourth is missing from the book, and in the
// fifth the king's way to e7 is blocked by its own pawn.
const char* const kLines = R"([Event "Opening line"]
[ECO "C20"]
[Opening "King's Pawn Game"]

1. e4 e5 *

[Event "Opening line"]
[ECO "C44"]
[Opening "King's Knight Opening"]

1. e4 e5 2. Nf3 *

[Event "Opening line"]
[ECO "C44"]
[Opening "Transposed, so not named again"]

1. Nf3 e5 2. e4 *

[Event "Opening line"]
[ECO "B00"]
[Opening "Not in the book"]

1. e4 h5 *

[Event "Opening line"]
[Opening "A line that does not read"]

1. e4 Ke7 *
)";

TEST(OpeningNames, TheBooksPositionsAreNamedByTheFirstLineThatReachesThem) {
    Book book;
    for (const auto& line : {std::vector<std::string>{"e2e4", "e7e5"}, {"e2e4", "e7e5", "g1f3"}, {"e2e4", "h7h5"}}) {
        // Indexing alone creates an entry with a default value; for this test it is enough that
        // the key is present.
        book.bookPositions[KeyAfter(line)];
    }
    // Taking the h5 line out again leaves the book without that position, so "Not in the book" has
    // nothing to name.
    book.bookPositions.erase(KeyAfter({"e2e4", "h7h5"}));
    const std::string text = OpeningNames::Build(kLines, book);
    const OpeningNames names = OpeningNames::FromText(text);
    EXPECT_EQ(names.size(), 2u) << text;
    ASSERT_NE(names.Find(KeyAfter({"e2e4", "e7e5", "g1f3"})), nullptr);
    EXPECT_EQ(names.Find(KeyAfter({"e2e4", "e7e5", "g1f3"}))->name, "King's Knight Opening");
    EXPECT_EQ(names.Find(KeyAfter({"e2e4", "e7e5"}))->eco, "C20");

    // A game is named by the deepest position it reached, whatever followed.
    const auto deepest = names.Deepest(Start(), Moves({"e2e4", "e7e5", "g1f3", "b8c6", "a2a3"}));
    ASSERT_TRUE(deepest);
    // Nc6 and a3 lead to positions without a name, so the answer falls back to the one after Nf3
    // and not to the shallower e4 e5.
    EXPECT_EQ(deepest->name, "King's Knight Opening");
    EXPECT_FALSE(names.Deepest(Start(), Moves({"d2d4"})));
}

TEST(OpeningNames, ALineThatIsNotAKeyACodeAndANameIsRefusedByNumber) {
    // In order: no name, a key with a letter in it, an empty code between two spaces, and key and
    // code swapped. The third text starts with a blank line.
    for (const char* text : {"123 C20\n", "12x C20 Name\n", "\n123  Name\n", "C20 123 Name\n"}) {
        try {
            OpeningNames::FromText(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("line"), std::string::npos) << error.what();
        }
    }
    // Windows line ends and blank lines are accepted, and a name may contain spaces and hyphens.
    EXPECT_EQ(OpeningNames::FromText("1 A00 Amar Opening\r\n\n2 A01 Nimzo-Larsen Attack\n").size(), 2u);
}

}  // namespace
