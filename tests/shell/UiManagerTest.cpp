// The menu's controller in the real menu scene: the option handlers' looks and settings, the
// start rule, the player panel (names, colours, pictures, the warning), the scene each choice
// loads, the settings and rules panels, the links and the spinner.
#include "MenuTestScenes.h"
#include "choices/ComputerLevel.h"
#include "choices/Globals.h"
#include "choices/PlayerRating.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextField.h"
#include "shell/scenes/PlayerPanel.h"

#include <functional>

namespace {

using menu_testing::MenuTest;
using platform::Ref;

// The looks now shown, as "U010 T001 B10 C10 A100 P100 S0": clock (no clock, ten minutes),
// board (2D, 3D: button and mark), opponent (computer, two players), the start button.
std::string LooksOf(UiManager& menu) {
    // Gives one digit for each look in its stored order, "1" for an active object. An empty
    // reference counts as "0" and is not dereferenced, so a look missing from the scene shows up
    // as a wrong string and not as a crash.
    auto shown = [](const auto& looks) {
        std::string out;
        for (const auto& look : looks) out += look && look->gameObject().activeSelf() ? '1' : '0';
        return out;
    };
    // The brackets around the last choice are needed: + binds tighter than ?:, so without them the
    // whole joined string would become the condition.
    return "U" + shown(menu.m_Unlimited) + " T" + shown(menu.m_10Min) + " B" + shown(menu.m_2DBtn) + " C" +
           shown(menu.m_3DBtn) + " A" + shown(menu.m_AiMode) + " P" + shown(menu.m_PassNplay) + " S" +
           (menu.m_StartBtn->gameObject().activeSelf() ? "1" : "0");
}

// GoogleTest builds a new fixture object for each test, so the constructor opens the menu before a
// test body runs. Tests that load scene 0 again do so to get a second, fresh menu within one test.
class Menu : public MenuTest {
protected:
    Menu() { OpenMenu(); }

