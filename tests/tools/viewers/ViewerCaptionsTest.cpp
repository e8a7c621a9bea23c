// The viewers' texts: whose move it is, the recent moves numbered from where they start, the
// players and the event from the tags, and the book's moves for a position.
#include "ChessHelpers.h"
#include "core/BoardRepresentation.h"
#include "engine/Book.h"
#include "notation/PGNCollectionReader.h"
#include "tools/viewers/BookMovesText.h"
#include "tools/viewers/ViewerCaptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Chess::BookMovesText;
using Chess::ViewerCaptions;
using testing_support::BoardFromFen;
using testing_support::FindMove;

// The board is taken by value, so the caller's position stays at the start while this copy
// advances. Each move is looked up in the position the earlier ones lead to, so the order of the
// list matters.
std::vector<Move> Play(Board board, const std::vector<std::string>& moves) {
    std::vector<Move> played;
    for (const std::string& squares : moves) {
        played.push_back(FindMove(board, squares));
        board.MakeMove(played.back(), false);
    }
    return played;
}

PGNGame Game(const std::string& text) {
    PGNCollectionReader reader(text);
    PGNGame game;
    // EXPECT is used because the ASSERT macros need a function that returns void. Only the first
    // game in the text is read.
    EXPECT_TRUE(reader.Next(game));
    return game;
}

TEST(ViewerCaptionsTest, WhoseMoveItIs) {
    struct Case {
        const char* fen;
        const char* text;
    };
    // In the last two cases the side to move has no legal move, and only the check tells them
    // apart. White is mated by the queen on h4, so the caption names the other side as winner; the
    // king on h8 is not attacked but has no free square, which is stalemate.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "White to move"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "Black to move"},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", "Checkmate, black wins"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "Stalemate"},
    };
    for (const Case& c : cases) EXPECT_EQ(ViewerCaptions::Turn(BoardFromFen(c.fen)), c.text) << c.fen;
}

TEST(ViewerCaptionsTest, RecentMovesAreNumberedFromWhereTheyStart) {
    Board start;
    start.LoadStartPosition();
    const std::vector<Move> moves = Play(start, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    // The captions take the position before the first move, since naming the moves and numbering
    // them both depend on where they start.
    EXPECT_EQ(ViewerCaptions::RecentMoves(start, moves, 12), "1. e4 e5 2. Nf3 Nc6 3. Bb5");
    // The limit counts single moves, not pairs. The last two of five are Nc6 and Bb5, so the text
    // opens with a Black move and needs "2..." in front.
    EXPECT_EQ(ViewerCaptions::RecentMoves(start, moves, 2), "2... Nc6 3. Bb5");
    EXPECT_EQ(ViewerCaptions::RecentMoves(start, {}, 12), "");
}

TEST(ViewerCaptionsTest, PlayersAndEventFromTheTags) {
    const PGNGame full = Game(
        "[Event \"London\"]\n[Site \"London ENG\"]\n[Date \"1851.06.21\"]\n[White \"Adolf Anderssen\"]\n"
        "[Black \"Lionel Kieseritzky\"]\n[Result \"1-0\"]\n\n1. e4 1-0\n");
    EXPECT_EQ(ViewerCaptions::Players(full), "\u2654 Adolf Anderssen\n\u265A Lionel Kieseritzky");
    // Only the year of the date is shown, and the result follows the dot.
    EXPECT_EQ(ViewerCaptions::Event(full), "London, 1851 \u00B7 1-0");

    // A "?" name and a missing Black tag both fall back to the colour. The "?" event gives way to
    // the site, and the unknown date and the open result are left out along with their separators.
    const PGNGame unknown = Game("[Event \"?\"]\n[Site \"Here\"]\n[Date \"????.??.??\"]\n[White \"?\"]\n\n1. e4 *\n");
    EXPECT_EQ(ViewerCaptions::Players(unknown), "\u2654 White\n\u265A Black");
    EXPECT_EQ(ViewerCaptions::Event(unknown), "Here");

    // A name cannot open a rich-text tag.
    const PGNGame tagged = Game("[White \"<color=#FF0000>Red\"]\n[Event \"<b>Bold\"]\n\n1. e4 *\n");
    // Only the opening bracket is replaced, by a similar-looking character; the closing one stays,
    // as it opens nothing by itself.
    EXPECT_EQ(ViewerCaptions::Players(tagged), "\u2654 \u2039color=#FF0000>Red\n\u265A Black");
    EXPECT_EQ(ViewerCaptions::Event(tagged), "\u2039b>Bold");
}

TEST(BookMovesTextTest, TheComputersMovesFirstWithTheChanceItPlaysEach) {
    Board start;
    start.LoadStartPosition();
    Book book(1);
    const auto key = start.ZobristKey;
    book.Add(key, FindMove(start, "g1f3"), 10);
    book.Add(key, FindMove(start, "e2e4"), 60);
    book.Add(key, FindMove(start, "d2d4"), 29);
    book.Add(key, FindMove(start, "b2b3"), 1);
    book.Add(key, FindMove(start, "a2a3"), 0);
    // A move no piece can make here (a key two positions share) is not listed.
    book.Add(key, Move(BoardRepresentation::IndexFromCoord(4, 3), BoardRepresentation::IndexFromCoord(4, 4)), 500);
    // The computer plays three of them: 10, 60 and 29 smoothed half-way to their average 33.
    Book computerBook(1);
    for (const auto& [move, count] : {std::pair{"g1f3", 10}, {"e2e4", 60}, {"d2d4", 29}})
        computerBook.Add(key, FindMove(start, move), count);
    // Each entry holds together with no-break spaces.
    const std::string gap = "\u00A0\u00A0";
    EXPECT_EQ(BookMovesText::Lines(book, computerBook, start, 10),
              "e4" + gap + "47%\nd4" + gap + "31%\nNf3" + gap + "22%\nb3" + gap + "0%\na3" + gap + "0%");
    EXPECT_EQ(BookMovesText::Lines(book, computerBook, start, 2, " / "),
              "e4" + gap + "47% / d4" + gap + "31% / and\u00A03\u00A0more");
    // Where the computer has no book move, the book's moves are listed the most played first.
    EXPECT_EQ(BookMovesText::Lines(book, Book(1), start, 2, " / "),
              "e4" + gap + "0% / d4" + gap + "0% / and\u00A03\u00A0more");

    Board afterE4 = start;
    afterE4.MakeMove(FindMove(afterE4, "e2e4"), false);
    EXPECT_EQ(BookMovesText::Lines(book, computerBook, afterE4, 10), "Out of book");
}

}  // namespace
