// Reading opening-book text: the builder's own format, the leniencies of the reader, and the
// lines it refuses.
#include "core/Board.h"
#include "core/Move.h"
#include "engine/BookReader.h"

#include <gtest/gtest.h>

namespace {

// Feeds book text to the reader as an asset named book.txt, then looks at the positions, moves and
// counts that come out, or at the message of the std::invalid_argument thrown for a bad line. The
// last test loads the shipped book and checks that a position reached by a move and the same
// position read from FEN have one key, as the lookup depends on it.
Book Load(const std::string& text) { return BookReader::LoadBookFromFile(TextAsset{"book.txt", text}); }

std::vector<std::pair<std::uint16_t, int>> MovesOf(const Book& book, std::uint64_t key) {
    // Entries are copied in stored order, so comparing with a vector checks the order of the moves
    // as well as their counts.
    std::vector<std::pair<std::uint16_t, int>> moves;
    for (const auto& entry : book.GetBookPosition(key).numTimesMovePlayed)
        moves.emplace_back(entry.move.Value(), entry.numTimesPlayed);
    return moves;
}

}  // namespace

TEST(BookReader, ReadsTheBuildersFormat) {
    // e2-e4 (with its double-step flag) 57 times and g1-f3 12 times.
    const Book book = Load("17270380072187549433: 30476 (57), 1350 (12)\n42: 796 (3)\n");
    ASSERT_EQ(book.bookPositions.size(), 2u);
    // The move value packs the squares: 1350 is 6 + 21 * 64, from g1 (6) to f3 (21).
    EXPECT_EQ(MovesOf(book, 17270380072187549433ull),
              (std::vector<std::pair<std::uint16_t, int>>{{30476, 57}, {1350, 12}}));
    EXPECT_EQ(MovesOf(book, 42), (std::vector<std::pair<std::uint16_t, int>>{{796, 3}}));
}

TEST(BookReader, LenientSpacingLineEndsAndRepeats) {
    const Book book = Load("7 :  796 (3) ,1350 1,\r\n7: 796 (40)\r\n8: 65535 (0), 796 (2)");
    // Move 796 is listed again with 40, but a repeat adds one game and not its count, so 3 becomes
    // 4. The count without parentheses and the trailing comma are accepted too.
    EXPECT_EQ(MovesOf(book, 7), (std::vector<std::pair<std::uint16_t, int>>{{796, 4}, {1350, 1}}));
    // A count of 0 is kept as long as another move on the line has more.
    EXPECT_EQ(MovesOf(book, 8), (std::vector<std::pair<std::uint16_t, int>>{{65535, 0}, {796, 2}}));
}

TEST(BookReader, StopsAtTheFirstEmptyLine) {
    EXPECT_TRUE(Load("").bookPositions.empty());
    EXPECT_TRUE(Load("\n1: 796 (3)\n").bookPositions.empty());
    // Key 2 stands behind the empty line, so it is left out without an error.
    const Book book = Load("1: 796 (3)\n\n2: 796 (3)\n");
    EXPECT_TRUE(book.HasPosition(1));
    EXPECT_FALSE(book.HasPosition(2));
}

TEST(BookReader, RefusesLinesThatDoNotParse) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"1: 796 (3)\n12345 796 (3)\n", "line 2: no ':'"},
        {"-5: 796 (3)\n", "line 1: position key '-5'"},
        {"18446744073709551616: 796 (3)\n", "not an unsigned 64-bit number"},
        {"1: 796\n", "move entry '796' has no count"},
        {"1: 65536 (3)\n", "not a 16-bit number"},
        {"1: e2e4 (3)\n", "move value in 'e2e4 (3)'"},
        {"1: 796 (three)\n", "count in '796 (three)'"},
        {"1: 796 (-3)\n", "count in '796 (-3)' is not a whole number from 0 to 2147483647"},
        {"1: 796 (2147483648)\n", "count in '796 (2147483648)'"},
        {"1: 796 (3)(4)\n", "count in '796 (3)(4)'"},
        {"1: 796 ((3))\n", "count in '796 ((3))'"},
        {"1: 796 (3): 1350 (2)\n", "line 1: a second ':'"},
        {"1: 796 (3)\n2: 796 (0), 1350 (0)\n", "line 2: no move with a count above 0"},
        {"1:\n", "line 1: no move with a count above 0"},
        // A move listed again counts once more, which must not pass the largest count.
        {"1: 796 (2147483646), 796 (5)\n1: 796 (1)\n", "line 2: the count of move 796 would pass 2147483647"},
    };
    for (const auto& c : cases) {
        try {
            Load(c.text);
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
            // With position 0, rfind can match only at the start, so the message must begin with
            // the asset's name.
            EXPECT_EQ(std::string(error.what()).rfind("book.txt: ", 0), 0u) << error.what();
        }
    }
}

// The shipped book is keyed by positions reached by moves from the start; a game started from
// the FEN of such a position (en-passant square and all) must meet the same entries.
TEST(BookReader, TheShippedBookKnowsAPositionLoadedFromItsFen) {
    const Book book = BookReader::LoadBookFromFile(TextAsset::Load(QUILLMATE_SOURCE_DIR "/assets/book/book.txt"));
    struct Case {
        Move move;
        const char* fen;
    };
    const Case cases[] = {
        {Move(12, 28, Move::Flag::PawnTwoForward), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        {Move(6, 21), "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1"},
    };
    for (const Case& c : cases) {
        Board byMoves;
        byMoves.LoadStartPosition();
        byMoves.MakeMove(c.move);
        Board byFen;
        byFen.LoadPosition(c.fen);
        EXPECT_TRUE(book.HasPosition(byMoves.ZobristKey)) << c.fen;
        EXPECT_EQ(byFen.ZobristKey, byMoves.ZobristKey) << c.fen;
    }
}
