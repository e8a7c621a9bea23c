// The whole way through the game's own build list and services: the menu's choices start a
// flat game, whose HUD shows the names as typed, asks for a banner with its pause panel and
// lets it go on resume; the full-screen ad comes on the way back to the menu after every third
// finished game at most, never within three minutes of the last, with nothing drawn over it; a
// saved game is continued from the menu, a new game over it is asked for first, and a save
// that does not read is said on the menu.
#include "MenuTestScenes.h"
#include "SceneList.h"
#include "game/GameManagerBase.h"
#include "game/GameOverScreen.h"
#include "game/GameUi.h"
#include "game/HudAds.h"
#include "game/keeping/GameArchive.h"
#include "game/keeping/SavedGameFile.h"
#include "notation/LongAlgebraicNotation.h"
#include "platform/ads/house/HouseAdScreen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/ShellServices.h"
#include "view/BoardView.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// Drives the app from the menu into its games and back on the headless backend, tapping objects by
// name and then reading the HUD, the game controller and the files. The fixture starts the app at
// scene 0 before each test body, and time moves on when frames are run, so waits are counted in
// simulated seconds. Choices made on the menu pass through the shared settings to the game scene;
// saved games pass through the scoped data folder. Both outlast a scene load, so the fixture
// resets them around each test, and a test that writes a save has to build the menu again to see
// it.
class MenuToGame : public ::testing::Test {
protected:
    // The settings and preferences are reset and the services installed before the application
    // exists, so the first menu is built from a new run's state. The backend is moved into the
    // application; the rest of parts stays with the fixture. The two seconds at the end are 60
    // frames for the menu to start.
    MenuToGame() {
        menu_testing::ResetGlobals();
        platform::Preferences::Reload();
        shell::InstallShellServices();
        parts = platform::CreateHeadlessBackend(1920, 1080);
        platform::ApplicationSettings settings;
        settings.scenes = quillmate::BuildList();
        settings.simulatedFrameTime = 1.0f / 30;
        application = std::make_unique<platform::Application>(std::move(parts.backend), std::move(settings));
        input = std::make_unique<platform::InputSimulator>(*application);
        application->LoadFirstScene(0);
        Seconds(2);
    }
    // The application goes first, while the services its objects may still use are installed. Then
    // the global pointers are cleared and the settings reset, so nothing of this run reaches the
    // next test.
    ~MenuToGame() override {
        application.reset();
        platform::AdsService::Install(nullptr);
        HudAds::installed = nullptr;
        menu_testing::ResetGlobals();
        platform::Preferences::Reload();
    }

    // Whole frames at 30 a second: 0.5 is 15 frames, and a remaining part of a frame is dropped.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) application->Frame();
    }
    // The failed assertion returns from this helper, not from the test that called it, so the test
    // goes on after a missing button. The point tapped is halfway between two opposite corners.
    void Tap(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }
    bool Shown(const std::string& name) { return platform::GameObject::Find(name) != nullptr; }
    // The menu built again, as at the next start of the app.
    void ReopenMenu() {
        platform::SceneManager::LoadScene(0);
        Seconds(0.5f);
    }
    // A clocked game between two people, four moves in, saved as the app left it.
    static SavedGame SavedFlatGame() {
        SavedGame saved;
        saved.scene = "Human2D";
        GameRecord& record = saved.record;
        record.id = "5a5a5a5a5a5a5a5a";
        record.started = GameRecord::Clock::time_point(std::chrono::seconds(1767225600));
        Board board;
        board.LoadStartPosition();
        // Each text is read against the position before that move, so the board has to make the
        // move before the next one is read.
        for (const char* squares : {"e2e4", "e7e5", "g1f3", "b8c6"}) {
            record.moves.push_back(LongAlgebraicNotation::ToMove(board, squares));
            board.MakeMove(record.moves.back());
        }
        record.timeControl = TimeControl::TenMinutes();
        // One entry for each move, the sides in turn: white has 598 and then 590 seconds left,
        // black 597 and then 588. The clocks below must agree with the last of each: 590 left of
        // 600 is 10 spent, 588 left is 12 spent.
        record.clockAfterMove = {598, 597, 590, 588};
        record.clock(true) = {590, 10};
        record.clock(false) = {588, 12};
        record.seats =
            Seats({"Ann", true, Seat::Picture::Male, false, ""}, {"Bob", false, Seat::Picture::Female, false, ""});
        return saved;
    }
    // Stops short of "StartGame", so the caller decides when to tap it. "10 min first" is the look
    // of a menu with no earlier choice to show, so this works once on fresh preferences. The names
    // differ from the saved game's Ann and Bob, which lets a test tell the two games apart.
    void ChooseAGame() {
        for (const char* option : {"10 min first", "2D", "Two players not chosen"}) Tap(option);
        Tap("StartBtn");
        UiManager::sinstance->user1->SetText("Cy");
        UiManager::sinstance->user2->SetText("Di");
    }
    std::string SceneName() { return platform::SceneManager::GetActiveScene().name(); }

    // Declared first, so the folder is there before the constructor reads a preference and is
    // still there when the destructor reloads them.
    testing_support::ScopedDataFolder dataFolder;
    platform::HeadlessParts parts;
    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::InputSimulator> input;
};

