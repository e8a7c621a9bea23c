// menu_bench: the main menu through the gl backend (offscreen) at 1280x720 and 540x960, with
// the house ads on it (banner, native card). Prints the time to draw the menu's pictures (once
// a run), the time to the first frame (context, shaders, scene, first frame), and
// milliseconds per frame (median, 95th percentile, worst) and UI quads a frame of the menu and
// of the menu with the rules open.
#include "BenchDataFolder.h"
#include "platform/Application.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/render/DrawList.h"
#include "shell/HouseAds.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuPictures.h"
#include "shell/scenes/MenuScene.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 300;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void FrameAndFinish(platform::Application& app) {
    app.Frame();
    glFinish();
}

// They are drawn once a run, at the first menu; later menus take them as they are.
void BenchPictures() {
    const auto begin = Clock::now();
    MenuPictures::Make();
    std::printf("the menu's pictures (profiles, backdrop, frame, piece set), drawn once a run: %.1f ms\n",
                Milliseconds(Clock::now() - begin));
}

// Milliseconds per frame of what is on the screen now, and the UI quads it draws.
void Measure(platform::Application& app, int width, int height, const char* what) {
    std::vector<double> frames;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto begin = Clock::now();
        FrameAndFinish(app);
        frames.push_back(Milliseconds(Clock::now() - begin));
    }
    std::sort(frames.begin(), frames.end());
    std::printf(
        "%dx%d, %s: ms per frame: median %.2f, 95th percentile %.2f, worst %.2f (%d frames, %zu UI quads a "
        "frame)\n",
        width, height, what, frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back(),
        kMeasuredFrames, app.lastDrawList().ui.size());
}

void BenchFrames(int width, int height) {
    const auto started = Clock::now();
    const auto offscreen = platform::gl::StartOffscreenApp(
        {.width = width, .height = height, .scenes = {{"MenuScene", [](platform::Scene& scene) {
                                                           shell::BuildMenuScene(scene);
                                                       }}}});
    platform::Application& app = *offscreen;
    FrameAndFinish(app);
    const double firstFrame = Milliseconds(Clock::now() - started);

    for (int i = 0; i < kWarmUpFrames; ++i) FrameAndFinish(app);
    std::printf("%dx%d on %s\n", width, height, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("%dx%d: first frame %.1f ms (context, shaders, scene, first frame; the pictures drawn before)\n", width,
                height, firstFrame);
    Measure(app, width, height, "the menu");
    UiManager::sinstance->OnClickSettingUi("RulesBtn");
    Measure(app, width, height, "the rules open");
    UiManager::sinstance->OnClickSettingUi("RulesClose");
}

}  // namespace

int main() {
    try {
        const bench_support::BenchDataFolder dataFolder;  // the player's own files stay untouched
        std::printf("menu bench: the main menu with the house ads, offscreen\n");
        HouseAds::Install();
        BenchPictures();
        BenchFrames(1280, 720);
        BenchFrames(540, 960);
        platform::AdsService::Install(nullptr);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
