// A window that is not there: a fixed size, a clipboard in memory, links, shares and saved
// copies recorded.
#pragma once

#include "platform/Backend.h"

#include <string>
#include <vector>

namespace platform {

class HeadlessWindow : public Window {
public:
    HeadlessWindow(int width, int height) : width_(width), height_(height) {}

    bool PollEvents(InputState&) override { return true; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::string GetClipboard() const override { return clipboard_; }
    void ShowKeyboard(bool shown) override { keyboardShown = shown; }
    // Records the link; a mail link is taken only while the device has a mail app.
    bool OpenURL(const std::string& url) override {
        openedUrls.push_back(url);
        return hasMailApp || url.rfind("mailto:", 0) != 0;
    }
    bool HasTouchScreen() const override { return touchScreen; }
    bool IsPaused() const override { return inBackground; }
    StorageState Storage() const override { return storage; }
    // Records what was shared; answers as a platform with or without a share sheet would.
    bool Share(const std::string& subject, const std::string& text, const std::string& filePath) override {
        shared.push_back({subject, text, filePath});
        return hasShareSheet;
    }
    // Records what would be kept, and writes nothing outside the data folder.
    std::string SaveCopy(const std::filesystem::path& file, const std::string& fileName) override {
        savedCopies.push_back({file, fileName});
        return "saved copies/" + fileName;
    }

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    std::vector<std::string> openedUrls;
    struct SharedText {
        std::string subject;
        std::string text;
        std::string filePath;
    };
    std::vector<SharedText> shared;
    bool hasShareSheet = false;
    bool hasMailApp = true;
    bool keyboardShown = false;
    // Tests of touch devices set it.
    bool touchScreen = false;
    // Tests of an app sent to the background (a hidden page, a minimised window) set it.
    bool inBackground = false;
    // Tests of a platform that tells how it keeps the data folder (a browser) set it.
    StorageState storage;
    struct SavedCopy {
        std::filesystem::path file;
        std::string fileName;
    };
    std::vector<SavedCopy> savedCopies;

private:
    int width_;
    int height_;
    std::string clipboard_;
};

}  // namespace platform
