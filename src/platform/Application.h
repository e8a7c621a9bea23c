// The running game: owns the backend, the scenes and the frame loop. Frame() is one whole
// frame, so a browser's main loop can drive it as well as Run():
//   input -> UI and pointer events -> pending Starts -> fixed steps -> Update -> routines
//   -> LateUpdate -> render (OnGUI) -> end-of-frame routines -> deferred removals -> scene load
#pragma once

#include "platform/Backend.h"
#include "platform/input/SimulatedInputTarget.h"
#include "platform/object/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class InputState;
struct DrawList;
class World;

// A failure the game cannot run past (a missing font, a window that did not open); main()
// prints it as one line and exits with status 2.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ApplicationSettings {
    std::vector<SceneDefinition> scenes;  // the build list, index 0 first
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3;  // a longer frame (a stall) counts as this long
    // When > 0 every frame advances game time by exactly this, whatever the clock says
    // (tests, screenshots, benchmarks).
    float simulatedFrameTime = 0;
};

class Application final : public SimulatedInputTarget {
public:
    // Loads the default font (a FatalError when it is missing). One application at a time.
    Application(Backend backend, ApplicationSettings settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds a scene of the build list at once, before the first frame; throws
    // std::invalid_argument for an index or name not in it.
    void LoadFirstScene(int buildIndex);
    void LoadFirstScene(const std::string& name);

    // One frame; false once the app should stop (Quit, or the window was closed).
    bool Frame() override;
    // Frames until the app stops, or `frames` of them when > 0. Returns the frames run.
    long Run(long frames = 0);

    void SetSimulatedFrameTime(float seconds);
    // Tells every component (OnApplicationPause) when the state changes.
    void SetPaused(bool paused);
    // Input events for the next frame, applied after the window's own (InputSimulator).
    void QueueInput(std::function<void(InputState&)> event) override;

    Backend& backend() { return backend_; }
    const InputState& input() const;
    World& world() { return *world_; }
    // The frame's picture as last assembled (what the renderer was given).
    const DrawList& lastDrawList() const;

    static Application& Current();
    static bool HasCurrent();

    // True from the application's construction to its end (scene building included); code
    // run outside one, such as a unit test of a tool, sees false.
    static bool isPlaying();
    static bool isPaused();
    static void Quit();
    static bool quitRequested();
    // See Window::OpenURL: false when the platform knows nothing took the link.
    static bool OpenURL(const std::string& url);
    static std::string GetClipboard();
    static void SetClipboard(const std::string& text);
    // The on-screen keyboard (see Window::ShowKeyboard); nothing without a running application.
    static void ShowKeyboard(bool shown);
    // The system share sheet with a subject, a text and, when given, a file; false where the
    // platform has none.
    static bool Share(const std::string& subject, const std::string& text, const std::string& filePath = "");
    // A copy of a file for the user to keep (Window::SaveCopy); says where it went, or throws
    // std::runtime_error.
    static std::string SaveCopy(const std::filesystem::path& file, const std::string& fileName);
    // A text file the user picks (Window::PickTextFile); false where the platform cannot ask.
    static bool PickTextFile(const std::string& extensions,
                             std::function<void(const std::string& name, const std::string& text)> picked);
    static bool CanPickTextFiles();
    static std::filesystem::path persistentDataPath();
    // The window's account of the data folder's storage (unknown without a window).
    static StorageState Storage();

private:
    struct Impl;
    Backend backend_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
