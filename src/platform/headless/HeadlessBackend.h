// The backend without a window or a sound device: input comes only from an InputSimulator,
// frames are assembled but not drawn (the last one is kept for tests), sounds are recorded.
#pragma once

#include "platform/Backend.h"
#include "platform/DrawList.h"

#include <string>
#include <vector>

namespace platform {

class HeadlessWindow : public Window {
public:
    HeadlessWindow(int width, int height) : width_(width), height_(height) {}

    bool PollEvents(InputState&) override { return true; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool IsPaused() const override { return false; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::string GetClipboard() const override { return clipboard_; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    std::vector<std::string> openedUrls;

private:
    int width_;
    int height_;
    std::string clipboard_;
};

class HeadlessRenderer : public Renderer {
public:
    void Render(const DrawList& frame) override {
        lastFrame = frame;
        ++framesRendered;
    }
    // A black picture of the screen's size: nothing is rasterised here.
    Image ReadPixels() override;

    DrawList lastFrame;
    long framesRendered = 0;
};

struct PlayedSound {
    std::string clip;
    float startSeconds = 0;
    bool loop = false;
    float volume = 1;
};

class HeadlessAudioDevice : public AudioDevice {
public:
    std::unique_ptr<AudioVoice> CreateVoice() override;
    // Voices advance by game time, so positions are exact in tests.
    void Update(float deltaSeconds) override;

    std::vector<PlayedSound> played;

private:
    class Voice;
    std::vector<Voice*> voices_;
    friend class Voice;
};

struct HeadlessParts {
    Backend backend;
    HeadlessWindow* window = nullptr;
    HeadlessRenderer* renderer = nullptr;
    HeadlessAudioDevice* audio = nullptr;
};

// The parts stay owned by `backend`; the raw pointers are for tests to look in.
HeadlessParts CreateHeadlessBackend(int width = 1920, int height = 1080);

}  // namespace platform
