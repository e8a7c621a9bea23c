// A game scene started from the command line gets the menu's defaults in the shared settings.
#include "choices/Globals.h"
#include "choices/LaunchChoices.h"

#include <gtest/gtest.h>
#include <string>

namespace choices {
namespace {

// Applies launch options to a scene name and compares the shared static settings with the values
// in a table. Each row gives the scene, the two options and the expected names, first colour, AI
// mode and flat mode; the second colour is derived as the opposite of the first. The settings are
// static and outlive a test, so the last test sets its own starting values before it checks that
// they stay.
struct ChoiceCase {
    const char* scene;
    bool black;
    bool clock;
    const char* p1Name;
    const char* p2Name;
    const char* p1Color;
    bool aiMode;
    bool twoD;
};

class LaunchChoicesTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LaunchChoicesTest, FillTheSharedSettingsAsTheMenuWould) {
    const ChoiceCase& c = GetParam();
    LaunchOptions options;
    options.black = c.black;
    // Three minutes with two seconds is not the ten minutes of a bare --clock, so a default
    // written in its place would show.
    options.clock = c.clock ? TimeControl::Minutes(3, 2) : TimeControl::Untimed();
    ApplyLaunchChoices(options, c.scene);
    EXPECT_EQ(Globals::p1Name, c.p1Name);
    EXPECT_EQ(Globals::p2Name, c.p2Name);
    EXPECT_EQ(Globals::p1Color, c.p1Color);
    EXPECT_EQ(Globals::p2Color, std::string(c.p1Color) == "white" ? "black" : "white");
    EXPECT_EQ(Globals::p1Profile, "female");
    EXPECT_EQ(Globals::p2Profile, "male");
    EXPECT_EQ(Globals::AiMode, c.aiMode);
    EXPECT_EQ(Globals::_2DMode, c.twoD);
    EXPECT_EQ(Globals::timeControl, options.clock);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LaunchChoicesTest,
    ::testing::Values(ChoiceCase{"Ai2D", false, false, "You", "Computer", "white", true, true},
                      ChoiceCase{"Ai2D", true, true, "You", "Computer", "black", true, true},
                      ChoiceCase{"Human2D", false, true, "Player 1", "Player 2", "white", false, true},
                      ChoiceCase{"Ai3D", true, false, "You", "Computer", "black", true, false},
                      ChoiceCase{"Human3D", false, false, "Player 1", "Player 2", "white", false, false}));

TEST(LaunchChoicesTest, OtherScenesLeaveTheSettingsAlone) {
    Globals::p1Name = "Anna";
    Globals::timeControl = TimeControl::Untimed();
    LaunchOptions options;
    // Differs from the untimed control set above, so a scene that wrongly took the options would
    // turn the clock on.
    options.clock = TimeControl::TenMinutes();
    ApplyLaunchChoices(options, "MenuScene");
    ApplyLaunchChoices(options, "Perft");
    EXPECT_EQ(Globals::p1Name, "Anna");
    EXPECT_FALSE(Globals::timeControl.timed());
}

}  // namespace
}  // namespace choices
