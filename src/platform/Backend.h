// The seam between the platform layer and the machine: a window with its input, a renderer
// and an audio device. The headless backend implements all three without a window or a sound
// device; the gl backend with GLFW, OpenGL ES 3.0 and OpenAL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;
class InputState;
class AudioClip;

// An RGBA8 picture, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Window {
public:
    virtual ~Window() = default;
    // Fills this frame's input snapshot from the window system; false once the user closed it.
    virtual bool PollEvents(InputState& input) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the scene's cameras in depth order, then its canvases; presents the frame.
    virtual void Render(Scene& scene) = 0;
    // The last frame drawn, for screenshots and visual tests.
    virtual Image ReadPixels() = 0;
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
};

struct Backend {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
};

}  // namespace platform
