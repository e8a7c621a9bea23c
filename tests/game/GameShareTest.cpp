// Sharing a game from the pause panel and from the game-over panel, by taps: the picture is
// taken from a frame without the panel, the text is the game's PGN, the panel comes back as it
// was; without the app's sharing or a share sheet the text goes onto the clipboard, and "Copy
// the game" puts it there in any case.
#include "FlatGame.h"
#include "ScopedDataFolder.h"
#include "ScreenCentre.h"
#include "game/GameShare.h"
#include "game/HudSharing.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <vector>

namespace game_testing {
namespace {

// The letters of a frame, in the order they are drawn.
std::string Letters(const platform::DrawList& frame) {
    std::string letters;
    for (const platform::UiQuad& quad : frame.ui) {
        if (quad.font && quad.glyph < 128) letters += static_cast<char>(quad.glyph);
    }
    return letters;
}

// What the app's sharing was handed, and the letters of the frame the picture was taken from
// (the last one drawn when it is handed over).
class SharingSeen : public HudSharing {
public:
    struct Shared {
        SharedGame game;
        std::string picture;
        std::string lettersSeen;
    };
    std::vector<Shared> shared;
    const platform::HeadlessRenderer* renderer = nullptr;
    void Share(const SharedGame& game, const std::string& picturePath) override {
        shared.push_back({game, picturePath, renderer ? Letters(renderer->lastFrame) : ""});
    }
};

class SharingAGame : public FlatGame {
protected:
    testing_support::ScopedDataFolder dataFolder;
    SharingSeen seen;

    SharingAGame() { HudSharing::installed = &seen; }
    ~SharingAGame() override {
        HudSharing::installed = nullptr;
        t.reset();
    }

    void Press(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        TapScreen(testing_support::ScreenCentre(*object->GetComponent<platform::RectTransform>()));
        Frames(1);
    }
    std::string Note() const { return Shown(hud().notePanel) ? hud().noteText->text : ""; }
};

TEST_F(SharingAGame, ThePausePanelAndTheGameOverPanelShareTheBoardAndThePgn) {
    Start();
    seen.renderer = t->parts.renderer;
    Play("e2e4");
    Play("e7e5");
    Press("Pause");
    ASSERT_NE(Letters(t->parts.renderer->lastFrame).find("Paused"), std::string::npos);
    Press("Share");
    Frames(2);
    ASSERT_EQ(seen.shared.size(), 1u);
    EXPECT_TRUE(Shown(hud().pausePanel)) << "back as it was";
    EXPECT_EQ(seen.shared[0].lettersSeen.find("Paused"), std::string::npos) << "the picture's frame has no panel";
    EXPECT_NE(seen.shared[0].lettersSeen.find("Boris"), std::string::npos) << "but the cards' names";
    const SharedGame& playing = seen.shared[0].game;
    EXPECT_EQ(playing.subject, "Quillmate: Anna v Boris, in play");
    for (const char* part : {"[White \"Anna\"]", "[Black \"Boris\"]", "[Result \"*\"]", "1. e4 e5"})
        EXPECT_NE(playing.text.find(part), std::string::npos) << part << " in\n" << playing.text;
    EXPECT_EQ(playing.preview, "Anna v Boris, in play, 1 move.\nThe game as PGN text: Copy puts it on the clipboard.");
    const std::string& picture = seen.shared[0].picture;
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(std::filesystem::file_size(picture), 0u);

    Press("Resign");
    Press("Yes");
    ASSERT_TRUE(Shown(hud().gameOverPanel));
    Press("Share Result");
    Frames(2);
    ASSERT_EQ(seen.shared.size(), 2u);
    EXPECT_TRUE(Shown(hud().gameOverPanel));
    EXPECT_FALSE(Shown(hud().pausePanel)) << "each panel as it was";
    EXPECT_EQ(seen.shared[1].lettersSeen.find("Playagain"), std::string::npos);
    EXPECT_NE(seen.shared[1].lettersSeen.find("resigns"), std::string::npos) << "the result line stays";
    const SharedGame& ended = seen.shared[1].game;
    EXPECT_EQ(ended.subject, "Quillmate: Anna v Boris, 0-1") << "white resigned on its move";
    EXPECT_NE(ended.text.find("[Result \"0-1\"]"), std::string::npos) << ended.text;
    EXPECT_NE(ended.text.find("1. e4 e5 0-1"), std::string::npos) << ended.text;
}

TEST_F(SharingAGame, WithNeitherTheAppsSharingNorASheetTheTextGoesOnTheClipboard) {
    HudSharing::installed = nullptr;
    Start();
    Play("e2e4");
    Press("Pause");
    platform::Application::SetClipboard("");
    Press("Share");
    Frames(2);
    const std::string pgn = platform::Application::GetClipboard();
    EXPECT_EQ(pgn.rfind("[Event ", 0), 0u) << pgn;
    EXPECT_EQ(Note(), GameShare::kCopiedNote);
    ASSERT_EQ(t->parts.window->shared.size(), 1u) << "the platform was asked first";
    EXPECT_EQ(t->parts.window->shared[0].text, pgn);

    t->parts.window->hasShareSheet = true;
    platform::Application::SetClipboard("");
    Press("Share");
    Frames(2);
    EXPECT_EQ(t->parts.window->shared.size(), 2u);
    EXPECT_EQ(platform::Application::GetClipboard(), "") << "the sheet took it";

    Press("Copy the game");
    EXPECT_EQ(platform::Application::GetClipboard(), pgn);
}

}  // namespace
}  // namespace game_testing