TEST_F(MenuToGame, AGameStartedFromTheMenuPausesWithABannerAndTheFirstLeavesWithoutAFullScreenAd) {
    Tap("Unlimited first");
    Tap("2D");
    Tap("Two players not chosen");
    Tap("StartBtn");
    UiManager::sinstance->user1->SetText("<color=red>Ann");
    UiManager::sinstance->user2->SetText("<b>Bob</b>");
    Tap("StartGame");
    Seconds(1);
    ASSERT_EQ(SceneName(), "Human2D");

    // Names as typed, never read as markup.
    GameUi& hud = *GameUi::instance;
    EXPECT_EQ(hud.p1Name->text, "<color=red>Ann");
    // One glyph for each typed character: 14 here, where text read as markup would lay out just
    // the 3 of "Ann".
    EXPECT_EQ(hud.p1Name->Layout().glyphs.size(), std::string("<color=red>Ann").size());
    EXPECT_EQ(hud.p2Name->Layout().glyphs.size(), std::string("<b>Bob</b>").size());
    // Fills the game-over panel directly from the game's seats, so its label can be checked
    // without playing to an end.
    GameOverScreen::instance->Winnerupdate(platform::GameObject::FindObjectOfType<GameManagerBase>()->seats, false);
    EXPECT_EQ(GameOverScreen::instance->username[1]->text, "<b>Bob</b>");
    EXPECT_EQ(GameOverScreen::instance->username[1]->Layout().glyphs.size(), std::string("<b>Bob</b>").size());

    EXPECT_FALSE(Shown("Banner")) << "no banner over the board in play";
    Tap("Pause");
    // Time for the banner to load once the panel has asked for it. After "Resume" no such wait is
    // given: the banner has to be gone at once.
    Seconds(1.5f);
    EXPECT_TRUE(Shown("Banner"));
    Tap("Resume");
    EXPECT_FALSE(Shown("Banner"));

    Tap("Pause");
    Tap("Back to menu");
    Seconds(0.2f);
    EXPECT_EQ(SceneName(), "MenuScene");
    EXPECT_EQ(platform::GameObject::FindObjectOfType<platform::HouseAdScreen>(), nullptr)
        << "no full-screen ad after the first game of a run";
}

