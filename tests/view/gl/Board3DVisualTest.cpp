// The 3D board in real frames (Mesa's software renderer, offscreen): the pieces are drawn in
// front of the board, lit (shaded across their shape, not one flat colour), white cream and
// black dark, with the squares in their colours and the marks on them. With
// QUILLMATE_BOARD_PREVIEW_DIR set, each frame is also written there as a PNG to look at.
#include "ChessHelpers.h"
#include "FramePixels.h"
#include "core/BoardRepresentation.h"
#include "platform/Application.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "view/Board3DBuilder.h"
#include "view/Board3DView.h"
#include "view/CameraMovement.h"

#include <algorithm>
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

struct Shot {
    platform::Picture picture;
    Board3DScene built;
    std::unique_ptr<platform::Application> app;

    platform::Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = built.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Rgb AtScreen(platform::Vector2 p) const { return testing_support::PixelAt(picture, p); }
    // The pixel at a point of a square, `height` above the board's top.
    Rgb At(const char* square, float height = 0, float dx = 0, float dz = 0) const {
        Vector3 p = built.view->PositionFromCoord(Square(square), height);
        return AtScreen(ScreenOf(p + Vector3(dx, 0, dz)));
    }
};

Shot Render(int width, int height, const std::string& name, const std::function<void(Shot&)>& setUp, int frames = 12,
            Board3DOptions options = {}) {
    Shot shot;
    shot.app = platform::gl::StartOffscreenApp(
        {.width = width, .height = height, .scenes = {{"Board", [&](platform::Scene& scene) {
                                                           shot.built = BuildBoard3D(scene, options);
                                                       }}}});
    shot.app->Frame();
    setUp(shot);
    shot.app->Run(frames);
    shot.picture = shot.app->backend().renderer->ReadPixels();
    if (const char* dir = std::getenv("QUILLMATE_BOARD_PREVIEW_DIR")) {
        platform::WritePng(shot.picture, (std::filesystem::path(dir) / ("3d-" + name + "-" + std::to_string(width) +
                                                                        "x" + std::to_string(height) + ".png"))
                                             .string());
    }
    return shot;
}

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kMiddleGame = "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R w KQkq - 1 5";

void ShowPosition(Shot& s, const char* fen) {
    Board board = BoardFromFen(fen);
    s.built.view->UpdatePosition(board);
    s.built.view->ResetSquareColours(true);
}

constexpr Rgb kLight{237, 217, 184};  // the squares' theme colours
constexpr Rgb kDark{181, 135, 99};

void ExpectNear(Rgb actual, Rgb expected, const std::string& what, int tolerance = 14) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// A white piece is cream (bright, not a square's brown), a black one dark.
void ExpectSide(Rgb pixel, bool whitePiece, const std::string& what) {
    if (whitePiece) {
        EXPECT_GT(pixel.Brightness(), 400) << what;
        EXPECT_LT(std::abs(pixel.r - pixel.g), 40) << what << ": cream, not a square's brown";
    } else {
        EXPECT_LT(pixel.Brightness(), 250) << what;
    }
}

// Two pixels that must tell apart: a square with and without its mark, say.
void ExpectDifferent(Rgb a, Rgb b, const std::string& what) {
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 30) << what;
}

// The spread of brightness along a horizontal line across a piece's body on the screen, from
// its left edge to its right (a flat colour would give none).
int ShadingAcross(const Shot& shot, const char* square, float height, float halfWidth) {
    const platform::Vector2 centre = shot.ScreenOf(shot.built.view->PositionFromCoord(Square(square), height));
    const platform::Vector2 edge = shot.ScreenOf(shot.built.view->PositionFromCoord(Square(square), height) +
                                                 shot.built.camera->transform().right() * halfWidth);
    const float reach = edge.x - centre.x;
    int lo = 1000, hi = 0;
    for (int i = -4; i <= 4; ++i) {
        const int b = shot.AtScreen({centre.x + reach * i / 4.0f, centre.y}).Brightness();
        lo = std::min(lo, b);
        hi = std::max(hi, b);
    }
    return hi - lo;
}

TEST(Board3DVisual, PiecesAreDrawnLitAndInFrontOfTheBoard) {
    struct Case {
        int width, height;
        bool whiteSide;
    };
    for (const Case c : {Case{1280, 720, true}, Case{540, 960, true}, Case{1280, 720, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.whiteSide ? " white's side" : " black's side"));
        Shot shot = Render(
            c.width, c.height, c.whiteSide ? "check" : "check-black",
            [&c](Shot& s) {
                ShowPosition(s, kStart);
                s.built.cameraMovement->rotY = c.whiteSide ? 0 : 180;
            },
            60);
        // The empty squares in their colours.
        ExpectNear(shot.At("e4"), kLight, "an empty light square");
        ExpectNear(shot.At("d4"), kDark, "an empty dark square");
        // The pieces are drawn: the near side's bodies, and the far side's kings over them.
        const bool white = c.whiteSide;
        ExpectSide(shot.At(white ? "e2" : "e7", 0.3f), white, "the near pawn's body");
        ExpectSide(shot.At(white ? "d1" : "d8", 0.45f), white, "the near queen's body");
        // Lit: the light falls across their round bodies, so they are no flat colour.
        EXPECT_GT(ShadingAcross(shot, white ? "d1" : "d8", 0.45f, 0.13f), 30) << "the near queen's body is shaded";
        EXPECT_GT(ShadingAcross(shot, white ? "e2" : "e7", 0.3f, 0.11f), 10) << "the near pawn's body is shaded";
        // In front of the board: the kings' crosses stand over the squares behind them.
        for (const bool nearKing : {true, false}) {
            const bool whiteKing = nearKing == white;
            const Rgb cross = shot.At(whiteKing ? "e1" : "e8", 1.2f);
            ExpectSide(cross, whiteKing, std::string(nearKing ? "the near" : "the far") + " king's cross");
            EXPECT_GT(std::abs(cross.Brightness() - kLight.Brightness()) + std::abs(cross.r - kLight.r), 30)
                << "not the light square's colour";
        }
    }
}

