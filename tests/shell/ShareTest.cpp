// The share button: a picture of the app made by the game, the subject and the text with the
// store page, to the platform's share sheet, or to the share panel (Copy, Save) where there is
// none.
#include "MenuTestScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/NativeSharing.h"
#include "shell/SharePanel.h"
#include "shell/ShellHudSharing.h"

#include <filesystem>

namespace {

using menu_testing::MenuTest;

class Share : public MenuTest {
protected:
    Share() {
        OpenMenu();
        std::filesystem::remove(Picture());
    }
    static std::filesystem::path Picture() { return platform::Application::persistentDataPath() / "Quillmate.png"; }
    SharePanel* Panel() { return platform::GameObject::FindObjectOfType<SharePanel>(); }
};

TEST_F(Share, TheTextNamesTheGameAndItsStorePage) {
    EXPECT_EQ(NativeSharing::ShareText(),
              "Quillmate: Reminds your childhood! Play with friends and families. Free install: "
              "https://play.google.com/store/apps/details?id=com.quillmate.chess");
}

TEST_F(Share, WithAShareSheetThePictureAndTheWordsGoToIt) {
    parts.window->hasShareSheet = true;
    Tap("ShareBtn");
    Frames(1);
    ASSERT_EQ(parts.window->shared.size(), 1u);
    const auto& shared = parts.window->shared.front();
    EXPECT_EQ(shared.subject, "Quillmate 3D");
    EXPECT_EQ(shared.text, NativeSharing::ShareText());
    EXPECT_EQ(shared.filePath, Picture().string());
    EXPECT_GT(std::filesystem::file_size(Picture()), 0u) << "a screenshot of the frame";
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(Share, WithoutOneThePanelCopiesTheTextAndSavesThePicture) {
    Tap("ShareBtn");
    Frames(1);
    ASSERT_EQ(parts.window->shared.size(), 1u) << "the platform was asked first";
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Shown("Subject"));
    EXPECT_EQ(platform::GameObject::Find("Subject")->GetComponent<platform::Label>()->text, "Quillmate 3D");

    Tap("Copy");
    EXPECT_EQ(platform::Application::GetClipboard(), NativeSharing::ShareText());
    Tap("Save");
    ASSERT_EQ(parts.window->savedCopies.size(), 1u);
    EXPECT_EQ(parts.window->savedCopies.front().file, Picture());
    EXPECT_EQ(parts.window->savedCopies.front().fileName, "Quillmate.png");
    EXPECT_EQ(Panel()->status->text, "Saved to saved copies/Quillmate.png");

    Tap("ShareClose");
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(Share, APictureThatCannotBeWrittenLeavesTheWordsToShare) {
    std::filesystem::create_directory(Picture());  // a folder where the file should go
    platform::LogCapture log;
    Tap("ShareBtn");
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(parts.window->shared.front().filePath, "");
    EXPECT_FALSE(Panel()->saveButton->interactable);
    EXPECT_FALSE(log.Errors().empty());
    std::filesystem::remove(Picture());
}

// A game shared where the platform has no sheet: the panel shows the game's preview in place of
// its PGN text, which "Copy" puts on the clipboard whole.
TEST_F(Share, AGameWithoutASheetShowsItsPreviewAndCopiesItsWholeText) {
    ShellHudSharing sharing;
    const SharedGame game{"Quillmate: Ann v Bob, 1-0",
                          "[Event \"Casual game\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n",
                          "Ann v Bob, 1-0, 4 moves.\nThe game as PGN text: Copy puts it on the clipboard."};
    sharing.Share(game, "");
    Frames(1);
    ASSERT_EQ(parts.window->shared.size(), 1u) << "the platform was asked first";
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(platform::GameObject::Find("Subject")->GetComponent<platform::Label>()->text, game.subject);
    bool previewShown = false;
    for (const platform::Label* label : Panel()->gameObject().GetComponentsInChildren<platform::Label>())
        previewShown = previewShown || label->text == game.preview;
    EXPECT_TRUE(previewShown) << "the preview in place of the text";
    EXPECT_FALSE(Panel()->saveButton->interactable) << "no picture to save";
    Tap("Copy");
    EXPECT_EQ(platform::Application::GetClipboard(), game.text);
}

}  // namespace