    // Choices through the screen, as a player makes them.
    void Choose(bool tenMinutes, bool twoD, bool computer) {
        // The order is part of the choice. The board buttons are hidden until a clock is chosen,
        // and choosing a board puts the opponents back to not chosen, so the opponent has to come
        // last. After all three the start button is up, which the callers rely on when they tap it
        // next.
        ChooseOption(tenMinutes ? "10 min" : "Unlimited");
        ChooseOption(twoD ? "2D" : "3D");
        ChooseOption(computer ? "Computer" : "Two players");
    }
    // Looks the field up again at each call, since loading the menu afresh replaces its objects; a
    // reference kept across LoadScene would point into the old scene. Any number other than 1
    // gives player 2's field.
    platform::TextField& Field(int player) { return *(player == 1 ? Ui().user1 : Ui().user2); }
};

// Table test of the handlers alone: each row runs its handlers in order on a fresh menu, then
// compares all looks and three settings at once, so a handler that touches a look or setting it
// should leave alone fails too.
TEST_F(Menu, TheOptionHandlersShowTheirLooksAndSetTheSharedSettings) {
    using Handler = void (UiManager::*)();
    struct Case {
        const char* name;
        std::vector<Handler> handlers;
        // The expected LooksOf string. For the clocks and opponents the three digits are the look
        // before any choice, the chosen look and the not chosen look. For the boards they are the
        // button and its mark.
        std::string looks;
        // Ten minutes, 2D, the computer: "T" set true, "F" set false, "-" left as it was.
        std::string settings;
    };
    // To read a row, take "2D" after ten minutes: U001 is unlimited not chosen, T010 ten minutes
    // chosen, B11 the 2D button with its mark, C10 the 3D button without one, A001 P001 both
    // opponents not chosen, S0 no start button yet. "TT-" means timed and 2D were written true and
    // the computer setting was left as it was.
    const Case cases[] = {
        {"nothing yet", {}, "U100 T100 B00 C00 A100 P100 S0", "---"},
        {"unlimited", {&UiManager::UnlimitedU}, "U010 T001 B10 C10 A100 P100 S0", "F--"},
        {"ten minutes", {&UiManager::TenMinU}, "U001 T010 B10 C10 A100 P100 S0", "T--"},
        {"unlimited, then ten minutes",
         {&UiManager::UnlimitedU, &UiManager::TenMinU},
         "U001 T010 B10 C10 A100 P100 S0",
         "T--"},
        {"2D", {&UiManager::TenMinU, &UiManager::_2D}, "U001 T010 B11 C10 A001 P001 S0", "TT-"},
        {"3D", {&UiManager::TenMinU, &UiManager::_3D}, "U001 T010 B10 C11 A001 P001 S0", "TF-"},
        {"3D, then 2D",
         {&UiManager::TenMinU, &UiManager::_3D, &UiManager::_2D},
         "U001 T010 B11 C10 A001 P001 S0",
         "TT-"},
        {"the computer",
         {&UiManager::UnlimitedU, &UiManager::_2D, &UiManager::AiMode},
         "U010 T001 B11 C10 A010 P001 S1",
         "FTT"},
        {"two players",
         {&UiManager::UnlimitedU, &UiManager::_2D, &UiManager::PassNPlayU},
         "U010 T001 B11 C10 A001 P010 S1",
         "FTF"},
        {"the computer, then two players",
         {&UiManager::UnlimitedU, &UiManager::_2D, &UiManager::AiMode, &UiManager::PassNPlayU},
         "U010 T001 B11 C10 A001 P010 S1",
         "FTF"},
        // Another board puts the opponents back to not chosen, and keeps the setting and the start button.
        {"the computer, then 3D",
         {&UiManager::UnlimitedU, &UiManager::_2D, &UiManager::AiMode, &UiManager::_3D},
         "U010 T001 B10 C11 A001 P001 S1",
         "FFT"},
        {"an opponent, then the other clock",
         {&UiManager::UnlimitedU, &UiManager::_3D, &UiManager::PassNPlayU, &UiManager::TenMinU},
         "U001 T010 B10 C11 A001 P010 S1",
         "TFF"},
    };
    for (const Case& c : cases) {
        // From either state of the settings, so every write and every setting left alone shows.
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (before ? ", settings true before" : ", settings false before"));
            platform::SceneManager::LoadScene(0);  // the menu afresh, its looks as the scene has them
            Frames(2);
            // Set after the scene has loaded and run two frames, so that nothing the menu does to
            // the settings while opening can replace these starting values.
            Globals::timeControl = before ? TimeControl::TenMinutes() : TimeControl::Untimed();
            Globals::_2DMode = Globals::AiMode = before;
            // Calls the handlers directly instead of tapping, which keeps the buttons' wiring out
            // of this test; the next test covers that. The inner brackets are required because a
            // call binds tighter than .*.
            for (Handler handler : c.handlers) (Ui().*handler)();
            EXPECT_EQ(LooksOf(Ui()), c.looks);
            // The order must match the letters of Case::settings: timed, 2D, computer.
            const bool now[] = {Globals::timeControl.timed(), Globals::_2DMode, Globals::AiMode};
            for (int i = 0; i < 3; ++i) {
                // Why both runs are needed: for "F--" with true before, the expected values are
                // false, true, true, which proves the clock was written and the others kept. With
                // false before all three are false, and a handler that wrote nothing would pass.
                const bool expected = c.settings[static_cast<std::size_t>(i)] == '-'
                                          ? before
                                          : c.settings[static_cast<std::size_t>(i)] == 'T';
                EXPECT_EQ(now[i], expected) << "setting " << i;
            }
        }
    }
}

TEST_F(Menu, TheOptionButtonsAreWiredToTheirHandlersAndLogTheirLines) {
    platform::LogCapture log;
    // The taps name single looks, and which one is on screen depends on the taps before. "10 min
    // not chosen" appears only once the other clock has been taken, so these lines cannot be
    // reordered freely.
    Tap("Unlimited first");
    Tap("10 min not chosen");
    Tap("3D");
    Tap("Computer not chosen");
    EXPECT_EQ(LooksOf(Ui()), "U001 T010 B10 C11 A010 P001 S1");
    EXPECT_TRUE(log.Contains("Unlimited Click"));
    EXPECT_TRUE(log.Contains("10 min Click"));
    EXPECT_TRUE(log.Contains("Ai Mode"));
    // A chosen look takes no tap: the choice stays.
    Tap("10 min chosen");
    EXPECT_EQ(LooksOf(Ui()), "U001 T010 B10 C11 A010 P001 S1");
}

