// The music player and the sound switches across scene loads, on the headless backend (which
// records every sound started): one player for the run, never doubled or restarted by a scene
// that brings its own; a pause that lasts into the next scene; effects silenced by their switch
// while the music plays on; and the game's own track, made in the background, starting when
// it is ready unless the player paused it meanwhile.
#include "../platform/TestApp.h"
#include "FramesUntil.h"
#include "choices/Globals.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Label.h"
#include "sound/BackgroundMusic.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::AudioClip;
using platform::GameObject;
using platform::Label;
using platform::SceneManager;

// A music player whose source gets a short tone named after its scene, so the test can tell
// which copy sounds; `trackOfItsOwn` false leaves the clip to the game's track.
void AddMusic(const std::string& scene, bool trackOfItsOwn = true) {
    BackgroundMusic& music = BackgroundMusic::Create();
    if (trackOfItsOwn)
        music.GetComponent<platform::AudioSource>()->clip = AudioClip::Tone("theme-" + scene, 330, 4.0f, 0.2f);
}

// A settings panel's switch captions; each label starts empty so a test sees what was written.
SoundManager& AddSwitches() {
    GameObject& panel = GameObject::Create("Settings");
    SoundManager& switches = panel.AddComponent<SoundManager>();
    switches.toggleMusictxton = &GameObject::Create("MusicOn").AddComponent<Label>();
    switches.toggleMusictxtoff = &GameObject::Create("MusicOff").AddComponent<Label>();
    switches.toggleButtonon = &GameObject::Create("SoundsOn").AddComponent<Label>();
    switches.toggleButtonoff = &GameObject::Create("SoundsOff").AddComponent<Label>();
    return switches;
}

std::vector<platform::SceneDefinition> Scenes() {
    return {
        {"Menu", [](platform::Scene&) { AddMusic("menu"), AddSwitches(); }},
        {"Game", [](platform::Scene&) { AddMusic("game"), AddSwitches(); }},
        {"Tool", [](platform::Scene&) { AddSwitches(); }},
        {"OwnTrack", [](platform::Scene&) { AddMusic("track", false), AddSwitches(); }},
    };
}

struct Captions {
    std::string musicOn, musicOff, soundsOn, soundsOff;
    bool operator==(const Captions&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Captions& c) {
    return out << "{" << c.musicOn << "|" << c.musicOff << "|" << c.soundsOn << "|" << c.soundsOff << "}";
}

class Music : public ::testing::Test {
protected:
    std::unique_ptr<platform::testing::TestApp> t = std::make_unique<platform::testing::TestApp>(Scenes(), 0.05f);

    void TearDown() override { Globals::MusicToggle = true; }

    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        t->Frames(2);
    }
    BackgroundMusic& Player() { return *BackgroundMusic::backgroundMusic; }
    SoundManager& Switches() { return *GameObject::FindObjectOfType<SoundManager>(); }
    Captions Shown() {
        SoundManager& s = Switches();
        return {s.toggleMusictxton->text, s.toggleMusictxtoff->text, s.toggleButtonon->text, s.toggleButtonoff->text};
    }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& sound : t->parts.audio->played) names.push_back(sound.clip);
        return names;
    }
};

TEST_F(Music, OnePlayerLastsTheRunAndLaterScenesNeitherDoubleNorRestartIt) {
    t->app->LoadFirstScene(0);
    t->Frames(10);
    BackgroundMusic* first = BackgroundMusic::backgroundMusic.get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaying());
    const float before = first->Audio->time();

    for (const char* scene : {"Game", "Menu", "Menu", "Tool", "Game"}) {
        Load(scene);
        EXPECT_EQ(GameObject::FindObjectsOfType<BackgroundMusic>().size(), 1u) << scene;
        EXPECT_EQ(BackgroundMusic::backgroundMusic, first) << scene;
    }
    EXPECT_EQ(Played(), std::vector<std::string>{"theme-menu"}) << "started once, by the first scene's player";
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_NEAR(first->Audio->time(), before + 10 * 0.05f, 1e-3f) << "ran on through the loads";
}

