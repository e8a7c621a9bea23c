// The file of the outside engine's verdicts on the book's moves: its round trip and the lines
// it refuses.
#include "engine/BookMoveChecks.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Round-trips verdicts through their text form, where a line holds a position key and its moves,
// each with a loss. Loaded text must answer the same lookups, with nullopt for an unknown key or
// move, and a malformed line must throw std::invalid_argument.
TEST(BookMoveChecks, WritesWhatItReads) {
    BookMoveChecks checks;
    checks.Add(99, Move(1300), 0);
    checks.Add(99, Move(1200), 42);
    checks.Add(7, Move(5), 3);
    checks.Add(7, Move(5), 4);  // checked again: the later verdict stands
    const std::string text = checks.Text("stockfish, depth 16");
    // Keys come out ascending though 99 was added first, while 1300 stays ahead of 1200 as added.
    EXPECT_EQ(text, "# stockfish, depth 16\n7: 5 4\n99: 1300 0, 1200 42\n");

    const BookMoveChecks read = BookMoveChecks::Load(TextAsset{"checks.txt", text + "\n  \r\n"});
    EXPECT_EQ(read.NumPositions(), 2u);
    EXPECT_EQ(read.Loss(99, Move(1200)), 42);
    EXPECT_EQ(read.Loss(7, Move(5)), 4);
    EXPECT_EQ(read.Loss(99, Move(5)), std::nullopt);
    EXPECT_EQ(read.Loss(8, Move(5)), std::nullopt);
}

TEST(BookMoveChecks, RefusesLinesThatDoNotRead) {
    for (const std::string text :
         {"12 1300 0\n", "x: 1300 0\n", "12: 1300\n", "12: 1300 -5\n", "12: 70000 1\n", "12: 1300 0,, 1200 4\n"}) {
        try {
            BookMoveChecks::Load(TextAsset{"checks.txt", "# header\n" + text});
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("checks.txt: line 2"), std::string::npos) << error.what();
        }
    }
}