// The arrows beside the timed clock step it through the offered controls and choose it; they
// stop at either end, and "No clock" stays its own option.
TEST_F(Menu, TheClockArrowsStepThroughTheTimeControlsAndChooseTheClock) {
    // The index is that of the digits after T in LooksOf: 0 before any choice, 1 chosen, 2 not
    // chosen. The three looks are separate objects with their own labels, so a step has to reach
    // the one that is shown next.
    auto caption = [this](std::size_t look) {
        return Ui().m_10Min[look]->gameObject().GetComponentInChildren<platform::Label>(true)->text;
    };
    EXPECT_EQ(caption(0), "10+0");
    Tap("clockUp");
    EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(15, 10));
    EXPECT_EQ(caption(1), "15+10");
    EXPECT_EQ(LooksOf(Ui()), "U001 T010 B10 C10 A100 P100 S0") << "the step chose the clock";
    Tap("clockUp");
    EXPECT_FALSE(Ui().clockUp->interactable) << "30+0 is the slowest";
    EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(30));
    // One tap more than needed. The controls run 30+0, 15+10, 10+0, one between, 3+2, 1+0, so five
    // steps reach the fastest and the sixth must leave it there.
    for (int i = 0; i < 6; i++) Tap("clockDown");
    EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(1));
    EXPECT_FALSE(Ui().clockDown->interactable);
    Tap("clockUp");
    EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(3, 2));
    // Going untimed clears the shared setting but not the position of the arrows: the caption
    // keeps 3+2, and choosing the clock again brings back 3+2, not the 10+0 the menu began with.
    Tap("Unlimited not chosen");
    EXPECT_FALSE(Globals::timeControl.timed());
    EXPECT_EQ(caption(2), "3+2") << "the clock waits as it was left";
    Tap("10 min not chosen");
    EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(3, 2));
}

// A game started from the menu leaves its choices behind: the next menu, in this run or the
// next, shows them chosen, opens the player panel with the same names, colour and pictures,
// and starts the same game with one tap on "Quick game".
TEST_F(Menu, TheMenuRemembersTheLastGameAndStartsItAgainInOneTap) {
    EXPECT_FALSE(Shown("QuickGame")) << "no game yet";
    // Timed, 3D, two players, so the game scene is Human3D. The two steps down that follow go from
    // 10+0 to 3+2, a control that differs from the default and so shows that it was remembered.
    Choose(true, false, false);
    Tap("clockDown");
    Tap("clockDown");
    Tap("StartBtn");
    Field(1).SetText("Ann");
    Field(2).SetText("Bob");
    // Black and the "male" picture both differ from what the panel opens with for player 1 (white,
    // "female"), so the later checks cannot pass on defaults.
    Tap("p1black");
    Tap("p1Profile");
    Tap("StartGame");
    Frames(1);
    ASSERT_EQ(SceneName(), "Human3D");

    // The first pass keeps the preferences held in memory. The second reloads them as well, so the
    // choices have to come from what was stored.
    for (const bool nextRun : {false, true}) {
        SCOPED_TRACE(nextRun ? "the next run" : "back in the menu");
        // Clears the settings before the menu loads. Without it the values left by the game just
        // started would satisfy the checks even if the menu remembered nothing.
        menu_testing::ResetGlobals();
        if (nextRun) platform::Preferences::Reload();
        platform::SceneManager::LoadScene(0);
        Frames(2);
        EXPECT_EQ(LooksOf(Ui()), "U001 T010 B10 C11 A001 P010 S1");
        EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(3, 2));
        ASSERT_TRUE(Shown("QuickGame"));
        Tap("StartBtn");
        EXPECT_EQ(Field(1).text(), "Ann");
        EXPECT_EQ(Field(2).text(), "Bob");
        EXPECT_TRUE(Ui().p1blackPawn[1]->activeSelf());
        EXPECT_EQ(Ui().p1Profile->sprite->name, "male");
        // Leaves the panel first, so that the game below is started from the menu itself by the
        // single tap and not by the panel's own button.
        Tap("backBtn");
        Tap("QuickGame");
        Frames(1);
        EXPECT_EQ(SceneName(), "Human3D");
        EXPECT_EQ(Globals::p1Name, "Ann");
        EXPECT_EQ(Globals::p2Name, "Bob");
        EXPECT_EQ(Globals::p1Color, "black");
        EXPECT_EQ(Globals::p1Profile, "male");
        EXPECT_EQ(Globals::timeControl, TimeControl::Minutes(3, 2));
    }
}