TEST_F(Music, APauseInTheMenuLastsIntoTheGameWhoseSwitchOffersToResume) {
    t->app->LoadFirstScene(0);
    t->Frames(4);
    EXPECT_EQ(Shown(), (Captions{"OFF", "", "OFF", ""}));
    Switches().MusicToggle();
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Shown().musicOff, "ON");
    const float pausedAt = Player().Audio->time();

    Load("Game");
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Shown(), (Captions{"", "ON", "OFF", ""}));
    Switches().MusicToggle();
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Shown().musicOn, "OFF");
    EXPECT_NEAR(Player().Audio->time(), pausedAt, 1e-4f) << "resumed where it stopped";
}

// What each switch shows when its scene starts, for each state the run can be in.
TEST_F(Music, TheSwitchesShowWhatTheNextTapDoes) {
    struct Case {
        bool musicPaused;
        bool effectsOn;
        Captions shown;
    };
    for (const Case& c : {Case{false, true, {"OFF", "", "OFF", ""}}, Case{true, true, {"", "ON", "OFF", ""}},
                          Case{false, false, {"OFF", "", "", "ON"}}, Case{true, false, {"", "ON", "", "ON"}}}) {
        t.reset();
        t = std::make_unique<platform::testing::TestApp>(Scenes(), 0.05f);
        t->app->LoadFirstScene(0);
        t->Frames(1);
        if (c.musicPaused) Player().Pause();
        Globals::MusicToggle = c.effectsOn;
        Load("Game");
        EXPECT_EQ(Shown(), c.shown) << "paused " << c.musicPaused << ", effects " << c.effectsOn;
    }
}

TEST_F(Music, TheEffectsSwitchSilencesEffectsButNotTheMusic) {
    t->app->LoadFirstScene(0);
    t->Frames(2);
    auto click = AudioClip::Tone("click", 2000, 0.03f);
    auto* effects = &GameObject::Create("Sounds").AddComponent<platform::AudioSource>();

    Switches().ButtonToggle();
    EXPECT_FALSE(Globals::MusicToggle);
    EXPECT_EQ(Shown().soundsOff, "ON");
    SoundManager::PlayEffect(effects, click);
    const float musicAt = Player().Audio->time();
    t->Frames(4);
    EXPECT_EQ(Played(), std::vector<std::string>{"theme-menu"});
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_NEAR(Player().Audio->time(), musicAt + 4 * 0.05f, 1e-3f);

    Switches().ButtonToggle();
    EXPECT_TRUE(Globals::MusicToggle);
    EXPECT_EQ(Shown().soundsOn, "OFF");
    SoundManager::PlayEffect(effects, click);
    EXPECT_EQ(Played(), (std::vector<std::string>{"theme-menu", "click"}));
}

TEST_F(Music, SwitchesInASceneWithoutAPlayerLeaveTheMusicCaptionsAlone) {
    t->app->LoadFirstScene(2);
    t->Frames(2);
    EXPECT_EQ(Shown(), (Captions{"", "ON", "OFF", ""}));
    Switches().MusicToggle();
    EXPECT_EQ(Shown(), (Captions{"", "ON", "OFF", ""}));
}

// The game's own track takes a moment to make (and is made once per run): until the player has
// it, it counts as playing; it starts the frame the track is ready, once, looping.
TEST_F(Music, TheGamesTrackStartsWhenItIsMade) {
    t->app->LoadFirstScene(3);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_FALSE(Player().Audio->clip);
    t->Frames(1);
    EXPECT_EQ(Shown().musicOn, "OFF");
    ASSERT_TRUE(testing_support::FramesUntil([&] { t->Frames(1); }, [&] { return Player().Audio->clip != nullptr; },
                                             std::chrono::minutes(2)));
    EXPECT_TRUE(Player().Audio->isPlaying());
    ASSERT_EQ(t->parts.audio->played.size(), 1u);
    EXPECT_EQ(t->parts.audio->played[0].clip, "music");
    EXPECT_TRUE(t->parts.audio->played[0].loop);
}

TEST_F(Music, ATrackPausedBeforeItArrivesWaitsForResume) {
    t->app->LoadFirstScene(3);
    Player().Pause();
    EXPECT_FALSE(Player().IsPlaying());
    ASSERT_TRUE(testing_support::FramesUntil([&] { t->Frames(1); }, [&] { return Player().Audio->clip != nullptr; },
                                             std::chrono::minutes(2)));
    t->Frames(3);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Shown().musicOff, "ON");
    Switches().MusicToggle();
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Played(), std::vector<std::string>{"music"});
}

}  // namespace
