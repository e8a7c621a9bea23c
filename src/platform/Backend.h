// The seam between the platform layer and the machine: a window with its input, a renderer
// and an audio device. The headless backend implements all three without a window or a sound
// device; the gl backend with GLFW, OpenGL ES 3.0 and OpenAL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
class InputState;
struct DrawList;

// An RGBA8 picture of a frame, rows from the top (what screenshots write). Not to be confused
// with the UI widget Image.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// How the platform keeps the data folder, where it can tell (a browser can): the space used and
// offered, and whether it agreed to keep it when space runs short.
struct StorageState {
    bool known = false;  // false: nothing to say (the desktop keeps its files on its own disk)
    double usedBytes = 0;
    double quotaBytes = 0;  // 0 when not given
    bool kept = false;
};

class Window {
public:
    virtual ~Window() = default;
    // Reports the events since the last call into `input` (the frame loop has already cleared
    // its per-frame parts). Pointer positions are framebuffer pixels from the bottom left.
    // Returns false once the user closed the window.
    virtual bool PollEvents(InputState& input) = 0;
    // The drawing area in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Minimised or otherwise in the background: the app counts as paused.
    virtual bool IsPaused() const { return false; }
    // The device has a touch screen (a phone or tablet): the game then expects fingers, not a
    // mouse.
    virtual bool HasTouchScreen() const { return false; }
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() const = 0;
    // The on-screen keyboard, where the platform has one: shown while a text field is being
    // edited, its keys then arriving as typed text and key presses.
    virtual void ShowKeyboard(bool /*shown*/) {}
    // Opens a link with the desktop's handler (a window without a desktop records it); false
    // when the platform knows nothing took it (no program for mail links, say).
    virtual bool OpenURL(const std::string& url);
    // Offers the text, and the file at `filePath` when it is not empty, to the system's share
    // sheet; false where there is none, and the caller shows the text to copy instead.
    virtual bool Share(const std::string& /*subject*/, const std::string& /*text*/, const std::string& /*filePath*/) {
        return false;
    }
    // Keeps a copy of `file` where the user finds their own files, named `fileName` (its folder
    // part ignored): on the desktop the pictures folder ($XDG_PICTURES_DIR, else ~/Pictures,
    // else home), without replacing a file already there. Returns where it went; throws
    // std::runtime_error saying why when it cannot.
    virtual std::string SaveCopy(const std::filesystem::path& file, const std::string& fileName);
    // Asks the user for a text file (the browser's file picker, taking files whose names end in
    // one of `extensions`, ".pgn"); false where there is none. `picked` is called later, on the
    // main thread between frames, with the file's name and text, if one is picked.
    virtual bool PickTextFile(const std::string& /*extensions*/,
                              std::function<void(const std::string& name, const std::string& text)> /*picked*/) {
        return false;
    }
    // Whether PickTextFile can ask (so a screen shows its button only where it works).
    virtual bool CanPickTextFiles() const { return false; }
    // What the platform says of the data folder's storage.
    virtual StorageState Storage() const { return {}; }
    // Writes what changed in the data folder out to where the platform keeps it, now (see
    // DataFolder::KeepNow); nothing where the folder is on the disk.
    virtual void KeepDataFolderNow() {}
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the frame the platform assembled and presents it.
    virtual void Render(const DrawList& frame) = 0;
    // The last frame drawn, for screenshots and visual tests; may be empty where nothing is
    // drawn for real.
    virtual Picture ReadPixels() = 0;
};

// One playing voice, owned by an audio source.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void Play(const AudioClip& clip, float startSeconds, bool loop, float volume) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool IsPlaying() const = 0;
    virtual float PositionSeconds() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // Once per frame with the frame's game time, after the frame ran.
    virtual void Update(float /*deltaSeconds*/) {}
};

struct Backend {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
};

// The window of the running application, or null while none runs: how the modules below the
// frame loop reach it (the screen's size, the touch screen, a text field's clipboard and
// on-screen keyboard). The application sets it for its lifetime. Main thread only.
Window* RunningWindow();
void SetRunningWindow(Window* window);

}  // namespace platform