// "Random colours" marks neither colour; each game draws player 1's colour as it starts (here
// from a fixed sequence), and the choice itself is what the menu remembers. A colour tapped
// afterwards takes its place.
TEST_F(Menu, RandomColoursAreDrawnAsEachGameStarts) {
    Choose(false, true, true);
    Tap("StartBtn");
    Tap("random");
    EXPECT_TRUE(Ui().randomColour[1]->activeSelf());
    EXPECT_FALSE(Ui().p1whitePawn[1]->activeSelf());
    EXPECT_FALSE(Ui().p1blackPawn[1]->activeSelf());
    bool first = true;
    // Black comes first because player 1 is white by default, so the draw must replace that. White
    // and then black again show that a draw is made for each game and the last result is not
    // reused.
    for (const bool white : {false, true, false}) {
        SCOPED_TRACE(white ? "white drawn" : "black drawn");
        // Set again in each pass, before the tap that starts the game: LoadScene(0) at the end of
        // a pass brings a new menu, which does not have the function given to the old one.
        Ui().drawsWhite = [white] { return white; };
        Tap(first ? "StartGame" : "QuickGame");  // the first game from the panel, the others in one tap
        first = false;
        Frames(1);
        ASSERT_EQ(SceneName(), "Ai2D");
        EXPECT_EQ(Globals::p1Color, white ? "white" : "black");
        EXPECT_EQ(Globals::p2Color, white ? "black" : "white");
        platform::SceneManager::LoadScene(0);
        Frames(2);
    }
    // No options are chosen here. The start button is up only because the menu restored the last
    // game's choices, and the random mark is restored with them.
    Tap("StartBtn");
    EXPECT_TRUE(Ui().randomColour[1]->activeSelf()) << "remembered";
    Tap("p1white");
    EXPECT_FALSE(Ui().randomColour[1]->activeSelf());
    EXPECT_EQ(Globals::p1Color, "white");
}

TEST_F(Menu, StartOpensThePlayerPanelWithPlayerOneWhiteAndThePicturesShown) {
    Choose(false, true, false);
    Tap("StartBtn");
    ASSERT_TRUE(Ui().selectPlayerPanel->activeSelf());
    EXPECT_EQ(Globals::p1Color, "white");
    EXPECT_EQ(Globals::p2Color, "black");
    EXPECT_EQ(Globals::p1Profile, "female");
    EXPECT_EQ(Globals::p2Profile, "male");
    EXPECT_TRUE(Ui().p1whitePawn[1]->activeSelf());
    EXPECT_FALSE(Ui().p1whitePawn[0]->activeSelf());
    EXPECT_TRUE(Ui().p2blackPawn[1]->activeSelf());
    EXPECT_FALSE(Ui().p2whitePawn[1]->activeSelf());
    EXPECT_EQ(Field(1).text(), "");
    EXPECT_FALSE(Field(1).readOnly);

    // Colours through the marks of either player.
    Tap("p2white");
    // One tap settles both players: the colours are always opposite, so player 2 taking white
    // makes player 1 black and moves the marks on both sides.
    EXPECT_EQ(Globals::p1Color, "black");
    EXPECT_EQ(Globals::p2Color, "white");
    EXPECT_TRUE(Ui().p1blackPawn[1]->activeSelf());
    EXPECT_TRUE(Ui().p2whitePawn[1]->activeSelf());
    EXPECT_FALSE(Ui().p1whitePawn[1]->activeSelf());
    Tap("p1white");
    EXPECT_EQ(Globals::p1Color, "white");
    EXPECT_TRUE(Ui().p2blackPawn[1]->activeSelf());

    // A picture changed, the panel left and opened again: the setting follows what is shown.
    Tap("p1Profile");
    Tap("backBtn");
    EXPECT_FALSE(Ui().selectPlayerPanel->activeSelf());
    Tap("StartBtn");
    EXPECT_EQ(Ui().p1Profile->sprite->name, "male");
    EXPECT_EQ(Globals::p1Profile, "male");
}

