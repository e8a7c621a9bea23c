// The game's command line: accepted forms and the errors for the rest.
#include "choices/LaunchOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace choices {
namespace {

// Feeds argument lists to ParseLaunchOptions and checks the filled options or the error text.
// Parsing starts from defaults that open scene "0" in a window, and some options also set others:
// --review and --open choose the scene, --screenshot sets a frame count. Bad input throws
// std::invalid_argument, whose message has to name what was wrong. The parser keeps no state that
// these tests rely on, so each call stands alone.
TEST(LaunchOptions, DefaultsToTheMenuInA1280x720Window) {
    const LaunchOptions o = ParseLaunchOptions({});
    EXPECT_EQ(o.scene, "0");
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
}

TEST(LaunchOptions, ReadsEveryOption) {
    const LaunchOptions o =
        ParseLaunchOptions({"--scene", "Perft", "--window", "800x600", "--frames", "12", "--screenshot", "shot.png"});
    EXPECT_EQ(o.scene, "Perft");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "shot.png");
    // Parsed on its own because --headless is refused together with the --screenshot in the list
    // above.
    EXPECT_TRUE(ParseLaunchOptions({"--headless"}).headless);
}

TEST(LaunchOptions, GameChoicesAndAPositionQuotedOrAsSeparateWords) {
    const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    const LaunchOptions quoted = ParseLaunchOptions({"--black", "--clock", "--fen", fen, "--headless"});
    EXPECT_TRUE(quoted.black);
    EXPECT_EQ(quoted.clock, TimeControl::TenMinutes()) << "a bare --clock is ten minutes a side";
    EXPECT_EQ(quoted.fen, fen);
    EXPECT_TRUE(quoted.headless);
    const LaunchOptions words =
        ParseLaunchOptions({"--fen", "4k3/8/8/8/8/8/4P3/4K3", "w", "-", "-", "0", "1", "--frames", "3"});
    EXPECT_EQ(words.fen, fen);
    EXPECT_EQ(words.frames, 3);
    // Two words are enough, and the fields left out are not filled in: the text stays as short as
    // it was given.
    EXPECT_EQ(ParseLaunchOptions({"--fen", "4k3/8/8/8/8/8/4P3/4K3", "b"}).fen, "4k3/8/8/8/8/8/4P3/4K3 b");
    const LaunchOptions kept = ParseLaunchOptions({"--continue", "--autoplay", "42", "--headless"});
    EXPECT_TRUE(kept.continueSaved);
    EXPECT_EQ(kept.autoplaySeed, 42u);
    const LaunchOptions none = ParseLaunchOptions({});
    EXPECT_FALSE(none.continueSaved);
    EXPECT_EQ(none.autoplaySeed, 0u);
    EXPECT_FALSE(none.black);
    EXPECT_FALSE(none.clock.timed());
    EXPECT_TRUE(none.fen.empty());
}

TEST(LaunchOptions, AReviewOpensTheReviewSceneWithAGameThatReads) {
    // The path has to lead to a real game file, since --review reads it while parsing and an
    // unreadable one is an error.
    const std::string games = std::string(QUILLMATE_ASSET_DIR) + "/pgn/GameViewer.pgn";
    const LaunchOptions options = ParseLaunchOptions({"--review", games});
    EXPECT_EQ(options.review, games);
    EXPECT_EQ(options.scene, "Review");
}

TEST(LaunchOptions, OpenImportsTheFileInTheArchive) {
    // The name is only carried along here; the test creates no such file.
    const LaunchOptions options = ParseLaunchOptions({"--open", "games.pgn"});
    EXPECT_EQ(options.open, "games.pgn");
    EXPECT_EQ(options.scene, "Archive");
}

