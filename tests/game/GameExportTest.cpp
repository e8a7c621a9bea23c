// The export of a game: the PGN text (with its start position when it is not the usual one),
// the escaping of every character that could change the link, and the link itself.
#include "ChessHelpers.h"
#include "TestApp.h"
#include "core/FenUtility.h"
#include "game/GameExport.h"
#include "platform/Application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::BoardFromFen;
using testing_support::FindMove;

// Plays `moves` (long algebraic, space-separated) on `board`, returning them.
std::vector<Move> Play(Board& board, const std::vector<std::string>& moves) {
    std::vector<Move> played;
    for (const std::string& squares : moves) {
        played.push_back(FindMove(board, squares));
        board.MakeMove(played.back(), false);
    }
    return played;
}

TEST(GameExportTest, EscapesEveryByteButTheUnreservedOnes) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"1. e4 e5", "1.%20e4%20e5"},
        // A check, a mate, a promotion, a query and a fragment would each change the link.
        {"Qh5+ Qxf7# e8=Q", "Qh5%2B%20Qxf7%23%20e8%3DQ"},
        {"a&b?c/d", "a%26b%3Fc%2Fd"},
        {"[FEN \"8/8\"]\n\n", "%5BFEN%20%228%2F8%22%5D%0A%0A"},
        {"%20", "%2520"},
        {"\xC3\xA9", "%C3%A9"},  // é, byte by byte
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameExport::UrlEscape(c.text), c.escaped) << c.text;
}

TEST(GameExportTest, TheLinkOfAShortGameWithAMate) {
    Board board;
    board.LoadStartPosition();
    const std::vector<Move> moves = Play(board, {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"});
    const std::string pgn = GameExport::PgnText(board, moves);
    EXPECT_EQ(pgn, "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# ");
    EXPECT_EQ(GameExport::PasteUrl("https://lichess.org", pgn),
              "https://lichess.org/paste?pgn=1.%20e4%20e5%202.%20Qh5%20Nc6%203.%20Bc4%20Nf6%204.%20Qxf7%23%20");
    // A slash at the end of the site's address is not doubled.
    EXPECT_EQ(GameExport::PasteUrl("https://example.org/", "e4"), "https://example.org/paste?pgn=e4");
}

TEST(GameExportTest, AGameFromItsOwnPositionCarriesItsFen) {
    const std::string fen = "8/2P5/8/8/8/8/k7/4K3 w - - 0 40";
    Board board = BoardFromFen(fen);
    const std::vector<Move> moves = Play(board, {"c7c8q", "a2b2"});
    const std::string pgn = GameExport::PgnText(board, moves);
    EXPECT_EQ(pgn, "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n40. c8=Q Kb2 ");
    EXPECT_EQ(GameExport::PasteUrl("https://lichess.org", pgn),
              "https://lichess.org/"
              "paste?pgn=%5BSetUp%20%221%22%5D%0A%5BFEN%20%228%2F2P5%2F8%2F8%2F8%2F8%2Fk7%2F4K3%20w%20-%20-%200%"
              "2040%22%5D%0A%0A40.%20c8%3DQ%20Kb2%20");
    // The board the text was made from is left as it was.
    EXPECT_EQ(FenUtility::CurrentFen(board), "2Q5/8/8/8/8/8/1k6/4K3 w - - 1 41");
}

TEST(GameExportTest, ExportOpensThePastePageAndFillsTheClipboard) {
    platform::testing::TestApp t;
    Board board;
    board.LoadStartPosition();
    const std::vector<Move> moves = Play(board, {"g2g4", "e7e5", "f2f3", "d8h4"});
    const std::string url = GameExport::Export("https://lichess.org", board, moves);
    ASSERT_EQ(t.parts.window->openedUrls.size(), 1u);
    EXPECT_EQ(t.parts.window->openedUrls[0], url);
    EXPECT_EQ(url, "https://lichess.org/paste?pgn=1.%20g4%20e5%202.%20f3%20Qh4%23%20");
    EXPECT_EQ(platform::Application::GetClipboard(), "1. g4 e5 2. f3 Qh4# ");
}

}  // namespace