TEST_F(Menu, APictureTappedTwiceComesBackAndTheSettingFollows) {
    Choose(false, true, false);
    Tap("StartBtn");
    Tap("p1Profile");
    EXPECT_EQ(Ui().p1Profile->sprite->name, "male");
    EXPECT_EQ(Globals::p1Profile, "male");
    Tap("p1Profile");
    // The picture and the setting have different names for one of the two: sprite "girl" goes with
    // the setting "female", while "male" is "male" in both. Code that compares them has to
    // translate.
    EXPECT_EQ(Ui().p1Profile->sprite->name, "girl");
    EXPECT_EQ(Globals::p1Profile, "female");
    Tap("p2Profile");
    EXPECT_EQ(Ui().p2Profile->sprite->name, "girl");
    EXPECT_EQ(Globals::p2Profile, "female");
}

TEST_F(Menu, AnEmptyNameIsRefusedWithAWarningForThreeSeconds) {
    Choose(false, true, false);
    Tap("StartBtn");
    Field(1).SetText("Ann");
    // Player 2's name is still empty, and one empty name is enough to refuse the start and stay in
    // the menu.
    Tap("StartGame");
    EXPECT_TRUE(Shown("WarningText"));
    EXPECT_EQ(SceneName(), "MenuScene");
    // The times show that a second refusal restarts the three seconds. The second tap comes at 1.5
    // s. At 3.5 s the first warning would be over, yet the text must still be up. At 4.7 s, 3.2 s
    // after the second tap, it must be gone.
    Seconds(1.5f);
    Tap("StartGame");  // again: three seconds from now
    Seconds(2);
    EXPECT_TRUE(Shown("WarningText"));
    Seconds(1.2f);
    EXPECT_FALSE(Shown("WarningText"));
    EXPECT_TRUE(Ui().selectPlayerPanel->activeSelf());

    Field(2).SetText(" ");  // blanks are a name
    Tap("StartGame");
    Frames(1);
    EXPECT_EQ(SceneName(), "Human2D");
    EXPECT_EQ(Globals::p1Name, "Ann");
    EXPECT_EQ(Globals::p2Name, " ");
}

TEST_F(Menu, AgainstTheComputerTheNamesAreFixedAndTheGameStarts) {
    Choose(true, false, true);
    Tap("StartBtn");
    EXPECT_EQ(Field(1).text(), "You");
    EXPECT_EQ(Field(2).text(), "Computer");
    EXPECT_TRUE(Field(1).readOnly);
    EXPECT_TRUE(Field(2).readOnly);
    // The field is tapped and typed into as a player would, since the read-only flag alone would
    // not prove that keys are refused.
    Tap("user1");
    input->TypeText("xyz");
    Frames(1);
    EXPECT_EQ(Field(1).text(), "You");

    platform::LogCapture log;
    Tap("StartGame");
    EXPECT_FALSE(Shown("WarningText"));
    EXPECT_TRUE(log.Contains("Destroy Banner Ad"));
    EXPECT_TRUE(log.Contains("Destroying banner ad."));
    Frames(1);
    EXPECT_EQ(SceneName(), "Ai3D");
    EXPECT_EQ(Globals::p1Name, "You");
    EXPECT_EQ(Globals::p2Name, "Computer");
    EXPECT_EQ(Globals::timeControl, TimeControl::TenMinutes());
}

