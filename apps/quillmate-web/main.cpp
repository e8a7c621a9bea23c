// quillmate in the browser: the page's canvas on the scene named by the page's address, one
// frame per animation frame of the browser. The address takes the desktop game's options as
// query parameters (?scene=Perft is --scene Perft; the menu by default).
// The data folder is read back from the browser's storage before the game starts. A failure
// is shown on the page in one line, as the desktop game prints it.
#include "GameAnnouncer.h"
#include "SceneList.h"
#include "choices/GameScenes.h"
#include "choices/LaunchChoices.h"
#include "choices/LaunchOptions.h"
#include "choices/Settings.h"
#include "platform/Application.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/web/BrowserLog.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WebBackend.h"
#include "shell/DevLogRouting.h"
#include "shell/ShellServices.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kCanvas = "#canvas";

// The query as command-line words, one a line: "--name" and, when given, its value. "log" is
// the page's own (below).
// clang-format off
EM_JS(char*, OptionsInAddress, (), {
    var words = [];
    new URLSearchParams(location.search).forEach(function(value, name) {
        if (name === "log") return;
        words.push("--" + name);
        if (value !== "") words.push(value);
    });
    var text = words.join("\n");
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// "?log=all" asks for every line of the developer log; a release build logs only what a player
// needs (warnings and errors), so the page stays quick and its console readable.
EM_JS(int, EveryLogLineAsked, (), { return new URLSearchParams(location.search).get("log") === "all" ? 1 : 0; });

EM_JS(void, TellPage, (const char* what, const char* detail), {
    var handler = Module[UTF8ToString(what)];
    if (handler) handler(UTF8ToString(detail));
});

// The times the browser's Back was pressed since the last call (the page counts them).
EM_JS(int, TakeBackPresses, (), {
    var pressed = Module.backPressed | 0;
    Module.backPressed = 0;
    return pressed;
});
// clang-format on

void Say(const std::string& words) { TellPage("onSpoken", words.c_str()); }

struct Game {
    std::unique_ptr<platform::Application> application;
    platform::web::CanvasWindow* window = nullptr;  // owned by the application
    GameAnnouncer announcer{Say};
    bool pictureLost = false;
    bool stopped = false;
    bool shownFirstFrame = false;
};

Game& TheGame() {
    static Game game;
    return game;
}

choices::LaunchOptions OptionsAskedFor() {
    char* text = OptionsInAddress();
    std::vector<std::string> words;
    std::istringstream lines(text);
    std::free(text);
    for (std::string word; std::getline(lines, word);) words.push_back(word);
    return choices::ParseLaunchOptions(words);
}

void Start(Game& game) {
    shell::InstallShellServices();
    choices::Settings::ApplyAtStart();
    platform::ApplicationSettings settings;
    const choices::LaunchOptions options = OptionsAskedFor();
    settings.scenes = quillmate::BuildList(GameSceneOptions{options.fen});
    const int firstScene = quillmate::BuildIndexOf(options.scene, settings.scenes);
    // A game scene opened directly gets the menu's defaults, as on the desktop.
    choices::ApplyLaunchChoices(options, settings.scenes[static_cast<std::size_t>(firstScene)].name);
    platform::web::WebBackend web = platform::web::CreateWebBackend(kCanvas);
    // Hidden pages get no frames, so the game hears at once rather than at the next one.
    web.window->SetVisibilityListener([](bool hidden) {
        if (platform::Application::HasCurrent()) platform::Application::Current().SetPaused(hidden);
    });
    game.window = web.window;
    game.application = std::make_unique<platform::Application>(std::move(web.backend), std::move(settings));
    game.application->LoadFirstScene(firstScene);
}

void Stop(Game& game, const char* what, const std::string& detail) {
    game.stopped = true;
    emscripten_cancel_main_loop();
    TellPage(what, detail.c_str());
}

// Back in a game is the game's own Escape (it pauses), on the puzzles the screen's (a panel
// closes, or the menu comes); anywhere else the page asks whether the player means to leave.
void FollowBack(Game& game) {
    if (TakeBackPresses() == 0) return;
    if (GameScenes::IsBoardScene(platform::SceneManager::GetActiveScene().name())) {
        game.window->queue().KeyDown(platform::KeyCode::Escape);
        game.window->queue().KeyUp(platform::KeyCode::Escape);
    } else {
        TellPage("onLeaveAsked", "");
    }
}

// The page says so while the browser has taken the picture's context back.
void FollowContext(Game& game) {
    if (game.window->contextLost() == game.pictureLost) return;
    game.pictureLost = game.window->contextLost();
    TellPage(game.pictureLost ? "onPictureLost" : "onPictureBack", "");
}

void Step() {
    Game& game = TheGame();
    if (game.stopped) return;
    // The lines of the frame before, and of the workers since.
    platform::web::BrowserLog::Flush();
    try {
        if (!game.application) {
            if (!platform::web::BrowserStorage::Ready()) return;
            Start(game);
        }
        const bool goesOn = game.application->Frame();
        if (!game.shownFirstFrame) {
            game.shownFirstFrame = true;
            TellPage("onFirstFrame", "");
        }
        game.announcer.Check();
        FollowContext(game);
        FollowBack(game);
        // Once every event that came before is handled: a tap's click may come a frame after it.
        if (game.window->queue().empty()) TellPage("onFrameDone", "");
        if (!goesOn) Stop(game, "onQuit", "");
    } catch (const std::exception& error) {
        platform::web::BrowserLog::Flush();
        Stop(game, "onFailure", std::string("error: ") + error.what());
    }
}

}  // namespace

int main() {
    setenv("QUILLMATE_DATA_DIR", kDataFolder, 1);
#ifdef NDEBUG
    const bool everyLine = EveryLogLineAsked() != 0;
#else
    const bool everyLine = true;
#endif
    platform::web::BrowserLog::Install(everyLine ? platform::LogKind::Info : platform::LogKind::Warning);
    shell::RouteDevLogToPlatformLog();
    // The random numbers are made again from their seed, the share picture with each share, and
    // the preferences are small: none of them is worth asking the browser to keep the site for.
    platform::web::BrowserStorage::Mount(kDataFolder, {"RandomNumbers.txt", "preferences.json", "Quillmate.png"});
    emscripten_set_main_loop(Step, 0, false);
    return 0;
}
