// quillmate in the browser: the page's canvas on the scene named by the page's address, one
// frame per animation frame of the browser. The address takes the desktop game's options as
// query parameters (?scene=Perft is --scene Perft; the menu by default).
// The data folder is read back from the browser's storage before the game starts. A failure
// is shown on the page in one line, as the desktop game prints it.
#include "SceneList.h"
#include "choices/LaunchChoices.h"
#include "choices/LaunchOptions.h"
#include "platform/Application.h"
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

// The query as command-line words, one a line: "--name" and, when given, its value.
// clang-format off
EM_JS(char*, OptionsInAddress, (), {
    var words = [];
    new URLSearchParams(location.search).forEach(function(value, name) {
        words.push("--" + name);
        if (value !== "") words.push(value);
    });
    var text = words.join("\n");
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, TellPage, (const char* what, const char* detail), {
    var handler = Module[UTF8ToString(what)];
    if (handler) handler(UTF8ToString(detail));
});
// clang-format on

struct Game {
    std::unique_ptr<platform::Application> application;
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
    game.application = std::make_unique<platform::Application>(std::move(web.backend), std::move(settings));
    game.application->LoadFirstScene(firstScene);
}

void Stop(Game& game, const char* what, const std::string& detail) {
    game.stopped = true;
    emscripten_cancel_main_loop();
    TellPage(what, detail.c_str());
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
        if (!goesOn) Stop(game, "onQuit", "");
    } catch (const std::exception& error) {
        platform::web::BrowserLog::Flush();
        Stop(game, "onFailure", std::string("error: ") + error.what());
    }
}

}  // namespace

int main() {
    setenv("QUILLMATE_DATA_DIR", kDataFolder, 1);
    platform::web::BrowserLog::Install();
    shell::RouteDevLogToPlatformLog();
    platform::web::BrowserStorage::Mount(kDataFolder);
    emscripten_set_main_loop(Step, 0, false);
    return 0;
}
