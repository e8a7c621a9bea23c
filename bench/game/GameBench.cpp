// game_bench: "Ai2D" at 1280x720 through the gl backend (offscreen), as a player sees it: the
// whole scene (board, HUD, pieces, marks, slides) with the computer searching on its own
// thread for its full second each move (no book), while a scripted player answers each
// computer move at once with a tapped legal move. Prints the time to the first frame, and
// milliseconds per frame (median, 95th percentile, worst) over ten seconds of play, for all
// frames and for those drawn while the computer was thinking; then the same play headless, for
// what the frame's own code costs beside the software renderer.
#include "BenchDataFolder.h"
#include "choices/Globals.h"
#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "game/GameManager2D.h"
#include "game/scenes/Game2DScenes.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/input/InputSimulator.h"
#include "platform/render/Camera.h"
#include "view/BoardView.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kPlaySeconds = 10;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    std::vector<double> frames;
    void Print(const char* what) {
        if (frames.empty()) return;
        std::sort(frames.begin(), frames.end());
        std::printf("%s: ms per frame: median %.2f, 95th percentile %.2f, worst %.2f (%zu frames)\n", what,
                    frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back(), frames.size());
    }
};

platform::Vector2 ScreenPoint(int square) {
    const GameManager2D& game = *GameManager2D::instance;
    const platform::Vector3 world = game.boardUI->PositionFromCoord(BoardRepresentation::CoordFromIndex(square), 0);
    const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The scripted player: a random legal move, as a tap on its piece and on its target. The
// promotion of a pawn is a queen, as a tap by mouse makes it.
std::vector<platform::Vector2> HumanMoveTaps(std::mt19937& random) {
    Board board = GameManager2D::instance->board();
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(board, true);
    if (moves.empty()) return {};
    const Move move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.size()))];
    // Last first: the piece, then its target.
    return {ScreenPoint(move.TargetSquare()), ScreenPoint(move.StartSquare())};
}

// Ten seconds of play, drawn offscreen or headless: the first frame, and every frame after it
// timed (drawn, until the renderer has drawn it).
struct Play {
    std::string renderer;
    double firstFrame = 0;
    Figures all, thinking;
    int computerMoves = 0;
    int games = 1;
};

Play PlayTenSeconds(bool finishGl) {
    Play play;
    const auto started = Clock::now();
    const auto running =
        platform::gl::StartOffscreenApp({.width = kWidth,
                                         .height = kHeight,
                                         .scenes = {{"Ai2D", [](platform::Scene& scene) { BuildAi2DScene(scene); }}},
                                         .headless = !finishGl});
    platform::Application& app = *running;
    GameManager2D::instance->aiSettings->useBook = false;
    auto frame = [&] {
        app.Frame();
        if (finishGl) glFinish();
    };
    frame();
    play.firstFrame = Milliseconds(Clock::now() - started);
    if (finishGl) play.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    platform::InputSimulator input(app);
    std::mt19937 random(20261224);
    std::vector<platform::Vector2> taps;  // the next taps, last first
    bool wasThinking = false;
    bool pressed = false;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPlaySeconds));
    while (Clock::now() < end) {
        GameManager2D& game = *GameManager2D::instance;
        // The scripted player's random moves lose quickly: a new game follows at once.
        if (game.gameResult != Result::Playing) {
            game.NewGame(game.whitePlayerType, game.blackPlayerType);
            taps.clear();
            if (pressed) input.ReleaseButton();
            pressed = false;
            play.games++;
        }
        const bool computerThinks = game.computerToMove();
        if (wasThinking && !computerThinks) play.computerMoves++;
        wasThinking = computerThinks;
        // A tap is a press in one frame and the release in the next.
        if (!computerThinks && taps.empty()) taps = HumanMoveTaps(random);
        if (!taps.empty()) {
            if (!pressed) {
                input.MovePointer(taps.back());
                input.PressButton();
            } else {
                input.ReleaseButton();
                taps.pop_back();
            }
            pressed = !pressed;
        }
        const auto begin = Clock::now();
        frame();
        const double ms = Milliseconds(Clock::now() - begin);
        play.all.frames.push_back(ms);
        if (computerThinks) play.thinking.frames.push_back(ms);
    }
    return play;
}

}  // namespace

int main() {
    try {
        const bench_support::BenchDataFolder dataFolder;  // the player's own files stay untouched
        DevLog::Silence();
        platform::SetLogSink([](platform::LogKind, const std::string&) {});
        Globals::AiMode = true;
        Globals::p1Name = "You";
        Globals::p2Name = "Computer";
        Globals::p1Color = "white";
        Globals::p2Color = "black";
        Globals::p1Profile = "female";
        Globals::p2Profile = "male";

        Play drawn = PlayTenSeconds(true);
        std::printf("Ai2D %dx%d on %s\n", kWidth, kHeight, drawn.renderer.c_str());
        std::printf("first frame %.1f ms (context, shaders, the scene with its art, settings and book, the frame)\n",
                    drawn.firstFrame);
        drawn.all.Print("all frames");
        drawn.thinking.Print("while the computer thinks");
        std::printf("%d computer moves of 1000 ms each in %.0f s (%d games)\n", drawn.computerMoves, kPlaySeconds,
                    drawn.games);

        // The same play without drawing: what the frame's own code costs.
        Play headless = PlayTenSeconds(false);
        std::printf("headless (the frame's own code, no drawing): first frame %.1f ms\n", headless.firstFrame);
        headless.thinking.Print("headless, while the computer thinks");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
