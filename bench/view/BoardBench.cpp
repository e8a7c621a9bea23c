// board_bench: the flat board through the gl backend (offscreen) at 1280x720 and 540x960: the
// whole board a game scene builds (backdrop, frame, coordinates, 32 pieces, marks, an arrow)
// with a move sliding every half second. Prints the time to the first frame, milliseconds per
// frame (median, 95th percentile, worst) and the draws per frame; then the time to draw the
// piece set at the square sizes of three screens (best of five).
#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "platform/Application.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/render/DrawList.h"
#include "view/Board2DBuilder.h"
#include "view/BoardCameraFit.h"
#include "view/BoardUI.h"
#include "view/art/PieceArt.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Measures the board's drawing cost in two separate ways. BenchFrames makes an offscreen
// application for one screen size, lets the scene builder fill a Board2D it shares by reference,
// then drives that board's UI with moves while timing each frame to the end of its GPU work.
// BenchPieceSet needs no application: it works out a square size from the layout and times
// PieceArt alone.
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 600;
// At the simulated 60 frames a second this is half a second, so the 600 measured frames hold 20
// moves.
constexpr int kFramesPerMove = 30;
// White to move, with all 32 pieces still on the board.
constexpr const char* kPosition = "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R w KQkq - 1 5";

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void FrameAndFinish(platform::Application& app) {
    app.Frame();
    glFinish();
}

void BenchFrames(int width, int height) {
    const auto started = Clock::now();
    Board2D built;
    Board board;
    double buildMilliseconds = 0;
    const auto offscreen = platform::gl::StartOffscreenApp(
        {.width = width, .height = height, .scenes = {{"Board", [&](platform::Scene& scene) {
                                                           const auto begin = Clock::now();
                                                           built = BuildBoard2D(scene);
                                                           buildMilliseconds = Milliseconds(Clock::now() - begin);
                                                           board.LoadPosition(kPosition);
                                                       }}}});
    platform::Application& app = *offscreen;
    built.boardUI->UpdatePosition(board);
    built.boardUI->ResetSquareColours(true);
    built.boardUI->HighlightLegalMoves(board, Coord(5, 2));
    built.boardUI->SelectSquare(Coord(5, 2));
    FrameAndFinish(app);
    const double firstFrame = Milliseconds(Clock::now() - started);

    // A knight goes out and back, sliding, every kFramesPerMove frames.
    MoveGenerator generator;
    auto slide = [&](int frame) {
        if (frame % kFramesPerMove != 0) return;
        const MoveList moves = generator.GenerateMoves(board, true);
        const Move move = moves[frame / kFramesPerMove % moves.size()];
        board.MakeMove(move);
        built.boardUI->OnMoveMade(board, move, true);
        board.UnmakeMove(move);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) FrameAndFinish(app);
    std::vector<double> frames;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        slide(i);
        const auto begin = Clock::now();
        FrameAndFinish(app);
        frames.push_back(Milliseconds(Clock::now() - begin));
    }
    std::size_t draws = 0;
    for (const platform::CameraPass& pass : app.lastDrawList().cameras) draws += pass.draws.size();
    std::sort(frames.begin(), frames.end());
    std::printf("%dx%d on %s\n", width, height, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf(
        "%dx%d: first frame %.1f ms (context, shaders, scene, first frame); of it, building the board and its "
        "art %.1f ms\n",
        width, height, firstFrame, buildMilliseconds);
    std::printf("%dx%d: ms per frame: median %.2f, 95th percentile %.2f, worst %.2f (%d frames, %zu draws a frame)\n",
                width, height, frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back(),
                kMeasuredFrames, draws);
}

void BenchPieceSet() {
    const std::pair<const char*, int> screens[] = {{"540x960", 540}, {"1280x720", 720}, {"1920x1080", 1080}};
    for (const auto& [name, shortSide] : screens) {
        // The square size the camera fit gives on that screen.
        const Board2DLayout layout;
        const bool portrait = std::string(name) == "540x960";
        const int width = portrait ? 540 : shortSide * 16 / 9, height = portrait ? 960 : shortSide;
        // The orthographic size is half the view's height in world units, so this gives pixels per
        // unit: a size of 5 on a 720 pixel height would give 72.
        const int pixels = static_cast<int>(std::lround(height / (2 * layout.OrthographicSize(width, height))));
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto begin = Clock::now();
            // Held until the end of the pass, so freeing the art is not part of the time.
            const auto theme = PieceArt::Rasterise(pixels, pixels * BoardUI::pieceHolderScale);
            best = std::min(best, Milliseconds(Clock::now() - begin));
        }
        std::printf("piece set at %s (%d px squares): %.1f ms\n", name, pixels, best);
    }
}

}  // namespace

int main() {
    try {
        std::printf("board bench: the flat board, offscreen\n");
        BenchFrames(1280, 720);
        BenchFrames(540, 960);
        BenchPieceSet();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
