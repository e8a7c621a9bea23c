// The HUD in a game: the ten-minute clocks counting for the side to move, turning red and
// running out (a win on time, or a draw against a lone king), pause and resume, the turn
// highlight, and a restart that keeps the menu's choices.
#include "FlatGame.h"
#include "core/Piece.h"
#include "game/GameMoveList.h"
#include "game/GameOverScreen.h"
#include "game/TrayBacking.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "view/Board2DLayout.h"

namespace game_testing {
namespace {

// Plays whole games on the headless platform and reads back what the player would see. A test
// starts a game with its choices, plays moves, lets frames or seconds pass, and then compares
// labels, panels, clocks and screen rectangles. The order matters: input, a resize or a scene
// change shows its effect after frames have run, so these come before the reading. Times are
// compared with a small tolerance where frames add up, and low clocks are set through a changed
// game record instead of being waited for.
class Hud : public FlatGame {
protected:
    // Choices not set here keep their defaults, and the caller gets its own copy to change
    // further, as the tests with a computer player or long names do.
    GameChoices TenMinutes(const std::string& fen = "") {
        GameChoices choices;
        choices.clock = TimeControl::TenMinutes();
        choices.fen = fen;
        return choices;
    }
    // The game goes on from where it stands, with `seconds` left on white's or black's clock.
    void SetTimeLeft(bool white, double seconds) {
        // A local copy: changing its clock does nothing to the game until Resume takes the record
        // back. The moves and the other clock go back as they were recorded.
        GameRecord record = game().Record();
        record.clock(white).remaining = seconds;
        game().Resume(record);
    }
};

TEST_F(Hud, TheClockOfTheSideToMoveCountsAndTheOtherWaits) {
    Start(TenMinutes());
    EXPECT_EQ(clocks().turn(), std::optional<bool>(true));
    // Just over three seconds, so that the count is past the whole second. 600 - 3.01 leaves
    // 596.99, shown cut down as 09:56 and not rounded to 09:57, while the time spent shows 00:03.
    Seconds(3.01f);
    EXPECT_EQ(hud().p1TimerR->text, "09:56");
    EXPECT_EQ(hud().p1TimerS->text, "00:03");
    EXPECT_EQ(hud().p2TimerS->text, "00:00");
    EXPECT_NEAR(clocks().side(false).remaining, 600, 1e-3);
    EXPECT_TRUE(Shown(hud().p1TurnMark));
    EXPECT_FALSE(Shown(hud().p2TurnMark));
    // Both times left show, the waiting one dimmed.
    EXPECT_TRUE(Shown(&hud().p2TimerR->gameObject()));
    EXPECT_EQ(hud().p2TimerR->text, "10:00");
    EXPECT_EQ(hud().p2TimerR->color, platform::Color::FromBytes(255, 255, 255, 100));
    EXPECT_EQ(hud().p1TimerR->color, platform::Color::White());

    Play("e2e4");
    EXPECT_EQ(clocks().turn(), std::optional<bool>(false));
    // Both clocks are read after the move, so the time that playing it took does not enter the
    // differences below.
    const double whiteLeft = clocks().side(true).remaining;
    const double blackLeft = clocks().side(false).remaining;
    Seconds(2);
    EXPECT_NEAR(clocks().side(true).remaining, whiteLeft, 1e-3) << "white's clock stops after its move";
    EXPECT_NEAR(clocks().side(false).remaining, blackLeft - 2, 0.05);
    EXPECT_TRUE(Shown(hud().p2TurnMark));
    EXPECT_EQ(hud().p1Name->color, platform::Color::FromBytes(255, 255, 255, 100));
    EXPECT_TRUE(Shown(&hud().p1TimerR->gameObject())) << "white's time left still shows";
    // White had about 596.99 seconds left before the move, so the label stays at 09:56 as long as
    // playing it took less than the remaining 0.99 second.
    EXPECT_EQ(hud().p1TimerR->text, "09:56");
    EXPECT_EQ(hud().p1TimerR->color, platform::Color::FromBytes(255, 255, 255, 100));
    EXPECT_EQ(hud().p2TimerR->color, platform::Color::White());
}

TEST_F(Hud, AClockTurnsRedBelowTenSecondsAndRunningOutLosesOnTime) {
    Start(TenMinutes());
    SetTimeLeft(true, 10.5);
    // 10.5 - 0.4 leaves 10.1, still white; the next 0.2 brings it to 9.9 and the colour changes.
    // The two steps fall on either side of ten.
    Seconds(0.4f);
    EXPECT_EQ(hud().p1TimerR->color, platform::Color::White());
    Seconds(0.2f);
    EXPECT_EQ(hud().p1TimerR->color, platform::Color::Red());
    EXPECT_FALSE(Shown(hud().gameOverPanel));

    // About 9.9 seconds were left, so ten more carry the clock past zero; the label below has to
    // stop at 00:00.0 and not go negative.
    Seconds(10);
    EXPECT_EQ(game().gameResult, Result::WhiteOutOfTime);
    EXPECT_EQ(ResultLine(), "Time out<color=#787878> <size=33>\n(Black wins on time)");
    EXPECT_TRUE(Shown(hud().gameOverPanel)) << "a time-out shows the game-over panel at once";
    EXPECT_EQ(GameOverScreen::instance->title->text, "Boris wins!");
    EXPECT_TRUE(Shown(GameOverScreen::instance->crown[1]));
    EXPECT_EQ(hud().p1TimerR->text, "00:00<size=36>.0</size>");
    EXPECT_EQ(game().playerToMove(), nullptr) << "no player moves after a time-out";
    // Once the game has ended, the winner's clock stands still as well, although white never
    // completed its move.
    const double blackLeft = clocks().side(false).remaining;
    Seconds(1);
    EXPECT_NEAR(clocks().side(false).remaining, blackLeft, 1e-3);
}

// In its last ten seconds a clock shows the tenths (in smaller type), and a person hears one
// soft warning as theirs gets there; the computer's clock gives none.
TEST_F(Hud, TheLastTenSecondsShowTenthsAndWarnThePlayerOnce) {
    Start(TenMinutes());
    SetTimeLeft(true, 10.3);
    // 10.3 - 0.2 leaves 10.1, shown as plain 00:10 without tenths and without a warning. The next
    // 0.2 crosses ten to 9.9, where both begin.
    Seconds(0.2f);
    EXPECT_EQ(hud().p1TimerR->text, "00:10");
    EXPECT_EQ(Heard("low-time"), 0);
    Seconds(0.2f);
    EXPECT_EQ(hud().p1TimerR->text, "00:09<size=36>.9</size>");
    EXPECT_EQ(Heard("low-time"), 1);
    // 9.9 - 3.1 leaves 6.8. The clock is still below ten, so a warning tied to the level instead
    // of the crossing would sound again here.
    Seconds(3.1f);
    EXPECT_EQ(hud().p1TimerR->text, "00:06<size=36>.8</size>");
    EXPECT_EQ(Heard("low-time"), 1) << "the warning comes once";
    Play("e2e4");
    // rfind from position 0 tests for a prefix. The tenth itself is left open, because playing the
    // move uses some of white's time.
    EXPECT_EQ(hud().p1TimerR->text.rfind("00:06<size=36>.", 0), 0u) << "the waiting clock keeps its tenths";

    GameChoices computer = TenMinutes();
    computer.computer = true;
    Start(computer);
    // Held before white moves, so that the computer's turn lasts while its clock runs from 10.2 to
    // about 9.7. It is released again at the end of the test.
    testing_support::HoldComputer(*game().aiSettings);
    Play("e2e4");
    SetTimeLeft(false, 10.2);
    Seconds(0.5f);
    EXPECT_LT(clocks().side(false).remaining, 10);
    // The first game in this test did give a warning, so 0 here also relies on the count beginning
    // anew with the second Start.
    EXPECT_EQ(Heard("low-time"), 0) << "the computer's clock is its own business";
    testing_support::ReleaseComputer(*game().aiSettings);
}

TEST_F(Hud, RunningOutAgainstALoneKingIsADraw) {
    // White has a pawn and black a bare king. White is the one running out, and black could not
    // mate, so black gets no win and neither crown shows.
    Start(TenMinutes("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"));
    SetTimeLeft(true, 0.5);
    Seconds(1);
    EXPECT_EQ(game().gameResult, Result::TimeOutAgainstLoneKing);
    EXPECT_EQ(ResultLine(), "Draw<color=#787878> <size=33>\n(Time out against a lone king)");
    EXPECT_EQ(GameOverScreen::instance->title->text, "Draw");
    EXPECT_FALSE(Shown(GameOverScreen::instance->crown[0]));
    EXPECT_FALSE(Shown(GameOverScreen::instance->crown[1]));
}

TEST_F(Hud, PauseFreezesTheRunningClockAndResumeGoesOnFromThere) {
    Start(TenMinutes());
    Seconds(1);
    hud().pauseButton();
    EXPECT_TRUE(Shown(hud().pausePanel));
    // Read after the pause has begun; the two seconds that follow must leave it unchanged.
    const double frozen = clocks().side(true).remaining;
    Seconds(2);
    EXPECT_NEAR(clocks().side(true).remaining, frozen, 1e-3);
    hud().ResumeBtn();
    EXPECT_FALSE(Shown(hud().pausePanel));
    Seconds(1);
    // Three seconds have passed since the reading, but just the one after resuming counts. Time
    // caught up from the pause would give frozen - 3.
    EXPECT_NEAR(clocks().side(true).remaining, frozen - 1, 0.05);
}

TEST_F(Hud, AnAppInTheBackgroundStopsBothClocksUntilItIsBackAndLeavesAnOpenPauseAsItIs) {
    Start(TenMinutes());
    Seconds(1);
    const double white = clocks().side(true).remaining;
    t->parts.window->inBackground = true;
    Seconds(2);
    EXPECT_NEAR(clocks().side(true).remaining, white, 1e-3);
    // Black has not been on move yet, so its clock still holds the full ten minutes.
    EXPECT_NEAR(clocks().side(false).remaining, 600, 1e-3);
    t->parts.window->inBackground = false;
    Seconds(1);
    // One second is gone and not three: the time in the background is not charged when the app
    // returns.
    EXPECT_NEAR(clocks().side(true).remaining, white - 1, 0.05);
    // Paused by the player, then away and back: still paused.
    hud().pauseButton();
    t->parts.window->inBackground = true;
    // Frames run in both states, so the game sees the app leave and come back. Coming back must
    // not undo the pause the player chose.
    Frames(2);
    t->parts.window->inBackground = false;
    Frames(2);
    const double paused = clocks().side(true).remaining;
    Seconds(1);
    EXPECT_NEAR(clocks().side(true).remaining, paused, 1e-3);
}

TEST_F(Hud, EscapeOrBackPausesAGameInPlayAndResumesItFromThePausePanel) {
    Start(TenMinutes());
    t->input->Stroke(platform::KeyCode::Escape);
    // The key stroke is taken up when a frame runs, so the panel is looked at after one.
    Frames(1);
    EXPECT_TRUE(Shown(hud().pausePanel));
    EXPECT_FALSE(clocks().running());
    t->input->Stroke(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(Shown(hud().pausePanel)) << "a second Back goes back to the game";
    EXPECT_TRUE(clocks().running());
    // A move going through shows that the board takes input again, not merely that the panel has
    // closed.
    Play("e2e4");
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
}

TEST_F(Hud, PausingWithoutAClockStartsNone) {
    Start();
    hud().pauseButton();
    hud().ResumeBtn();
    // Resuming must not set a clock going in a game that began without one. In place of the timer,
    // each card shows a pawn of its player's colour.
    Seconds(1);
    EXPECT_FALSE(clocks().running());
    EXPECT_FALSE(Shown(hud().p1Timer));
    EXPECT_TRUE(Shown(hud().p1PawnUnlimited));
    EXPECT_TRUE(Shown(hud().p1WhitePawnU));
    EXPECT_FALSE(Shown(hud().p1BlackPawnU));
    EXPECT_TRUE(Shown(hud().p2BlackPawnU));
}

TEST_F(Hud, ATakeBackGivesTheOtherPlayerBackTheTimeOfTheCancelledTurn) {
    Start(TenMinutes());
    Play("e2e4");
    Seconds(2);  // black thinks for two seconds, then white takes the move back
    hud().undoBtn->onClick.Invoke();
    // Long enough to outlast the second of waiting after a take-back. Black's clock has run about
    // three seconds by then, two of thinking and one of waiting, and reading 600 again shows that
    // both are returned.
    Seconds(1.1f);
    EXPECT_EQ(clocks().turn(), std::optional<bool>(true));
    EXPECT_NEAR(clocks().side(false).remaining, 600, 0.05)
        << "black's time, and the second of the wait, are given back";
    EXPECT_NEAR(clocks().side(false).spent, 0, 0.05);
    EXPECT_EQ(clocks().turnTime(false), 0);
}

TEST_F(Hud, RestartStartsAFreshGameWithTheSameChoices) {
    Start(TenMinutes());
    Play("e2e4");
    Seconds(1);
    hud().Restart();
    // The restart loads the scene afresh, so the game and HUD are read after these frames. The
    // choices come through in Globals, while the moves and the take-back mark are gone.
    Frames(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Human2D");
    EXPECT_EQ(game().moves.size(), 0u);
    EXPECT_EQ(PieceOn("e2"), Piece::Pawn | Piece::White);
    EXPECT_EQ(Globals::timeControl, TimeControl::TenMinutes());
    EXPECT_EQ(Globals::p1Name, "Anna");
    EXPECT_EQ(Globals::p1Color, "white");
    EXPECT_FALSE(game().takenBackThisTurn());
    EXPECT_EQ(hud().p1Name->text, "Anna");
    EXPECT_EQ(hud().p1TimerR->text, "10:00");
    EXPECT_TRUE(clocks().running());
}

TEST_F(Hud, TurningTheScreenPlacesTheCardsBesideOrAboveAndBelowTheBoard) {
    Start(TenMinutes());
    auto card = [&](int player) {
        const auto& mark = player == 1 ? hud().p1TurnMark : hud().p2TurnMark;
        // The turn mark sits directly in its card, so the mark's parent gives the card's
        // rectangle. Moving the mark to another parent would make this measure the wrong thing.
        const auto corners =
            mark->transform().parent()->gameObject().GetComponent<platform::RectTransform>()->GetScreenCorners();
        // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards, so yMax
        // is a card's top edge.
        return platform::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    };
    const platform::Vector2 a1 = ScreenPoint("a1"), h8 = ScreenPoint("h8");
    // Landscape: player 2 left of the board at the top, player 1 right of it at the bottom.
    EXPECT_LT(card(2).xMax(), a1.x);
    EXPECT_GT(card(1).x, h8.x);
    EXPECT_GT(card(2).yMax(), card(1).yMax());

    t->parts.window->Resize(540, 960);
    Frames(2);
    const platform::Vector2 lowest = ScreenPoint("a1"), highest = ScreenPoint("h8");
    EXPECT_GT(card(2).y, highest.y) << "player 2 above the board";
    EXPECT_LT(card(1).yMax(), lowest.y) << "player 1 below it";
    // 140 * 0.5 - 1 asks for at least 69 pixels of height on the 540-pixel-wide screen.
    EXPECT_GE(card(1).height, 140 * 0.5f - 1) << "the portrait canvas keeps the card readable";
}

// The cards, trays and buttons stand clear of the board's frame on every screen from 4:3 to
// 21:9, held either way, with the clock's taller cards too.
TEST_F(Hud, TheCardsStandClearOfTheBoardsFrameOnEveryScreenShape) {
    // Each ratio appears both ways round, though 16:9 uses two sizes: 1280x720 lying and 540x960
    // standing.
    const std::pair<int, int> shapes[] = {{1024, 768}, {1024, 720}, {1280, 720}, {2400, 1080}, {2520, 1080},
                                          {768, 1024}, {720, 1024}, {540, 960},  {1080, 2400}, {1080, 2520}};
    for (const bool clock : {false, true}) {
        Start(clock ? TenMinutes() : GameChoices{});
        Seconds(2.1f);  // the first mover's line has gone
        for (const auto& [width, height] : shapes) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (clock ? ", clock" : ""));
            t->parts.window->Resize(width, height);
            Frames(2);
            const platform::Vector2 a1 = ScreenPoint("a1"), h8 = ScreenPoint("h8");
            // The points are the centres of the corner squares, and from a to h there are seven
            // steps, not eight. If the centres were 560 pixels apart, a square would be 80.
            const float square = std::abs(h8.x - a1.x) / 7;
            const float framed = Board2DLayout{}.FramedSize() * square / 2;  // from the middle to the frame's edge
            const platform::Vector2 middle = (a1 + h8) * 0.5f;
            const platform::Transform& canvas = hud().transform();
            // Goes through the canvas's direct children, so a new card or button placed there is
            // checked without being named. Parts nested deeper are not measured on their own.
            for (std::size_t i = 0; i < canvas.childCount(); ++i) {
                const platform::GameObject& part = canvas.GetChild(i).gameObject();
                // A hidden part covers nothing, and its rectangle may lie across the board.
                if (!part.activeInHierarchy()) continue;
                SCOPED_TRACE(part.name);
                const auto corners = part.GetComponent<platform::RectTransform>()->GetScreenCorners();
                const platform::Vector2 low = corners[0], high = corners[2];
                constexpr float slack = 1;
                // A part is clear if it lies wholly to one side of the frame: left, right, below
                // or above. One of the four is enough. With the middle at 640 and half the frame
                // 350, a part on the left has to end by 290, or 291 with the slack.
                EXPECT_TRUE(high.x <= middle.x - framed + slack || low.x >= middle.x + framed - slack ||
                            high.y <= middle.y - framed + slack || low.y >= middle.y + framed - slack)
                    << "clear of the frame (" << low.x << "," << low.y << " to " << high.x << "," << high.y
                    << "; the frame from " << middle.x - framed << "," << middle.y - framed << " to "
                    << middle.x + framed << "," << middle.y + framed << ")";
                EXPECT_TRUE(low.x >= -slack && low.y >= -slack && high.x <= width + slack && high.y <= height + slack)
                    << "on the screen";
            }
        }
    }
}

// Sixteen letters, of the widest, fit every box a name is shown in: the cards, the first
// mover's line, the banner, and the game-over panel, where neither runs into the other.
TEST_F(Hud, LongNamesFitEveryBoxTheyAreShownIn) {
    // Compares the width of the text as laid out with the width of its box, allowing half a unit
    // for rounding.
    const auto within = [](const platform::Label& label) {
        const platform::TextLayout& layout = label.Layout();
        return layout.size.x <= label.GetComponent<platform::RectTransform>()->rect().width + 0.5f;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameChoices names = TenMinutes();
        names.p1Name = "WWWWWWWWWWWWWWWW";
        names.p2Name = "Wilhelmina Maxim";
        Start(names);
        t->parts.window->Resize(width, height);
        Frames(2);
        EXPECT_TRUE(within(*hud().p1Name));
        EXPECT_TRUE(within(*hud().p2Name));
        // Measured before the first move, while the line naming the first mover belongs to the
        // screen; the moves below lead on to the banner.
        EXPECT_TRUE(within(*hud().moveFirstName));
        // The shortest mate, four half-moves, brings up the banner and then the panel. Black wins,
        // so the title has to hold the second name with its added words.
        for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);
        const GameOverScreen& screen = *GameOverScreen::instance;
        EXPECT_TRUE(within(*screen.bannerLine));
        // After a mate the banner comes first and the panel follows, unlike a time-out, so the
        // wait has to outlast the banner.
        Seconds(3.1f);
        ASSERT_TRUE(Shown(hud().gameOverPanel));
        EXPECT_TRUE(within(*screen.title));
        EXPECT_TRUE(within(*screen.username[0]));
        EXPECT_TRUE(within(*screen.username[1]));
        const auto one = screen.username[0]->GetComponent<platform::RectTransform>()->GetScreenCorners();
        const auto two = screen.username[1]->GetComponent<platform::RectTransform>()->GetScreenCorners();
        // Compares the boxes and not the letters. Together with the width checks above, this keeps
        // the two names apart.
        EXPECT_LE(one[2].x, two[0].x) << "the two names' boxes side by side";
    }
}

TEST_F(Hud, PortraitShowsTheLatestThreeRowsOfTheMoveListAndLandscapeTheWholeOfAShortGame) {
    Start();
    // Seven half-moves fill three rows and begin a fourth that has white's move alone.
    for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "d2d3"}) Play(move);
    const GameMoveList& sheet = *game().moveList;
    EXPECT_EQ(sheet.Shown().numbers, "1.\n2.\n3.\n4.");
    t->parts.window->Resize(540, 960);
    Frames(2);
    EXPECT_TRUE(sheet.gameObject().activeInHierarchy());
    EXPECT_EQ(sheet.Shown().numbers, "2.\n3.\n4.") << "the rows shown when the screen turned, written again";
    // Rows 2 and 3 hold black's replies and row 4 has none yet, which leaves the text ending in a
    // line break.
    EXPECT_EQ(sheet.Shown().black, "Nc6\nBc5\n");
    const auto corners = sheet.GetComponent<platform::RectTransform>()->GetScreenCorners();
    EXPECT_GT(corners[0].y, ScreenPoint("h8").y) << "above the board";
    // Black's reply completes row 4 without opening a fifth, so the same three rows stay and the
    // empty place is filled.
    Play("d7d6");
    EXPECT_EQ(sheet.Shown().black, "Nc6\nBc5\nd6");
    t->parts.window->Resize(1280, 720);
    Frames(2);
    // Back in landscape the first row returns, so portrait hides rows from view without dropping
    // them.
    EXPECT_EQ(sheet.Shown().numbers, "1.\n2.\n3.\n4.");
}