TEST_F(Menu, AgainstTheComputerItsLevelIsChosenInThePanelAndKept) {
    Choose(false, true, true);
    Tap("StartBtn");
    EXPECT_TRUE(Shown("Level name"));
    EXPECT_FALSE(Shown("user2")) << "the computer's level stands where its name would";
    EXPECT_EQ(Ui().levelText->text, "Standard");
    // From the weakest to the strongest, "Standard" placed by its rating.
    const std::vector<choices::ComputerLevel::Choice> order = choices::ComputerLevel::Choices();
    // Stops the test here if the list is too short, because order[0] to order[2] are read below.
    ASSERT_GE(order.size(), 3u);
    for (std::size_t i = 1; i < order.size(); i++) {
        // Only neighbours that both have a rating above zero are compared. A level without one is
        // skipped, and the rated levels on its two sides are then not compared with each other.
        if (order[i].rating > 0 && order[i - 1].rating > 0) {
            EXPECT_GE(order[i].rating, order[i - 1].rating);
        }
    }
    while (Ui().levelDown->interactable) Tap("levelDown");
    // The loop above ends only because the button is disabled at the weakest level, so this also
    // checks that the end of the list is order[0].
    EXPECT_EQ(Ui().levelText->text, order[0].name);
    Tap("levelUp");
    Tap("levelUp");
    EXPECT_EQ(Ui().levelText->text, order[2].name);
    EXPECT_EQ(choices::ComputerLevel::Current().name, order[2].name);
    Tap("levelDown");
    EXPECT_EQ(choices::ComputerLevel::Current().name, order[1].name);
    // Starts from order[1], so twelve taps reach the top of a list of up to fourteen levels. Spare
    // taps must change nothing. A longer list would need a higher count.
    for (int i = 0; i < 12; i++) Tap("levelUp");
    EXPECT_EQ(Ui().levelText->text, "Grandmaster") << "the steps stop at the strongest level";
    EXPECT_FALSE(Ui().levelUp->interactable);
    Tap("StartGame");
    Frames(1);
    EXPECT_EQ(SceneName(), "Ai2D");
    EXPECT_EQ(Globals::p2Name, "Computer");

    // Back in the menu, the stored level is the one shown; two players have no level row.
    platform::Preferences::Reload();
    platform::SceneManager::LoadScene(0);
    Frames(2);
    Choose(false, true, true);
    Tap("StartBtn");
    EXPECT_EQ(Ui().levelText->text, "Grandmaster");
    Tap("backBtn");
    Tap("Two players not chosen");
    Tap("StartBtn");
    EXPECT_FALSE(Shown("Level name"));
    EXPECT_TRUE(Shown("user2"));
}

TEST_F(Menu, AgainstTheComputerThePanelShowsTheLevelsRatingAndThePlayersRating) {
    // Both values are stored before the panel opens. The five numbers in the history give "5 rated
    // games" and the five bars, and its last one equals the rating shown.
    platform::Preferences::SetString(choices::PlayerRating::ratingKey, "1420 60 0.06");
    platform::Preferences::SetString(choices::PlayerRating::historyKey, "1200 1260 1330 1310 1420");
    Choose(false, true, true);
    Tap("StartBtn");
    ASSERT_TRUE(Shown("Level description"));
    ASSERT_TRUE(Shown("Player rating"));
    EXPECT_EQ(Ui().playerRatingText->text, "Your rating 1420 after 5 rated games");
    int bars = 0;
    for (const auto& bar : Ui().ratingBars) bars += bar->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(bars, 5) << "a bar for each rated game";

    const std::optional<choices::ComputerLevel::Choice> suggested =
        choices::ComputerLevel::Nearest(choices::ComputerLevel::Choices(), 1420);
    // Nearest may find no level, and the lines below dereference the result, so the test must stop
    // here if it is empty.
    ASSERT_TRUE(suggested.has_value());
    // Away from the suggested level the panel names it; on it, it says so.
    if (choices::ComputerLevel::Current().name == suggested->name) Tap("levelUp");
    EXPECT_EQ(Ui().levelSuggestion->text, "Suggested for your rating: " + suggested->name);
    while (Ui().levelDown->interactable) Tap("levelDown");
    while (choices::ComputerLevel::Current().name != suggested->name) Tap("levelUp");
    // The loops above go down to the weakest level and then up by name. They end because the
    // suggested level was taken from the same list the arrows step through. The escapes here and
    // below are a check mark and a middle dot.
    EXPECT_EQ(Ui().levelSuggestion->text, "\u2713 The level suggested for your rating");
    EXPECT_EQ(Ui().levelCaption->text, "Computer \u00B7 rated " + std::to_string(suggested->rating));
    EXPECT_EQ(Ui().levelDescription->text, suggested->description);
    EXPECT_FALSE(suggested->description.empty()) << "every level says how it plays";

    // Two players: no level, no rating.
    Tap("backBtn");
    Tap("Two players not chosen");
    Tap("StartBtn");
    EXPECT_FALSE(Shown("Level description"));
    EXPECT_FALSE(Shown("Player rating"));
}

