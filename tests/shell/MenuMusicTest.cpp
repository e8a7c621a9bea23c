// The menu's sounds: the run's one music player survives the loads between the menu and the
// games without doubling, and the effects switch silences the menu's clicks but not the music.
#include "FramesUntil.h"
#include "MenuTestScenes.h"
#include "sound/SoundManager.h"

#include <algorithm>

namespace {

using menu_testing::MenuTest;

class MenuMusic : public MenuTest {
protected:
    MenuMusic() { OpenMenu(); }

    long Played(const std::string& clip) {
        return std::count_if(parts.audio->played.begin(), parts.audio->played.end(),
                             [&clip](const platform::PlayedSound& sound) { return sound.clip == clip; });
    }
    // The game's track is made in the background; frames run until it plays.
    bool MusicStarted() {
        return testing_support::FramesUntil([this] { Frames(1); }, [this] { return Played("music") > 0; },
                                            std::chrono::seconds(30));
    }
};

TEST_F(MenuMusic, OnePlayerPlaysThroughTheMenuAndTheGamesWithoutStartingAgain) {
    ASSERT_TRUE(MusicStarted());
    const auto first = BackgroundMusic::backgroundMusic;
    for (int scene : {4, 0, 3, 0, 0, 1}) {
        SCOPED_TRACE(scene);
        platform::SceneManager::LoadScene(scene);
        Frames(3);
        EXPECT_EQ(platform::GameObject::FindObjectsOfType<BackgroundMusic>().size(), 1u);
        EXPECT_EQ(BackgroundMusic::backgroundMusic, first);
        EXPECT_TRUE(first->IsPlaying());
    }
    EXPECT_EQ(Played("music"), 1);
}

TEST_F(MenuMusic, TheEffectsSwitchSilencesTheClicksButNotTheMusic) {
    ASSERT_TRUE(MusicStarted());
    Tap("RulesBtn");
    EXPECT_EQ(Played("button-click"), 1);
    Tap("RulesClose");
    EXPECT_EQ(Played("button-click"), 2);

    Tap("SettingBtn");
    Tap("SFXBtn");  // the click sounds as it goes off
    const long clicks = Played("button-click");
    EXPECT_FALSE(Globals::MusicToggle);
    Tap("SettingClose");
    Tap("RulesBtn");
    Tap("RulesClose");
    EXPECT_EQ(Played("button-click"), clicks);
    EXPECT_TRUE(BackgroundMusic::backgroundMusic->IsPlaying());
    EXPECT_EQ(Played("music"), 1);
}

}  // namespace
