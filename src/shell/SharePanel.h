// The share sheet where the platform has none (the desktop, most desktop browsers): a panel
// with the subject, the text and the shared picture, "Copy" (the text to the clipboard) and
// "Save" (a copy of the picture where the player keeps their files), over everything but the
// ads.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace platform {
class Button;
class Label;
}  // namespace platform

class SharePanel : public platform::Component {
public:
    static constexpr int kSortingOrder = 900;
    static constexpr const char* kSavedName = "Quillmate.png";

    std::string subject;
    std::string text;
    std::string filePath;  // the shared picture, or empty when none could be made
    platform::Ref<platform::Label> status;
    platform::Ref<platform::Button> saveButton;

    SharePanel() = default;
    SharePanel(const SharePanel&) = delete;

    // Builds the panel on its own canvas in the active scene. It shows `shownText` in place of
    // a text too long for it (a game's PGN); "Copy" copies the text itself.
    static SharePanel& Open(const std::string& subject, const std::string& text, const std::string& filePath,
                            const std::string& shownText = "");

    void Copy();
    void Save();
    void Close();
};
