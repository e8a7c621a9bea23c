// puzzle_bench: the puzzle screen, scene "Puzzles", at 1280x720 through the gl backend
// (offscreen) on the flat and the 3D board, as a player opens it: the time to its first frame
// (context, shaders, the board and its art, the shipped set read and checked, the first
// puzzle), then the time to the next puzzle (the choice near the rating among the puzzles not
// seen, the position set up; median and worst of a hundred), and the frames while puzzles are
// played (the opponent's move sliding in). Prints the figures; nothing is asserted.
#include "BenchDataFolder.h"
#include "core/DevLog.h"
#include "game/puzzles/PuzzleManager.h"
#include "game/scenes/PuzzleScene.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Preferences.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    std::printf("  %s: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms (%zu)\n", what,
                figures[figures.size() / 2], figures[figures.size() * 95 / 100], figures.back(), figures.size());
}

void Measure(bool board3D) {
    platform::Preferences::SetString("puzzleBoard", board3D ? "3D" : "2D");
    const auto started = Clock::now();
    const auto running = platform::gl::StartOffscreenApp(
        {.width = kWidth, .height = kHeight, .scenes = {{"Puzzles", BuildPuzzleScene}}});
    platform::Application& app = *running;
    app.Frame();
    glFinish();
    const double first = Milliseconds(Clock::now() - started);
    PuzzleManager& manager = *platform::GameObject::FindObjectOfType<PuzzleManager>();
    std::printf("Puzzles on the %s board, %dx%d on %s, %zu puzzles\n", board3D ? "3D" : "flat", kWidth, kHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), manager.puzzles().Puzzles().size());
    std::printf("  first frame %.1f ms\n", first);

    std::vector<double> next, frames;
    for (int i = 0; i < 100; i++) {
        const auto begin = Clock::now();
        manager.Next();
        next.push_back(Milliseconds(Clock::now() - begin));
        // Two frames of each: the position drawn, and one more.
        for (int f = 0; f < 2; f++) {
            const auto frameBegin = Clock::now();
            app.Frame();
            glFinish();
            frames.push_back(Milliseconds(Clock::now() - frameBegin));
        }
    }
    Report("next puzzle (chosen and set up)", next);
    // The opponent's move of the last one sliding in, and the player's turn after it.
    for (int f = 0; f < 90; f++) {
        const auto frameBegin = Clock::now();
        app.Frame();
        glFinish();
        frames.push_back(Milliseconds(Clock::now() - frameBegin));
    }
    Report("frames", frames);
}

}  // namespace

int main() {
    try {
        const bench_support::BenchDataFolder dataFolder;  // the player's own record stays untouched
        DevLog::Silence();
        platform::SetLogSink([](platform::LogKind, const std::string&) {});
        Measure(false);
        Measure(true);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