// The value is minutes, then optionally a plus sign and the increment in seconds. It may also be
// missing: at the end of the line, or when the next word is an option, ten minutes a side apply
// and that next word is still read as an option. The pair 180+60 is the upper limit of both
// numbers.
TEST(LaunchOptions, TheClockTakesATimeControl) {
    const std::vector<std::pair<std::vector<std::string>, TimeControl>> cases = {
        {{"--clock", "3+2"}, TimeControl::Minutes(3, 2)},
        {{"--clock", "15+10", "--black"}, TimeControl::Minutes(15, 10)},
        {{"--clock", "1"}, TimeControl::Minutes(1)},
        {{"--clock", "180+60"}, TimeControl::Minutes(180, 60)},
        {{"--clock"}, TimeControl::TenMinutes()},
        {{"--clock", "--headless"}, TimeControl::TenMinutes()},
    };
    for (const auto& [arguments, control] : cases) {
        // Names the failing case by its time control, or by the option itself when the list holds
        // nothing else.
        EXPECT_EQ(ParseLaunchOptions(arguments).clock, control) << arguments[arguments.size() > 1 ? 1 : 0];
    }
}

// The limit is inclusive: 160 passes on both sides, while 159 in width is refused among the bad
// inputs below.
TEST(LaunchOptions, TheSmallestWindowIsTaken) {
    const LaunchOptions options = ParseLaunchOptions({"--window", "160x160"});
    EXPECT_EQ(options.width, 160);
    EXPECT_EQ(options.height, 160);
}

TEST(LaunchOptions, AScreenshotWithoutAFrameCountRendersFiveFrames) {
    EXPECT_EQ(ParseLaunchOptions({"--screenshot", "a.png"}).frames, 5);
}

// Each row pairs arguments with a piece of the expected message, so the rest of the wording may
// change. The rows separate text that does not read from values out of range: "+2" is not a time
// control, while "0+5" reads and then fails the 1 to 180 minutes. A size of 0x720 is no size at
// all, but 16384x1 is one that is too small in height. In the position with the white rook on e4,
// Black stands in check with White to move.
TEST(LaunchOptions, BadInputNamesTheOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--window", "1280"}, "--window needs a size"},
        {{"--window", "0x720"}, "--window needs a size"},
        {{"--window", "12x34x"}, "--window needs a size"},
        // Too small for a board: the error names the smallest window.
        {{"--window", "8x8"}, "--window 8x8 is smaller than the smallest window a board is drawn in, 160x160"},
        {{"--window", "1x1"}, "smaller than the smallest window a board is drawn in, 160x160"},
        {{"--window", "16384x1"}, "smaller than the smallest window a board is drawn in, 160x160"},
        {{"--window", "159x720"}, "smaller than the smallest window a board is drawn in, 160x160"},
        {{"--scene", ""}, "--scene needs"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--headless", "--screenshot", "a.png"}, "cannot be combined with --headless"},
        {{"--fen"}, "--fen needs a value"},
        {{"--fen", "hello"}, "cannot be read"},
        {{"--fen", "4k3/8/8/8/8/8/8/4X3 w - - 0 1"}, "cannot be read"},
        {{"--fen", "8/8/8/8/8/8/8/4K3 w - - 0 1"}, "cannot be played: each side needs exactly one king"},
        {{"--fen", "4k3/8/8/8/4R3/8/8/4K3 w - - 0 1"}, "cannot be read"},
        {{"--review"}, "--review needs a value"},
        {{"--open"}, "--open needs a value"},
        {{"--review", "/no/such/game.pgn"}, "--review: cannot read /no/such/game.pgn"},
        {{"--clock", "3+x"}, "--clock \"3+x\" is not a time control"},
        {{"--clock", "+2"}, "is not a time control"},
        {{"--clock", "3+"}, "is not a time control"},
        {{"--clock", "ten"}, "is not a time control"},
        {{"--clock", "0+5"}, "1 to 180 minutes"},
        {{"--clock", "181"}, "1 to 180 minutes"},
        {{"--clock", "3+61"}, "0 to 60"},
        {{"--clock", "3+-1"}, "0 to 60"},
        {{"--continue", "--scene", "Ai2D"}, "cannot be combined with --scene"},
        {{"--autoplay", "one"}, "--autoplay needs a whole number"},
        {{"--clock", "--continue"}, "cannot be combined with --scene, --black, --clock or --fen"},
    };
    for (const auto& [arguments, mention] : cases) {
        try {
            ParseLaunchOptions(arguments);
            // Reached only when the parser accepts the arguments. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "no error for " << arguments.front();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace choices
