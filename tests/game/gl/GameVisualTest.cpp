// The flat game scenes in real frames (Mesa's software renderer, offscreen), landscape and
// portrait: the HUD leaves the board's squares uncovered, the player to move wears the accent
// frame and the other does not, names are drawn, and the game-over panel shows after a mate.
// With QUILLMATE_GAME_PREVIEW_DIR set, each frame is also written there as a PNG to look at.
#include "FramePixels.h"
#include "choices/Globals.h"
#include "game/GameManager2D.h"
#include "game/GameOverScreen.h"
#include "game/GameUi.h"
#include "game/PromotionChooser.h"
#include "game/scenes/Game2DScenes.h"
#include "platform/Application.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "view/BoardUI.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Vector2;
using platform::Vector3;
using testing_support::Rgb;

// The tests compare frame pixels with these colours, so a change to the theme or the board's
// squares has to be made here too.
constexpr Rgb kAccent{242, 178, 61};
constexpr Rgb kLight{237, 217, 184};
constexpr Rgb kDark{181, 135, 99};

// One running game and the last frame taken of it. The simulator is built on the application and
// declared after it, so it is destroyed first. The squares are found through
// GameManager2D::instance, so the helpers need the scene to be loaded.
struct Game {
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::InputSimulator> input;
    platform::Picture picture;

    // The offset is added in world units before the projection, so the same dx and dy reach the
    // same part of a square at each window size. The characters become indices from zero: h8 gives
    // file 7 and rank 7.
    Vector2 ScreenOf(const char* square, float dx = 0, float dy = 0) const {
        const BoardView& view = *GameManager2D::instance->boardUI;
        const Vector3 world = view.PositionFromCoord(Coord(square[0] - 'a', square[1] - '1'), 0) + Vector3(dx, dy, 0);
        const Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Reads the frame kept by the last Shoot, not the live screen. Anything done since then is not
    // in it until Shoot is called again.
    Rgb At(Vector2 screen) const { return testing_support::PixelAt(picture, screen); }
    // The brightest pixel inside a UI rectangle.
    int BrightestIn(const platform::RectTransform& rect) const {
        // Corner 0 is the lower left, 1 the upper left and 3 the lower right, so 0 to 1 spans the
        // height and 0 to 3 the width. Every second pixel in both directions is read, which is
        // enough to meet the strokes of a text. An empty rectangle gives 0.
        const auto corners = rect.GetScreenCorners();
        int best = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[1].y); y += 2) {
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[3].x); x += 2) {
                best = std::max(best, At({static_cast<float>(x), static_cast<float>(y)}).Brightness());
            }
        }
        return best;
    }
    // How many pixels inside a UI rectangle differ clearly from `colour`.
    int PixelsUnlike(const platform::RectTransform& rect, Rgb colour) const {
        const auto corners = rect.GetScreenCorners();
        int count = 0;
        // One pixel is left out on each side, so that an edge blended with its surroundings is not
        // counted as part of the content.
        for (int y = static_cast<int>(corners[0].y) + 1; y < static_cast<int>(corners[1].y) - 1; y++) {
            for (int x = static_cast<int>(corners[0].x) + 1; x < static_cast<int>(corners[3].x) - 1; x++) {
                // Each comparison adds 1 or 0. Only brightness is compared, so another hue of
                // about the same brightness does not count.
                count += std::abs(At({static_cast<float>(x), static_cast<float>(y)}).Brightness() -
                                  colour.Brightness()) > 90;
            }
        }
        return count;
    }
    // A point just inside the left edge of a UI rectangle, halfway up.
    static Vector2 InsideLeftEdge(const platform::RectTransform& rect) {
        const auto corners = rect.GetScreenCorners();
        // Two pixels in is close enough to the edge to land on a frame's line and not on what it
        // surrounds.
        return {corners[0].x + 2, (corners[0].y + corners[1].y) / 2};
    }
    // Taps one square; a move takes two calls, first the piece and then its target.
    void Tap(const char* square) { input->Tap(ScreenOf(square)); }
    void Shoot(const std::string& name) {
        // Frames are run before the picture is read, so that the effects of the latest input are
        // drawn in it.
        app->Run(2);
        picture = app->backend().renderer->ReadPixels();
        // The size is part of the name, so the landscape and portrait frames of one test do not
        // overwrite each other: start-1280x720.png and start-540x960.png.
        if (const char* dir = std::getenv("QUILLMATE_GAME_PREVIEW_DIR")) {
            platform::WritePng(picture, (std::filesystem::path(dir) / (name + "-" + std::to_string(picture.width) +
                                                                       "x" + std::to_string(picture.height) + ".png"))
                                            .string());
        }
    }
};

