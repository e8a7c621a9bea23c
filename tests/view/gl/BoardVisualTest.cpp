// The flat board in real frames (Mesa's software renderer, offscreen): square colours, pieces
// drawn on their squares, marks that show without hiding the pieces, and the coordinates on the
// side nearest the player. With QUILLMATE_BOARD_PREVIEW_DIR set, each frame is also written
// there as a PNG to look at.
#include "ChessHelpers.h"
#include "FramePixels.h"
#include "core/BoardRepresentation.h"
#include "platform/Application.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SpriteRenderer.h"
#include "view/Board2DBuilder.h"
#include "view/BoardFrame.h"
#include "view/BoardUI.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Vector3;
using testing_support::BoardFromFen;
using testing_support::Rgb;

Coord Square(const char* name) { return Coord(name[0] - 'a', name[1] - '1'); }

// A frame of the board after `setUp` has told the view what to show, with what is needed to
// find a square on the picture.
struct Shot {
    platform::Picture picture;
    Board2D built;
    std::unique_ptr<platform::Application> app;

    // The pixel at a point of a square given in square units from its centre (x right, y up
    // as the square is seen).
    Rgb At(const char* square, float dx = 0, float dy = 0) const {
        Vector3 world = built.boardUI->PositionFromCoord(Square(square), 0);
        const Vector3 right = built.camera->transform().right(), up = built.camera->transform().up();
        world += right * dx + up * dy;
        const Vector3 screen = built.camera->WorldToScreenPoint(world);
        return testing_support::PixelAt(picture, {screen.x, screen.y});
    }
};

// Right-drags an arrow from one square to another, a frame for each button.
void DrawArrow(Shot& shot, const char* from, const char* to) {
    platform::InputSimulator input(*shot.app);
    auto screenOf = [&](const char* square) {
        const Vector3 s =
            shot.built.camera->WorldToScreenPoint(shot.built.boardUI->PositionFromCoord(Square(square), 0));
        return platform::Vector2(s.x, s.y);
    };
    input.MovePointer(screenOf(from));
    input.PressButton(1);
    shot.app->Frame();
    input.MovePointer(screenOf(to));
    input.ReleaseButton(1);
    shot.app->Frame();
}

Shot Render(int width, int height, const std::string& name, const std::function<void(Shot&)>& setUp) {
    Shot shot;
    shot.app = platform::gl::StartOffscreenApp(
        {.width = width, .height = height, .scenes = {{"Board", [&](platform::Scene& scene) {
                                                           shot.built = BuildBoard2D(scene);
                                                       }}}});
    shot.app->Frame();
    setUp(shot);
    shot.app->Run(3);
    shot.picture = shot.app->backend().renderer->ReadPixels();
    if (const char* dir = std::getenv("QUILLMATE_BOARD_PREVIEW_DIR")) {
        platform::WritePng(shot.picture, (std::filesystem::path(dir) /
                                          (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"))
                                             .string());
    }
    return shot;
}

void ExpectNear(Rgb actual, Rgb expected, const std::string& what, int tolerance = 8) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

constexpr Rgb kLight{237, 217, 184};  // the light and dark squares' colours as the frame holds them
constexpr Rgb kDark{181, 135, 99};
constexpr const char* kMiddleGame = "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R w KQkq - 1 5";

TEST(BoardVisual, StartPosition) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Shot shot = Render(w, h, "start", [](Shot& s) {
            Board2D& b = s.built;
            Board board = BoardFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
            b.boardUI->UpdatePosition(board);
            b.boardUI->ResetSquareColours(true);
        });
        ExpectNear(shot.At("e4"), kLight, "an empty light square");
        ExpectNear(shot.At("d4"), kDark, "an empty dark square");
        // A white piece is cream inside, a black one charcoal.
        EXPECT_GT(shot.At("e2", 0, -0.22f).Brightness(), 600) << "the white pawn's body";
        EXPECT_LT(shot.At("e7", 0, -0.22f).Brightness(), 200) << "the black pawn's body";
    }
}