// Games played to their end by taps, each left by the game-over panel's "Menu".
TEST_F(MenuToGame, TheFullScreenAdComesAfterEveryThirdFinishedGameAtMostAndNotWithinThreeMinutes) {
    const auto adOnScreen = [] { return platform::GameObject::FindObjectOfType<platform::HouseAdScreen>(); };
    const auto playToTheEndAndLeave = [&] {
        // Tapped if shown: from the second game on the menu shows the last choices as chosen, and
        // these names are no longer on the screen.
        if (Shown("Unlimited first")) Tap("Unlimited first");
        if (Shown("2D")) Tap("2D");
        if (Shown("Two players not chosen")) Tap("Two players not chosen");
        Tap("StartBtn");
        UiManager::sinstance->user1->SetText("Ann");
        UiManager::sinstance->user2->SetText("Bob");
        Tap("StartGame");
        Seconds(1);
        const BoardView& view = *platform::GameObject::FindObjectOfType<GameManagerBase>()->boardUI;
        // Turns a square's name into a screen point through the board view and the camera: "f2" is
        // file 5, rank 1. The view belongs to this game's scene, so it is looked up again for each
        // game.
        const auto square = [&view](const std::string& name) {
            const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(
                view.PositionFromCoord(Coord(name[0] - 'a', name[1] - '1'), 0));
            return platform::Vector2{at.x, at.y};
        };
        // Fool's mate, the shortest game that ends in checkmate: four moves, each tapped as its
        // start square and then its target.
        for (const std::string move : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
            input->Tap(square(move.substr(0, 2)));
            input->Tap(square(move.substr(2, 2)));
            Seconds(0.3f);
        }
        Seconds(3.2f);
        // Captures from here to the end of the lambda, so the check covers the way back to the
        // menu and its first second, not the game before.
        platform::LogCapture log;
        Tap("Menu");
        Seconds(1);
        EXPECT_EQ(SceneName(), "MenuScene");
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    };
    // Needs an ad on the screen, since the pointer is used unchecked; the wait comes before the
    // tap on its close button.
    const auto closeTheAd = [&] {
        Seconds(3.2f);
        const auto corners = adOnScreen()->closeButton->GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
        Seconds(0.5f);
    };
    for (int game = 1; game <= 2; ++game) {
        playToTheEndAndLeave();
        EXPECT_EQ(adOnScreen(), nullptr) << "game " << game;
    }
    playToTheEndAndLeave();
    ASSERT_NE(adOnScreen(), nullptr) << "the third finished game";
    // The menu's banner, loaded after the ad came up, is drawn under it.
    Seconds(1);
    const platform::GameObject* banner = platform::GameObject::Find("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_LT(banner->transform().GetSiblingIndex(), adOnScreen()->transform().GetSiblingIndex());
    closeTheAd();

    // Three more finished games, so by count alone the sixth would bring an ad. The waits in each
    // add up to about 6.4 seconds, far short of three minutes, so the time is what holds it back.
    for (int game = 4; game <= 6; ++game) {
        playToTheEndAndLeave();
        EXPECT_EQ(adOnScreen(), nullptr) << "game " << game << ": within three minutes of the last ad";
    }
    // With the time over, the seventh game brings the ad at once: the count runs on past three and
    // does not wait for the ninth.
    Seconds(180);
    playToTheEndAndLeave();
    EXPECT_NE(adOnScreen(), nullptr) << "four games and three minutes since the last";
}

// Every board and opponent, with a clock, a colour and a picture chosen in the menu, starts
// its game scene showing those choices.
TEST_F(MenuToGame, EveryChoiceOfTheMenuReachesItsGame) {
    struct Case {
        const char* board;
        const char* opponent;
        bool tenMinutes;
        bool playerOneBlack;
        bool playerOneMale;
        const char* scene;
    };
    // Ai3D comes twice in a row with the clock, the colour and the picture all reversed, so a
    // choice left over from the case before would show. All cases share one run of the app.
    const Case cases[] = {
        {"2D", "Two players", false, false, false, "Human2D"}, {"2D", "Computer", true, true, true, "Ai2D"},
        {"3D", "Two players", true, true, false, "Human3D"},   {"3D", "Computer", false, false, true, "Ai3D"},
        {"3D", "Computer", true, true, false, "Ai3D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + c.opponent + (c.tenMinutes ? ", ten minutes" : "") +
                     (c.playerOneBlack ? ", black" : "") + (c.playerOneMale ? ", male" : ""));
        ASSERT_EQ(SceneName(), "MenuScene");
        // The menu shows the last game's choices: each is made again whatever look it shows.
        auto choose = [&](const std::string& option) {
            // The bare name comes last, for buttons that have no separate looks. The first look
            // found is tapped and the search ends.
            for (const std::string& look : {option + " first", option + " not chosen", option + " chosen", option}) {
                if (Shown(look)) return Tap(look);
            }
            ADD_FAILURE() << option << " is not on the screen";
        };
        choose(c.tenMinutes ? "10 min" : "Unlimited");
        choose(c.board);
        choose(c.opponent);
        Tap("StartBtn");
        Tap(c.playerOneBlack ? "p2white" : "p1white");
        const std::string picture = c.playerOneMale ? "male" : "girl";
        // The tap switches between two pictures, and the last case's may still be set, so it is
        // made only when the wrong one shows.
        if (UiManager::sinstance->p1Profile->sprite->name != picture) Tap("p1Profile");
        if (std::string(c.opponent) == "Two players") {
            UiManager::sinstance->user1->SetText("Ann");
            UiManager::sinstance->user2->SetText("Bob");
        }
        Tap("StartGame");
        // The game before may hold a move of the computer's by now, so it was kept: the menu asks
        // before a new game puts it away.
        if (Shown("StartNewGame")) Tap("StartNewGame");
        Seconds(1);
        ASSERT_EQ(SceneName(), c.scene);

        const GameUi& hud = *GameUi::instance;
        EXPECT_EQ(hud.p1Timer->activeSelf(), c.tenMinutes) << "the clocks";
        // The HUD has a separate black pawn for games with and without clocks, so the one to check
        // depends on the case.
        const auto& blackIcon = c.tenMinutes ? hud.p1BlackPawn : hud.p1BlackPawnU;
        EXPECT_EQ(blackIcon->activeSelf(), c.playerOneBlack) << "player 1's colour";
        EXPECT_EQ(hud.p1Profile->sprite, c.playerOneMale ? hud.male : hud.female) << "player 1's picture";
        const GameManagerBase& game = *platform::GameObject::FindObjectOfType<GameManagerBase>();
        const bool computer = std::string(c.opponent) == "Computer";
        // Player 1's side follows the colour: in the second case player 1 is black, so black must
        // be the human and white the computer.
        const auto you = c.playerOneBlack ? game.blackPlayerType : game.whitePlayerType;
        const auto other = c.playerOneBlack ? game.whitePlayerType : game.blackPlayerType;
        EXPECT_EQ(you, GameManagerBase::PlayerType::Human);
        EXPECT_EQ(other, computer ? GameManagerBase::PlayerType::AI : GameManagerBase::PlayerType::Human);

        // And back, for the next choices.
        Tap("Pause");
        Tap("Back to menu");
        Seconds(0.2f);
        // An ad left up would cover the menu the next case has to tap.
        if (auto* ad = platform::GameObject::FindObjectOfType<platform::HouseAdScreen>()) {
            Seconds(3.2f);
            const auto corners = ad->closeButton->GetComponent<platform::RectTransform>()->GetScreenCorners();
            input->Tap((corners[0] + corners[2]) * 0.5f);
            Seconds(0.5f);
        }
    }
}

TEST_F(MenuToGame, ASavedGameIsContinuedFromTheMenuWhereItWas) {
    EXPECT_FALSE(Shown("ContinueCard")) << "nothing saved";
    const SavedGame saved = SavedFlatGame();
    SavedGameFile::Write(saved);
    ReopenMenu();
    ASSERT_TRUE(Shown("ContinueCard"));
    EXPECT_FALSE(Shown("Showcase")) << "the saved game takes the board's place";
    EXPECT_EQ(platform::GameObject::Find("Opponent")->GetComponent<platform::Label>()->text, "Ann against Bob");
    Tap("ContinueBtn");
    Seconds(1);
    ASSERT_EQ(SceneName(), "Human2D");
    const GameManagerBase& game = *platform::GameObject::FindObjectOfType<GameManagerBase>();
    const GameRecord now = game.Record();
    EXPECT_EQ(now.id, saved.record.id);
    EXPECT_EQ(now.moves, saved.record.moves);
    // Four moves in it is white's turn: the 10 seconds saved and one second played make 11, with
    // room for about one frame of 0.033.
    EXPECT_NEAR(now.clock(true).spent, 11, 0.05) << "white's clock ran on for the second since";
    EXPECT_EQ(GameUi::instance->p1Name->text, "Ann");
    EXPECT_TRUE(GameArchive::Names().empty());
}

TEST_F(MenuToGame, ANewGameWhileOneIsSavedIsAskedForFirst) {
    SavedGameFile::Write(SavedFlatGame());
    ReopenMenu();
    ChooseAGame();
    Tap("StartGame");
    Seconds(0.2f);
    EXPECT_TRUE(Shown("NewGameQuestion"));
    Tap("KeepGame");
    Seconds(0.2f);
    EXPECT_FALSE(Shown("NewGameQuestion"));
    EXPECT_EQ(SceneName(), "MenuScene");
    // The choices and names outlast the refused question, so they are not made again.
    Tap("StartGame");
    Tap("StartNewGame");
    Seconds(1);
    ASSERT_EQ(SceneName(), "Human2D");
    EXPECT_EQ(GameUi::instance->p1Name->text, "Cy");
    EXPECT_FALSE(SavedGameFile::Exists()) << "the new game has no move yet";
    const std::vector<std::string> archived = GameArchive::Names();
    // Stops the test here if the archive is empty, since the next line reads its first entry.
    ASSERT_EQ(archived.size(), 1u) << "the saved game, put away unfinished";
    EXPECT_NE(GameArchive::Read(archived[0]).find("[Termination \"unterminated\"]"), std::string::npos);
}

TEST_F(MenuToGame, ASaveThatDoesNotReadIsSaidOnTheMenuAndKeptAside) {
    const std::string text = SavedFlatGame().ToText();
    // Half of a real save, so the text breaks off midway. The stream is a temporary: it is closed
    // at the end of this statement, before the menu reads the file.
    std::ofstream(SavedGameFile::Path(), std::ios::binary) << text.substr(0, text.size() / 2);
    ReopenMenu();
    EXPECT_FALSE(Shown("ContinueCard"));
    ASSERT_TRUE(Shown("SavedGameProblem"));
    EXPECT_NE(platform::GameObject::Find("SavedGameProblem")
                  ->GetComponent<platform::Label>()
                  ->text.find("saved-game.json.bad"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path / "saved-game.json.bad"));
    ChooseAGame();
    Tap("StartGame");
    Seconds(1);
    EXPECT_EQ(SceneName(), "Human2D") << "nothing to ask about";
}

}  // namespace