// A tray's backing covers the run of its pieces (a capture each side, then one taken back)
// and nothing while the tray is empty.
TEST_F(Hud, ATraysBackingCoversItsPiecesAndIsHiddenWhileTheTrayIsEmpty) {
    Start();
    const auto& backings = game().cutPieceTrays.backings;
    auto rect = [](const platform::Component& c) {
        return c.GetComponent<platform::RectTransform>()->GetScreenCorners();
    };
    for (const auto& backing : backings) EXPECT_FALSE(backing->gameObject().activeInHierarchy());
    Play("e2e4");
    Play("d7d5");
    Play("e4d5");
    // Index 1 is the tray of captured black pieces, whose slots are p2CutPiece; index 0 takes the
    // white ones.
    const TrayBacking& black = *backings[1];
    ASSERT_TRUE(black.gameObject().activeInHierarchy()) << "a black pawn taken";
    EXPECT_EQ(black.shown(), 1);
    // With one piece taken, the backing's corners equal those of slot 0, so it does not stretch
    // over the empty slots.
    EXPECT_EQ(rect(black), rect(*game().cutPieceTrays.p2CutPiece[0])) << "just the first slot";
    EXPECT_FALSE(backings[0]->gameObject().activeInHierarchy());
    Play("d8d5");
    EXPECT_TRUE(backings[0]->gameObject().activeInHierarchy()) << "a white pawn taken";
    // Takes back the queen's capture on d5 alone. White's earlier capture stands, so the black
    // pawn's tray keeps its backing.
    t->input->Stroke(platform::KeyCode::U);
    Frames(2);
    EXPECT_FALSE(backings[0]->gameObject().activeInHierarchy()) << "taken back: that tray is empty again";
    EXPECT_TRUE(black.gameObject().activeInHierarchy());
}

TEST_F(Hud, BackToTheMenuLoadsSceneZero) {
    Start();
    Play("e2e4");
    hud().BacktoMenu();
    // The scene's name is read after these frames, which give the change of scene time to happen.
    Frames(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MenuScene");
}

}  // namespace
}  // namespace game_testing
