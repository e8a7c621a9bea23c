// sound_bench: what the game's sounds cost. Prints the time to make each effect and the music
// track (whole, as on the background thread, and in the 3 ms slices of a build without
// threads), then the time to the first frame of a menu-like page at 1280x720 (offscreen gl,
// or --headless) three ways: without music, with the music player whose track is made on
// the background thread (and how many frames pass before it plays, and the slowest of them),
// and with the track made during the scene's build, that is on the first frame.
//   sound_bench [--headless]
#include "platform/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "sound/BackgroundMusic.h"
#include "sound/synth/MusicMaker.h"
#include "sound/synth/MusicRenderJob.h"
#include "sound/synth/MusicScore.h"
#include "sound/synth/SoundEffects.h"
#include "sound/synth/SoundLibrary.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

// Times the game's audio work on its own, then its effect on how soon a page appears. main runs
// the effect and music makers directly through BestOf, then gives Bench a scene builder for each
// of the three music cases. Each Bench::FirstFrame call makes a fresh Application, loads that
// scene, draws one frame and can lend the still running application to a callback, which the
// threaded case uses to go on drawing until the music plays. The direct music timings run jobs of
// their own and leave SoundLibrary's track to the threaded case.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kRuns = 3;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Keeps the fastest run, since other work on the machine tends to add time. With runs at 0 the
// work is not called and the starting 1e300 comes back.
double BestOf(int runs, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, Milliseconds(Clock::now() - start));
    }
    return best;
}

// A title and a column of buttons, as a menu has.
void BuildPage() {
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    UiBuilder::CreatePanel(canvas.transform(), "Background", Color(0.11f, 0.13f, 0.16f, 1));
    UiBuilder::CreateLabel(canvas.transform(), "Title", "Quillmate", 96, TextAnchor::MiddleCenter)
        .GetComponent<RectTransform>()
        ->Place({0, 1}, {1, 1}, {0, -110}, {-200, 130});
    for (int i = 0; i < 6; ++i) {
        Button& button =
            UiBuilder::CreateButton(canvas.transform(), "Button", "Option " + std::to_string(i + 1), {760, 84});
        button.GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -330.0f - 104.0f * i}, {760, 84});
    }
}

void BuildWithoutMusic(Scene&) { BuildPage(); }

// Create leaves the source without a clip, so the player asks SoundLibrary for the track and
// BackgroundMusic::Update polls for it frame by frame.
void BuildWithThreadedMusic(Scene&) {
    BuildPage();
    BackgroundMusic::Create();
}

void BuildWithMusicMadeInTheBuild(Scene&) {
    BuildPage();
    BackgroundMusic& music = BackgroundMusic::Create();
    sound::synth::MusicRenderJob job(sound::synth::ThemeScore(), "music");
    while (!job.Step(std::chrono::seconds(60))) {
    }
    music.GetComponent<AudioSource>()->clip = job.clip();
}

class Bench {
public:
    explicit Bench(bool headless) : headless_(headless) {}

    // Builds the application and the scene and draws one frame; `then` gets it afterwards.
    double FirstFrame(std::function<void(Scene&)> build, const std::function<void(Application&)>& then = {}) {
        const auto start = Clock::now();
        const auto offscreen = gl::StartOffscreenApp(
            {.width = kWidth, .height = kHeight, .scenes = {{"Page", std::move(build)}}, .headless = headless_});
        Application& app = *offscreen;
        Frame(app);
        const double ms = Milliseconds(Clock::now() - start);
        if (then) then(app);
        return ms;
    }

    void Frame(Application& app) const {
        app.Frame();
        if (!headless_) glFinish();
    }

    const char* name() const { return headless_ ? "headless" : "offscreen gl"; }

private:
    bool headless_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::string(argv[1]) == "--headless";
    try {
        std::printf("== making the sounds (best of %d)\n", kRuns);
        double effects = 0;
        for (auto effect : sound::synth::kSoundEffects) {
            const double ms = BestOf(5, [effect] { sound::synth::MakeSoundEffect(effect); });
            effects += ms;
            std::printf("  %-13s %8.2f ms\n", sound::synth::NameOf(effect).c_str(), ms);
        }
        std::printf("  all effects   %8.2f ms\n", effects);
        std::shared_ptr<AudioClip> track;
        const double whole = BestOf(kRuns, [&track] {
            sound::synth::MusicRenderJob job(sound::synth::ThemeScore(), "music");
            while (!job.Step(std::chrono::seconds(60))) {
            }
            track = job.clip();
        });
        std::printf("  music (%.0f s, %d Hz, %d channels, %.1f MB of PCM): %.0f ms in one go\n", track->length(),
                    track->sampleRate(), track->channels(), track->samples().size() * 2 / 1e6, whole);
        {
            sound::synth::MusicRenderJob job(sound::synth::ThemeScore(), "music");
            int slices = 0;
            double longest = 0;
            const auto start = Clock::now();
            for (bool done = false; !done; ++slices) {
                const auto begin = Clock::now();
                done = job.Step(std::chrono::milliseconds(3));
                longest = std::max(longest, Milliseconds(Clock::now() - begin));
            }
            std::printf(
                "  music in 3 ms slices (a build without threads): %d slices (frames), %.0f ms in all, "
                "longest slice %.1f ms\n",
                slices, Milliseconds(Clock::now() - start), longest);
        }

        Bench bench(headless);
        std::printf("== first frame, %s, %dx%d (best of %d where repeatable)\n", bench.name(), kWidth, kHeight, kRuns);
        double without = 1e300, inBuild = 1e300;
        for (int i = 0; i < kRuns; ++i) without = std::min(without, bench.FirstFrame(BuildWithoutMusic));
        std::printf("  without music:                          %7.2f ms\n", without);

        // Once only: the track is made once per process.
        int framesUntilMusic = 0;
        double slowestFrame = 0, untilMusicMs = 0;
        const double threaded = bench.FirstFrame(BuildWithThreadedMusic, [&](Application& app) {
            const auto start = Clock::now();
            while (!BackgroundMusic::backgroundMusic->Audio->isPlaying() && framesUntilMusic < 100000) {
                const auto begin = Clock::now();
                bench.Frame(app);
                slowestFrame = std::max(slowestFrame, Milliseconds(Clock::now() - begin));
                ++framesUntilMusic;
            }
            untilMusicMs = Milliseconds(Clock::now() - start);
        });
        std::printf(
            "  music made on the background thread:    %7.2f ms (then %d frames, %.0f ms, until it "
            "plays; slowest of them %.1f ms)\n",
            threaded, framesUntilMusic, untilMusicMs, slowestFrame);

        for (int i = 0; i < kRuns; ++i) inBuild = std::min(inBuild, bench.FirstFrame(BuildWithMusicMadeInTheBuild));
        std::printf("  music made in the build (first frame):  %7.2f ms\n", inBuild);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
