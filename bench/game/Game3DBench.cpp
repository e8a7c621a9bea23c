// game3d_bench: the 3D game scenes "Human3D" and "Ai3D" at 1280x720 through the gl backend
// (offscreen), as a player sees them, with the camera orbiting the board half a degree a frame
// for ten seconds (in "Ai3D" player 1 plays black, so the computer opens, thinking on its own
// thread). Prints the time to the first frame, milliseconds per frame (median, 95th
// percentile, worst), the triangles and draw calls of a frame, and what making the piece
// models and the board's pictures costs. The machine's load is printed beside the figures.
#include "BenchDataFolder.h"
#include "choices/LaunchChoices.h"
#include "core/DevLog.h"
#include "game/GameManagerBase.h"
#include "game/scenes/Game3DScenes.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "view/CameraMovement.h"
#include "view/art/Board3DArt.h"
#include "view/models/PieceShapes.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Times the two 3D scenes frame by frame while the camera turns, and separately the making of
// their models and pictures. main silences both logs, notes the machine load, runs BenchMaking,
// then runs BenchScene once for each scene, and notes the load again. Each BenchScene call owns
// its own application, which ends with the call. The orbit lasts a fixed wall-clock time, so a
// slower renderer yields fewer samples, not a longer run.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kOrbitSeconds = 10;
constexpr float kDegreesPerFrame = 0.5f;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the first two fields of the file. Where it can't be opened the strings stay empty and the
// answer is "unknown", so the bench still runs.
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five;
    file >> one >> five;
    return one.empty() ? "unknown" : one + " (1 min), " + five + " (5 min)";
}

void BenchScene(const std::string& scene) {
    // The menu's defaults for the scene; against the computer player 1 plays black.
    choices::LaunchOptions choices;
    choices.black = scene == "Ai3D";
    choices::ApplyLaunchChoices(choices, scene);

    const auto started = Clock::now();
    const auto offscreen = platform::gl::StartOffscreenApp(
        {.width = kWidth, .height = kHeight, .scenes = {{scene, [scene](platform::Scene& s) {
                                                             if (scene == "Ai3D") {
                                                                 BuildAi3DScene(s);
                                                             } else {
                                                                 BuildHuman3DScene(s);
                                                             }
                                                         }}}});
    platform::Application& app = *offscreen;
    app.Frame();
    glFinish();
    const double firstFrame = Milliseconds(Clock::now() - started);

    CameraMovement& camera = *platform::GameObject::FindObjectOfType<CameraMovement>();
    std::vector<double> frames;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kOrbitSeconds));
    while (Clock::now() < end) {
        camera.rotY += kDegreesPerFrame;
        camera.swipeDirection.x -= kDegreesPerFrame;
        const auto begin = Clock::now();
        app.Frame();
        glFinish();
        frames.push_back(Milliseconds(Clock::now() - begin));
    }
    std::size_t draws = 0, triangles = 0;
    for (const platform::CameraPass& pass : app.lastDrawList().cameras) {
        draws += pass.draws.size();
        for (const platform::MeshDraw& draw : pass.draws) triangles += draw.mesh->triangles().size() / 3;
    }
    const std::size_t uiQuads = app.lastDrawList().ui.size();
    std::sort(frames.begin(), frames.end());
    const auto* game = platform::GameObject::FindObjectOfType<GameManagerBase>();
    std::printf("%s %dx%d on %s\n", scene.c_str(), kWidth, kHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf(
        "%s: first frame %.1f ms (context, shaders, the scene with its models, art, HUD and settings, the frame)\n",
        scene.c_str(), firstFrame);
    std::printf(
        "%s: ms per frame while the camera orbits: median %.2f, 95th percentile %.2f, worst %.2f (%zu frames "
        "in %.0f s)\n",
        scene.c_str(), frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back(), frames.size(),
        kOrbitSeconds);
    std::printf("%s: a frame draws %zu triangles in %zu mesh draws, and %zu UI quads (%zu moves played)\n",
                scene.c_str(), triangles, draws, uiQuads, game ? game->moves.size() : 0);
}

void BenchMaking() {
    double best = 1e9, bestArt = 1e9;
    std::size_t triangles = 0;
    for (int run = 0; run < 5; ++run) {
        auto begin = Clock::now();
        triangles = 0;
        for (int i = 0; i < 6; ++i) triangles += PieceShapes::ByIndex(i).ToMesh("piece")->triangles().size() / 3;
        best = std::min(best, Milliseconds(Clock::now() - begin));
        begin = Clock::now();
        Board3DArt::Tile();
        Board3DArt::FrameTop(0.62f, 0.3f, 72);
        Board3DArt::Floor(16, 4.62f, 0.5f);
        Board3DArt::ShadowDisc();
        bestArt = std::min(bestArt, Milliseconds(Clock::now() - begin));
    }
    std::printf(
        "making the six piece models (%zu triangles in all): %.1f ms; the board's pictures (tile, frame with its "
        "coordinates, floor, shadow): %.1f ms (best of five)\n",
        triangles, best, bestArt);
}

}  // namespace

int main() {
    try {
        const bench_support::BenchDataFolder dataFolder;  // the player's own files stay untouched
        DevLog::Silence();
        platform::SetLogSink([](platform::LogKind, const std::string&) {});
        std::printf("game3d bench: the 3D game scenes, offscreen; machine load %s\n", LoadAverage().c_str());
        BenchMaking();
        BenchScene("Human3D");
        BenchScene("Ai3D");
        std::printf("machine load after: %s\n", LoadAverage().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