TEST(BoardVisual, MarksShowBesideThePieces) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Shot shot = Render(w, h, "middlegame", [](Shot& s) {
            Board2D& b = s.built;
            Board board = BoardFromFen(kMiddleGame);
            b.boardUI->UpdatePosition(board);
            // Black's last move: the knight from g8 to f6.
            b.boardUI->lastMadeMove = Move(BoardRepresentation::g8, BoardRepresentation::IndexFromCoord(Square("f6")));
            b.boardUI->ResetSquareColours(true);
            b.boardUI->HighlightLegalMoves(board, Square("f3"));
            b.boardUI->SelectSquare(Square("f3"));
            DrawArrow(s, "c4", "f7");
        });
        const Rgb dot = shot.At("g5");  // an empty dark target of the knight on f3
        EXPECT_LT(dot.Brightness(), kDark.Brightness() - 60) << "the legal dot on g5";
        ExpectNear(shot.At("g5", 0.4f, 0.4f), kDark, "the dot leaves the square's corner alone");
        // e5 holds a black pawn the knight can take: a ring at the edge, the pawn inside.
        EXPECT_LT(shot.At("e5", 0.44f, 0).Brightness(), kDark.Brightness() - 60) << "the capture ring on e5";
        EXPECT_LT(shot.At("e5", 0, -0.22f).Brightness(), 200) << "the pawn inside the ring";
        // The selected square and the last move are tinted, and their pieces still drawn.
        const Rgb selected = shot.At("f3", 0.45f, 0.45f);
        EXPECT_GT(selected.g, selected.b + 60) << "the selection's green tint in f3's corner";
        const Rgb lastMove = shot.At("g8", -0.45f, 0.45f);
        EXPECT_GT(lastMove.r + lastMove.g, 2 * lastMove.b + 150) << "the last move's yellow tint in g8's corner";
        EXPECT_GT(shot.At("f3", 0, -0.2f).Brightness(), 550) << "the knight on the selected square";
        // The arrow from c4 to f7 crosses d5's centre, drawn over the light square in its colour.
        const Rgb arrow = shot.At("d5");
        EXPECT_GT(arrow.g, arrow.r + 20) << "the green arrow across d5";
    }
}

TEST(BoardVisual, BlackAtTheBottom) {
    for (const bool turnCamera : {false, true}) {
        SCOPED_TRACE(turnCamera ? "camera turned" : "view's perspective");
        Shot shot = Render(1280, 720, turnCamera ? "black-camera" : "black", [turnCamera](Shot& s) {
            Board2D& b = s.built;
            Board board = BoardFromFen(kMiddleGame);
            if (turnCamera) {
                // As the flat-board controller does it: the camera, the background and each
                // direct child of the wooden board turned half a circle about their own z.
                b.camera->transform().Rotate({0, 0, 180});
                b.background->transform().Rotate({0, 0, 180});
                for (platform::Transform* child : b.woodenBoard->transform().children()) child->Rotate({0, 0, 180});
            } else {
                b.boardUI->SetPerspective(false);
            }
            b.boardUI->UpdatePosition(board);
            b.boardUI->ResetSquareColours(true);
        });
        // The black king is in the lower half of the picture, the white king in the upper.
        const platform::Camera& cam = *shot.built.camera;
        const Vector3 blackKing = cam.WorldToScreenPoint(shot.built.boardUI->PositionFromCoord(Square("e8"), 0));
        EXPECT_LT(blackKing.y, 360) << "e8 on the lower half";
        EXPECT_LT(shot.At("d7", 0, -0.22f).Brightness(), 200) << "black's pawns drawn upright there";
        ExpectNear(shot.At("d7", 0.42f, 0.42f), kLight, "the light square round the pawn");
        // The file letters run along the bottom edge, h first from the left.
        const Vector3 h = cam.WorldToScreenPoint(shot.built.frame->fileLetters[7]->transform().position());
        const Vector3 a = cam.WorldToScreenPoint(shot.built.frame->fileLetters[0]->transform().position());
        EXPECT_LT(h.x, a.x);
        EXPECT_LT(h.y, blackKing.y);
        EXPECT_NEAR(h.y, a.y, 1);
    }
}

}  // namespace