Game StartHuman2D(int width, int height, const std::string& fen = "") {
    // The globals are set before the application starts, because they outlive a test: each game
    // then begins from the same players, colours and clock, whatever ran before it.
    Globals::AiMode = false;
    Globals::p1Name = "Anna";
    Globals::p2Name = "Boris";
    Globals::p1Color = "white";
    Globals::p2Color = "black";
    Globals::p1Profile = "female";
    Globals::p2Profile = "male";
    Globals::timeControl = TimeControl::TenMinutes();
    Game game;
    // Long frames: the waits of the game (the first panel, the checkmate banner) pass in few of them.
    game.app = platform::gl::StartOffscreenApp(
        {.width = width,
         .height = height,
         .scenes = {{"Human2D", [fen](platform::Scene& scene) { BuildHuman2DScene(scene, {fen}); }}},
         .frameTime = 0.05f});
    game.input = std::make_unique<platform::InputSimulator>(*game.app);
    // Only one frame is run here. A test that needs the first panel gone runs 45 more, which is
    // 2.25 seconds of game time at 0.05 a frame.
    game.app->Frame();
    return game;
}

// The tolerance allows for small differences in rendering without mixing up the squares: light and
// dark differ by 56, 82 and 85 in the three channels.
void ExpectNear(Rgb actual, Rgb expected, const std::string& what, int tolerance = 12) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// All three channels must be within 15 of the accent. A light square comes close in red, 237
// against 242, but is far off in green and blue.
bool IsAccent(Rgb colour) {
    return std::abs(colour.r - kAccent.r) < 16 && std::abs(colour.g - kAccent.g) < 16 &&
           std::abs(colour.b - kAccent.b) < 16;
}

TEST(GameVisual, TheHudLeavesTheBoardUncoveredAndMarksThePlayerToMove) {
    // The HUD is laid out for both shapes of window, so each check runs once in landscape and once
    // in portrait, with a new game for each. The trace says which of the two failed.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Game game = StartHuman2D(w, h);
        game.app->Run(45);  // past the panel that says who moves first
        game.Shoot("start");
        // The outer corners of the four corner squares: a1 and h8 dark, a8 and h1 light.
        ExpectNear(game.At(game.ScreenOf("a1", -0.4f, -0.4f)), kDark, "a1's corner");
        // The signs point away from the middle of the board, towards the places a HUD panel would
        // cover first.
        ExpectNear(game.At(game.ScreenOf("h8", 0.4f, 0.4f)), kDark, "h8's corner");
        ExpectNear(game.At(game.ScreenOf("a8", -0.4f, 0.4f)), kLight, "a8's corner");
        ExpectNear(game.At(game.ScreenOf("h1", 0.4f, -0.4f)), kLight, "h1's corner");

        const GameUi& hud = *GameUi::instance;
        // Player 1 has white and no move has been made, so the accent belongs to player 1's frame
        // alone.
        EXPECT_TRUE(IsAccent(game.At(Game::InsideLeftEdge(*hud.p1TurnMark->GetComponent<platform::RectTransform>()))))
            << "the frame round player 1, who is to move";
        EXPECT_FALSE(IsAccent(game.At(Game::InsideLeftEdge(*hud.p2TurnMark->GetComponent<platform::RectTransform>()))))
            << "no frame round player 2";
        EXPECT_GT(game.BrightestIn(*hud.p1Name->rectTransform()), 700) << "player 1's name in white";
        EXPECT_GT(game.BrightestIn(*hud.p1TimerR->rectTransform()), 700) << "player 1's clock";
    }
}

