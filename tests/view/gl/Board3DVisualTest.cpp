// The 3D board in real frames (Mesa's software renderer, offscreen): the pieces are drawn in
// front of the board, lit (shaded across their shape, not one flat colour), white cream and
// black dark, with the squares in their colours and the marks on them. With
// QUILLMATE_BOARD_PREVIEW_DIR set, each frame is also written there as a PNG to look at.
#include "ChessHelpers.h"

#include "core/BoardRepresentation.h"
#include "platform/Application.h"
#include "platform/gl/GlBackend.h"
#include "platform/gl/PngWriter.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/Board3DBuilder.h"
#include "view/Board3DView.h"
#include "view/CameraMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using platform::Vector3;
using testing_support::BoardFromFen;

struct Rgb {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

Coord Square(const char* name) { return Coord(name[0] - 'a', name[1] - '1'); }

struct Shot {
    platform::Picture picture;
    Board3DScene built;
    std::unique_ptr<platform::Application> app;

    platform::Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = built.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Rgb AtScreen(platform::Vector2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, picture.width - 1);
        const int y = std::clamp(picture.height - 1 - static_cast<int>(p.y), 0, picture.height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
    }
    // The pixel at a point of a square, `height` above the board's top.
    Rgb At(const char* square, float height = 0, float dx = 0, float dz = 0) const {
        Vector3 p = built.view->PositionFromCoord(Square(square), height);
        return AtScreen(ScreenOf(p + Vector3(dx, 0, dz)));
    }
};

Shot Render(int width, int height, const std::string& name, const std::function<void(Shot&)>& setUp, int frames = 12) {
    Shot shot;
    platform::gl::GlBackendOptions gl;
    gl.width = width;
    gl.height = height;
    gl.surface = platform::gl::Surface::Offscreen;
    platform::ApplicationSettings settings;
    settings.scenes = {{"Board", [&](platform::Scene& scene) { shot.built = BuildBoard3D(scene); }}};
    settings.simulatedFrameTime = 1.0f / 60;
    shot.app = std::make_unique<platform::Application>(platform::gl::CreateGlBackend(gl), std::move(settings));
    shot.app->LoadFirstScene(0);
    shot.app->Frame();
    setUp(shot);
    shot.app->Run(frames);
    shot.picture = shot.app->backend().renderer->ReadPixels();
    if (const char* dir = std::getenv("QUILLMATE_BOARD_PREVIEW_DIR")) {
        platform::gl::WritePng(shot.picture, (std::filesystem::path(dir) / ("3d-" + name + "-" + std::to_string(width) + "x" +
                                                                           std::to_string(height) + ".png"))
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

TEST(Board3DVisual, Preview) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        Render(w, h, "start", [](Shot& s) { ShowPosition(s, kStart); });
        Render(w, h, "middlegame", [](Shot& s) {
            Board board = BoardFromFen(kMiddleGame);
            s.built.view->UpdatePosition(board);
            s.built.view->lastMadeMove = Move(BoardRepresentation::g8, BoardRepresentation::IndexFromCoord(Square("f6")));
            s.built.view->ResetSquareColours(true);
            s.built.view->HighlightLegalMoves(board, Square("f3"));
            s.built.view->SelectSquare(Square("f3"));
        });
        Render(w, h, "black-side", [](Shot& s) {
            ShowPosition(s, kMiddleGame);
            s.built.cameraMovement->rotY = 180;
            s.built.cameraMovement->swipeDirection.x = 180;
        }, 60);
    }
    // The knights in profile.
    for (const bool white : {true, false}) {
        Render(1280, 720, white ? "knight-white" : "knight-black", [white](Shot& s) {
            ShowPosition(s, white ? "8/8/8/8/8/8/8/3N4 w - - 0 1" : "3n4/8/8/8/8/8/8/8 w - - 0 1");
            s.built.cameraMovement->target->transform().SetPosition({3, 0.5f, white ? 0.0f : 7.0f});
            s.built.cameraMovement->distanceBetweenCameraAndTarget = 2.6f;
            s.built.cameraMovement->rotX = 16;
            s.built.cameraMovement->rotY = white ? 35 : 215;
        }, 60);
    }
    // Close up on white's pieces and on black's, to judge the models.
    for (const bool white : {true, false}) {
        Render(1280, 720, white ? "closeup-white" : "closeup-black", [white](Shot& s) {
            ShowPosition(s, kStart);
            s.built.cameraMovement->target->transform().SetPosition({3.5f, 0.4f, white ? 0.5f : 6.5f});
            s.built.cameraMovement->distanceBetweenCameraAndTarget = 6;
            s.built.cameraMovement->rotX = 25;
            s.built.cameraMovement->rotY = white ? 20 : 160;
        }, 60);
    }
}

}  // namespace