// The frames a person would look at (written to QUILLMATE_BOARD_PREVIEW_DIR when it is set),
// each checked for what it is there to show: the marks of a move being chosen, the board from
// black's side, the tinting board, the knights in profile and both sides' pieces close up.
TEST(Board3DVisual, TheLookedAtFramesShowTheirMarksAndPieces) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        {
            const Shot start = Render(w, h, "start", [](Shot& s) { ShowPosition(s, kStart); });
            ExpectNear(start.At("e4"), kLight, "an empty light square");
            ExpectSide(start.At("e2", 0.3f), true, "a white pawn");
        }

        // The knight on f3 chosen after ...Nf6: its square, its targets and the last move marked,
        // where the empty squares are otherwise in their plain colours.
        {
            const Shot marked = Render(w, h, "middlegame", [](Shot& s) {
                Board board = BoardFromFen(kMiddleGame);
                s.built.view->UpdatePosition(board);
                s.built.view->lastMadeMove =
                    Move(BoardRepresentation::g8, BoardRepresentation::IndexFromCoord(Square("f6")));
                s.built.view->ResetSquareColours(true);
                s.built.view->HighlightLegalMoves(board, Square("f3"));
                s.built.view->SelectSquare(Square("f3"));
            });
            for (const char* target : {"g5", "h4", "d4"}) {
                ExpectDifferent(marked.At(target), kDark, std::string("the knight's target ") + target);
            }
            ExpectDifferent(marked.At("g8"), kLight, "the last move's start");
            ExpectDifferent(marked.At("f3", 0, 0.42f, 0.42f), kLight, "the chosen knight's square, beside the knight");
            ExpectNear(marked.At("a4"), kLight, "an unmarked square");
        }

        // From black's side the near pieces are black, the far ones white.
        const Shot blackSide = Render(
            w, h, "black-side",
            [](Shot& s) {
                ShowPosition(s, kMiddleGame);
                s.built.cameraMovement->rotY = 180;
                s.built.cameraMovement->swipeDirection.x = 180;
            },
            60);
        ExpectSide(blackSide.At("d8", 0.45f), false, "black's queen, near");
        ExpectSide(blackSide.At("e1", 1.2f), true, "white's king's cross, far");
    }
    {
        Board3DOptions plus;
        plus.kind = Board3DKind::Plus;
        const Shot tinting = Render(
            1280, 720, "plus", [](Shot& s) { ShowPosition(s, kMiddleGame); }, 12, plus);
        // Its own colours: the two kinds of squares apart, the white pieces far lighter.
        ExpectDifferent(tinting.At("d5"), tinting.At("d4"), "the tinting board's two kinds of squares");
        EXPECT_GT(tinting.At("d1", 0.45f).Brightness(), tinting.At("d8", 0.45f).Brightness() + 150)
            << "the tinting board's white queen against its black one";
    }

    // The knights in profile: the head stands out of the board behind it.
    for (const bool white : {true, false}) {
        const Shot knight = Render(
            1280, 720, white ? "knight-white" : "knight-black",
            [white](Shot& s) {
                ShowPosition(s, white ? "8/8/8/8/8/8/8/3N4 w - - 0 1" : "3n4/8/8/8/8/8/8/8 w - - 0 1");
                s.built.cameraMovement->target->transform().SetPosition({3, 0.5f, white ? 0.0f : 7.0f});
                s.built.cameraMovement->distanceBetweenCameraAndTarget = 2.6f;
                s.built.cameraMovement->rotX = 16;
                s.built.cameraMovement->rotY = white ? 35 : 215;
            },
            60);
        ExpectSide(knight.At(white ? "d1" : "d8", 0.5f), white, white ? "the white knight" : "the black knight");
    }
    // Close up on white's pieces and on black's, to judge the models.
    for (const bool white : {true, false}) {
        const Shot closeUp = Render(
            1280, 720, white ? "closeup-white" : "closeup-black",
            [white](Shot& s) {
                ShowPosition(s, kStart);
                s.built.cameraMovement->target->transform().SetPosition({3.5f, 0.4f, white ? 0.5f : 6.5f});
                s.built.cameraMovement->distanceBetweenCameraAndTarget = 6;
                s.built.cameraMovement->rotX = 25;
                s.built.cameraMovement->rotY = white ? 20 : 160;
            },
            60);
        ExpectSide(closeUp.At(white ? "d1" : "d8", 0.45f), white, "the queen close up");
        ExpectSide(closeUp.At(white ? "e1" : "e8", 1.2f), white, "the king's cross close up");
    }
}

}  // namespace