TEST(GameVisual, CapturedPiecesShowInTheTrays) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Game game = StartHuman2D(w, h);
        // Each side takes one pawn, white on d5 and then the black queen on the same square. The
        // six half-moves leave white to move, so the tap on d2 below can select a pawn.
        for (const char* move : {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5a5"}) {
            // The first two characters are copied to end the text after the starting square; the
            // target is simply the rest of the same text.
            game.Tap(std::string(move, 2).c_str());
            game.Tap(move + 2);
            game.app->Run(4);
        }
        game.Tap("d2");  // a selection with its targets, for the picture
        game.Shoot("trays");
        const GameManager2D& controller = *GameManager2D::instance;
        // A pawn in the first slot of each tray, nothing in the second.
        for (const auto* tray : {&controller.cutPieceTrays.p1CutPiece, &controller.cutPieceTrays.p2CutPiece}) {
            const platform::RectTransform& second = *(*tray)[1]->rectTransform();
            // The middle of the second slot, halfway between two opposite corners, gives the
            // colour of an empty slot. Both slots are measured against it, so the tray's own
            // colour need not be known here.
            const Rgb empty = game.At((second.GetScreenCorners()[0] + second.GetScreenCorners()[2]) / 2.0f);
            EXPECT_GT(game.PixelsUnlike(*(*tray)[0]->rectTransform(), empty), 20) << "a pawn drawn in the first slot";
            EXPECT_LT(game.PixelsUnlike(second, empty), 3) << "the second slot empty";
        }
    }
}

TEST(GameVisual, ThePromotionChooserAndThePausePanel) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The pawn on b7 has a free square ahead of it, so one move opens the chooser.
        Game game = StartHuman2D(w, h, "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
        game.app->Run(45);
        for (const char* square : {"b7", "b8"}) {
            // The finger is down for one frame and lifted before the next, so press and release
            // are seen in separate frames.
            const int finger = game.input->BeginTouch(game.ScreenOf(square));
            game.app->Frame();
            game.input->EndTouch(finger);
            game.app->Frame();
        }
        game.Shoot("promotion");
        const PromotionChooser& chooser = *GameManager2D::instance->promotionChooser;
        // The test stops here if the chooser is closed, as the steps below need its choices on the
        // screen.
        ASSERT_TRUE(chooser.isOpen());
        EXPECT_GT(game.BrightestIn(*chooser.choices[0]->rectTransform()), 600) << "the white queen on its square";

        game.input->BeginTouch(chooser.choices[0]->rectTransform()->LocalToScreenPoint({0, 0}));
        game.app->Frame();
        game.input->EndTouch(0);
        // The pause is asked for directly and not by a tap; the frames that Shoot runs then draw
        // its panel.
        GameUi::instance->pauseButton();
        game.Shoot("paused");
        // d4 is a dark square, so its colour without the panel would be kDark. The corner is read
        // to stay clear of anything drawn in the middle.
        const Rgb shaded = game.At(game.ScreenOf("d4", 0.4f, 0.4f));
        EXPECT_LT(shaded.Brightness(), kDark.Brightness() - 120) << "the board dimmed behind the pause panel";
    }
}

TEST(GameVisual, TheGameOverPanelAfterAMate) {
    Game game = StartHuman2D(1280, 720);
    // The shortest mate, won by black. Player 2 is therefore the winner, and the crown checked at
    // the end is the one with index 1.
    for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        game.Tap(std::string(move, 2).c_str());
        game.Tap(move + 2);
        game.app->Run(4);
    }
    // At 0.05 seconds a frame this is 3.5 seconds, long enough for the checkmate banner to pass
    // and the panel to open.
    game.app->Run(70);
    game.Shoot("game-over");
    const GameOverScreen& screen = *GameOverScreen::instance;
    ASSERT_TRUE(GameUi::instance->gameOverPanel->activeInHierarchy());
    // The title names the winner in the accent colour, the winner's crown above them.
    const auto corners = screen.title->rectTransform()->GetScreenCorners();
    bool accentTitle = false;
    // One accent pixel is enough, since letters fill only part of the rectangle. Both loops test
    // the flag, so the search ends at the first match.
    for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[3].x) && !accentTitle; x++) {
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[1].y) && !accentTitle; y++) {
            accentTitle = IsAccent(game.At({static_cast<float>(x), static_cast<float>(y)}));
        }
    }
    EXPECT_TRUE(accentTitle);
    EXPECT_GT(game.BrightestIn(*screen.crown[1]->GetComponent<platform::RectTransform>()), 450) << "a gold crown";
}

}  // namespace