TEST_F(Menu, EachPairOfBoardAndOpponentLoadsItsScene) {
    // The index follows 1 + 2 for 2D + 1 for the computer: 2D against the computer is 1 + 2 + 1 =
    // 4, 3D with two players is 1. It is the scene's place in the build list, where 0 is the menu,
    // so reordering that list breaks these rows.
    const struct {
        bool twoD, computer;
        int index;
        const char* scene;
    } cases[] = {
        {true, true, 4, "Ai2D"}, {true, false, 3, "Human2D"}, {false, true, 2, "Ai3D"}, {false, false, 1, "Human3D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(UiManager::GameSceneIndex(c.twoD, c.computer), c.index);
        platform::SceneManager::LoadScene(0);
        Frames(2);
        Choose(false, c.twoD, c.computer);
        Tap("StartBtn");
        // The two-player rows need both names, as an empty one would refuse the start.
        Field(1).SetText("A");
        Field(2).SetText("B");
        Tap("StartGame");
        Frames(1);
        EXPECT_EQ(SceneName(), c.scene);
    }
}

TEST_F(Menu, ANameFieldTakesSixteenCharactersAndNoMore) {
    Choose(false, true, false);
    Tap("StartBtn");
    Tap("user1");
    for (char c : std::string("Anastasia-Maria-Kowalska")) {  // key by key
        input->TypeText(std::string(1, c));
        Frames(1);
    }
    // The name typed has 24 characters. The first 16 end with the second hyphen, and the eight of
    // the last word are dropped one by one as they arrive.
    EXPECT_EQ(Field(1).text(), "Anastasia-Maria-");
    EXPECT_EQ(Field(1).characterLimit, PlayerPanel::kNameLength);
    input->TypeText("<");
    Frames(1);
    EXPECT_EQ(Field(1).text(), "Anastasia-Maria-") << "refused, not replaced";
}

TEST_F(Menu, TheSettingsSayHowABrowserKeepsTheGamesAndNothingWhereThePlatformCannotTell) {
    // Reads the label at each call, so the checks see the text as it is then and not a copy from
    // before the storage changed.
    const auto line = [&] { return platform::GameObject::Find("StorageLine")->GetComponent<platform::Label>()->text; };
    Tap("SettingBtn");
    Frames(2);
    EXPECT_EQ(line(), "") << "the desktop keeps its files on its own disk";
    // The values are: the platform can tell, bytes used, bytes allowed, kept for good. 0.25 MB
    // shows as "0.2 MB" and 2048 MB as "2.0 GB". In the second set an allowance of 0 drops the
    // "of" part, and 12.5 MB shows as "12 MB".
    parts.window->storage = {true, 0.25 * 1024 * 1024, 2048.0 * 1024 * 1024, false};
    // The panel stays open, so the line has to pick up the new answer by itself within this time.
    Seconds(1.2f);
    EXPECT_EQ(line(), "Saved in this browser: 0.2 MB of 2.0 GB. The browser may clear it when space runs short.");
    parts.window->storage = {true, 12.5 * 1024 * 1024, 0, true};
    Seconds(1.2f);
    EXPECT_EQ(line(), "Saved in this browser: 12 MB. Kept for good.");
}

TEST_F(Menu, TheSettingsSwitchesChangeTheirLooksAndWhatTheySwitch) {
    Tap("SettingBtn");
    ASSERT_TRUE(Ui().settingPanel->activeSelf());
    EXPECT_TRUE(Ui().musicOn->activeSelf());
    EXPECT_TRUE(Ui().sfxOn->activeSelf());

    platform::LogCapture log;
    Tap("SFXBtn");
    EXPECT_FALSE(Globals::MusicToggle);
    // The flags read the other way round from their names: SFXOn is true while the sfxOff look is
    // shown, and MusicOn below is true while the music is paused. MusicToggle belongs to this
    // effects switch and is false when the effects are off.
    EXPECT_TRUE(Ui().SFXOn);
    EXPECT_TRUE(Ui().sfxOff->activeSelf());
    EXPECT_FALSE(Ui().sfxOn->activeSelf());
    // Compares the whole log, not just a part, so any further line logged on this path makes the
    // test fail.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"SFX", "SFX off"}));
    Tap("SFXBtn");
    EXPECT_TRUE(Globals::MusicToggle);
    EXPECT_TRUE(Ui().sfxOn->activeSelf());
    EXPECT_TRUE(log.Contains("SFX on"));

    Tap("MusicBtn");
    EXPECT_TRUE(Ui().MusicOn);
    EXPECT_TRUE(Ui().musicOff->activeSelf());
    EXPECT_FALSE(BackgroundMusic::backgroundMusic->IsPlaying());
    Tap("SettingClose");
    EXPECT_FALSE(Ui().settingPanel->activeSelf());

    // Back in a fresh menu, the switch shows the music as it is: paused.
    platform::SceneManager::LoadScene(0);
    Frames(2);
    // The music object outlives the scene, so a new menu has to take its switch from whether the
    // music is playing and not from a default.
    EXPECT_TRUE(Ui().MusicOn);
    EXPECT_TRUE(Ui().musicOff->activeSelf());
    EXPECT_FALSE(Ui().musicOn->activeSelf());
}

TEST_F(Menu, TheRulesOpenAtTheirBeginning) {
    Tap("RulesBtn");
    ASSERT_TRUE(Ui().rulesPanel->activeSelf());
    Frames(1);
    platform::ScrollBar& bar = *Ui().rulesScrollBar;
    EXPECT_EQ(bar.value(), 1);
    EXPECT_LT(bar.size, 0.7f) << "the text is longer than its area";
    // Moves away from the top, where 1 is the beginning of the text, so that the second opening
    // has something to put back.
    bar.SetValue(0.2f);
    Tap("RulesClose");
    Tap("RulesBtn");
    EXPECT_EQ(bar.value(), 1);
}

TEST_F(Menu, ADragOnTheRulesScrollsThem) {
    Tap("RulesBtn");
    Frames(1);
    platform::ScrollBar& bar = *Ui().rulesScrollBar;
    platform::GameObject* viewport = platform::GameObject::Find("Viewport");
    ASSERT_NE(viewport, nullptr);
    const auto corners = viewport->GetComponent<platform::RectTransform>()->GetScreenCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the viewport
    // wherever the layout puts it.
    const platform::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    input->MovePointer(middle);
    // Press, move and release each get a frame of their own, so the scroll area sees the button go
    // down at one place and the pointer travel while it is held.
    input->PressButton();
    Frames(1);
    input->MovePointer(middle + platform::Vector2{0, 200});  // the finger pushes the text up
    Frames(1);
    input->ReleaseButton();
    Frames(1);
    EXPECT_LT(bar.value(), 1);
}

TEST_F(Menu, TheLinksOpenTheStoreAndMail) {
    // Called directly, as only the addresses matter. The test window records them in the order of
    // the calls, and the expected list depends on that order.
    Ui().RateUs();
    Ui().LinkHelpEMAIL();
    Ui().ContactUs();
    EXPECT_EQ(parts.window->openedUrls,
              (std::vector<std::string>{"market://details?id=com.quillmate.chess",
                                        "mailto:support@quillmate.example?subject=Help%20:%20Chess",
                                        "mailto:support@quillmate.example?subject=Contact%20Us%20:%20Chess"}));
}

TEST_F(Menu, TheSpinnerTurnsClockwiseWhileTheLoadingPanelIsUp) {
    // One step by hand while the panel is hidden, to show that the angle does not build up before
    // it is needed.
    Ui().FixedUpdate();
    EXPECT_EQ(Ui().rotationEuler.z, 0) << "not while the panel is hidden";
    Ui().loadingPanel->SetActive(true);
    Seconds(1);
    // Half a turn a second, negative being clockwise. The 5 degrees allowed are about 0.03 s of
    // turning, room for a step more or less at the ends.
    EXPECT_NEAR(Ui().rotationEuler.z, -180, 5);
}

TEST_F(Menu, TheDeveloperPageOpensEachToolScene) {
    // The developer page is reached through the settings panel, so that has to be opened first.
    Tap("SettingBtn");
    Tap("Developer");
    ASSERT_TRUE(Shown("DeveloperPanel"));
    Tap("Perft");
    Frames(1);
    EXPECT_EQ(SceneName(), "Perft");
}

TEST_F(Menu, ThePuzzlesButtonOpensThePuzzles) {
    Tap("PuzzlesBtn");
    // The tap only asks for the scene; a frame has to run before its name is read.
    Frames(1);
    EXPECT_EQ(SceneName(), "Puzzles");
}

}  // namespace
