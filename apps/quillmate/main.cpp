// quillmate: the game. Opens a window on the scene asked for (the menu by default), or runs
// without one (--headless), or renders a few frames to a PNG file (--screenshot), which works
// on machines without a display. Failures: one "error: ..." line and exit status 2.
#include "SceneList.h"
#include "choices/LaunchChoices.h"
#include "choices/LaunchOptions.h"
#include "choices/Settings.h"
#include "game/AutoPlayer.h"
#include "game/GameManagerBase.h"
#include "game/archive/ArchiveScreen.h"
#include "game/keeping/NextGame.h"
#include "game/keeping/SavedGameFile.h"
#include "game/puzzles/PuzzleLibrary.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "shell/DevLogRouting.h"
#include "shell/ShellServices.h"

#ifdef QUILLMATE_HAS_GL
#include "platform/gl/GlBackend.h"
#include "platform/gl/GlfwWindow.h"
#include "platform/render/PngWriter.h"
#endif

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using choices::LaunchOptions;

// Frames counted on the command line advance game time by a fixed 60th of a second, so a
// screenshot or a scripted run shows the same thing on any machine.
constexpr float kScriptedFrameTime = 1.0f / 60;

platform::Backend MakeBackend(const LaunchOptions& options) {
    if (options.headless) return std::move(platform::CreateHeadlessBackend(options.width, options.height).backend);
#ifdef QUILLMATE_HAS_GL
    platform::gl::GlBackendOptions gl;
    gl.width = options.width;
    gl.height = options.height;
    if (!options.screenshot.empty()) {
        gl.surface = platform::gl::Surface::Auto;
    } else if (!platform::gl::DisplayAvailable()) {
        // What is missing and what works without it, in one line.
        throw std::runtime_error(
            "no display to open a window on (DISPLAY is not set); use --screenshot FILE.png to render frames "
            "without one, or --headless");
    }
    return platform::gl::CreateGlBackend(gl);
#else
    throw std::runtime_error(
        "this build has no window support (configured with QUILLMATE_BUILD_GL=OFF); use --headless");
#endif
}

using WallClock = std::chrono::steady_clock;

// Waits for the next 60th of a second after `next` (and moves it on), unless the frame ran late.
void WaitForNextFrame(WallClock::time_point& next) {
    next += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / 60));
    const auto now = WallClock::now();
    if (next > now) {
        std::this_thread::sleep_until(next);
    } else {
        next = now;
    }
}

// Until the window closes or the app quits, at most 60 frames a second (a window without
// vertical sync, or none at all, would otherwise spin).
void RunPaced(platform::Application& application) {
    auto next = WallClock::now();
    while (application.Frame()) WaitForNextFrame(next);
}

// The game runs something on the wall clock (a computer player thinking, a clock running).
bool RealTimeNeeded() {
    const auto* game = platform::GameObject::FindObjectOfType<GameManagerBase>();
    return game != nullptr && game->RealTimeNeeded();
}

// `frames` frames of fixed game time, as fast as they run, except while the game runs
// something on the wall clock (a computer player thinking, a clock running): those frames
// keep to 60 a second, so the game and the wall clock agree.
void RunCounted(platform::Application& application, long frames) {
    auto next = WallClock::now();
    for (long i = 0; i < frames && application.Frame(); ++i) {
        if (RealTimeNeeded()) {
            WaitForNextFrame(next);
        } else {
            next = WallClock::now();
        }
    }
}

// The saved game's scene, with the game handed to it; an error when there is none to go back to.
std::string ContinueSavedGame() {
    const SavedGameFile::Found found = SavedGameFile::Read();
    if (!found.game) {
        throw std::runtime_error(found.problem.empty() ? "--continue: there is no saved game to continue"
                                                       : "--continue: " + found.problem);
    }
    NextGame::Continue(*found.game);
    return found.game->scene;
}

int Run(const LaunchOptions& options) {
    shell::RouteDevLogToPlatformLog();
    shell::InstallShellServices();
    choices::Settings::ApplyAtStart();
    platform::ApplicationSettings settings;
    settings.scenes = quillmate::BuildList(GameSceneOptions{options.fen, options.review});
    ArchiveScreen::fileToImport = options.open;
    const std::string scene = options.continueSaved ? ContinueSavedGame() : options.scene;
    const int firstScene = quillmate::BuildIndexOf(scene, settings.scenes);
    if (!options.continueSaved) {
        choices::ApplyLaunchChoices(options, settings.scenes[static_cast<std::size_t>(firstScene)].name);
    }
    if (options.frames > 0) settings.simulatedFrameTime = kScriptedFrameTime;
    platform::Application application(MakeBackend(options), std::move(settings));
    application.LoadFirstScene(firstScene);
    if (options.autoplaySeed != 0) AutoPlayer::Start(options.autoplaySeed);

    if (options.frames > 0) {
        RunCounted(application, options.frames);
    } else {
        RunPaced(application);
    }
#ifdef QUILLMATE_HAS_GL
    if (!options.screenshot.empty()) {
        platform::WritePng(application.backend().renderer->ReadPixels(), options.screenshot);
        std::cout << "wrote " << options.screenshot << " (" << options.width << "x" << options.height << ", frame "
                  << options.frames << ")\n";
    }
#endif
    return 0;
}

// Adds a puzzle file to the player's puzzles and says what became of its lines: status 0 when
// something was read, 1 when nothing in it was a puzzle.
int ImportPuzzles(const std::string& path) {
    const PuzzleLibrary::ImportResult result =
        PuzzleLibrary::Import(path, [](std::size_t lines) { std::cout << "  " << lines << " lines..." << std::endl; });
    std::cout << path << ": " << result.counts.Summary();
    if (result.overLimit > 0) {
        std::cout << "; " << result.overLimit << " not kept beyond the " << PuzzleLibrary::mostImported
                  << " puzzles the game keeps";
    }
    std::cout << "\n";
    for (const std::string& problem : result.counts.firstProblems) std::cout << "  " << problem << "\n";
    std::cout << result.kept << " imported puzzles in " << PuzzleLibrary::Folder().string() << "\n";
    return result.counts.read > 0 || result.counts.known > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    try {
        options = choices::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "error: " << error.what() << "\n\n" << choices::kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << choices::kUsage;
        return 0;
    }
    try {
        if (!options.importPuzzles.empty()) return ImportPuzzles(options.importPuzzles);
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
