// Scene loads from the build list, by index and by name, with objects kept across loads.
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Drives scene changes frame by frame and checks which objects go, which stay and when the change
// takes effect. Counter tells how many updates an object had and can report its destruction to the
// fixture, while Music carries one instance over from scene to scene. Each scene of the fixture
// builds a thing of its own and a Music, so a load brings a second Music that has to give way.
// LoadScene leaves the current scene in place until the end of a frame, so tests run one before
// they look for its effect.
struct Counter : Component {
    int updates = 0;
    int* destroyed = nullptr;
    void Update() override { ++updates; }
    void OnDestroy() override {
        // Null in the SceneBuild test, which counts updates alone.
        if (destroyed) ++*destroyed;
    }
};

// Scene "Menu" holds a "Music" object that keeps itself across loads (once: a second copy
// removes itself, as a scene loaded again brings its own).
struct Music : Component {
    static inline Music* instance = nullptr;
    void Awake() override {
        if (instance && instance != this) {
            // Destroy waits until the end of a frame, so the copy exists beside the first for a
            // while; returning here keeps it from taking over instance.
            GameObject::Destroy(gameObject());
            return;
        }
        instance = this;
        GameObject::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // A copy that goes must not clear the pointer to the one that stays.
        if (instance == this) instance = nullptr;
    }
};

struct Scenes : ::testing::Test {
    // Declared before t, so it outlives the app: members are destroyed in reverse order, and a
    // Counter that goes with the app still has somewhere to count.
    int destroyed = 0;
    std::unique_ptr<TestApp> t;
    void SetUp() override {
        Music::instance = nullptr;
        auto build = [this](const char* object) {
            // Captures by value, since build is gone by the time a test loads further scenes.
            return [this, object](Scene&) {
                GameObject::Create(object).AddComponent<Counter>().destroyed = &destroyed;
                GameObject::Create("Music").AddComponent<Music>();
            };
        };
        t = std::make_unique<TestApp>(std::vector<SceneDefinition>{
            {"Menu", build("MenuThing")}, {"Game", build("GameThing")}, {"Tools", build("ToolThing")}});
        t->app->LoadFirstScene(0);
    }
};

TEST_F(Scenes, TheBuildListNamesScenesByIndex) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "Game");
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(3), "");
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Tools"), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
}

TEST_F(Scenes, ALoadReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
    t->Frames(2);
    Music* music = Music::instance;
    ASSERT_NE(music, nullptr);
    GameObject* menuThing = GameObject::Find("MenuThing");

    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");  // not yet
    EXPECT_EQ(GameObject::Find("MenuThing"), menuThing);
    t->Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(GameObject::Find("MenuThing"), nullptr);
    EXPECT_NE(GameObject::Find("GameThing"), nullptr);
    // This is MenuThing's Counter; GameThing's is alive, and Music does not count here.
    EXPECT_EQ(destroyed, 1);

    t->Frames(1);  // the new scene's copy of the music removed itself at the end of that frame
    EXPECT_EQ(Music::instance, music);
    EXPECT_EQ(GameObject::FindObjectsOfType<Music>().size(), 1u);

    SceneManager::LoadScene("Tools");
    t->Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Tools");
    EXPECT_EQ(Music::instance, music);
    EXPECT_EQ(GameObject::Find("Music"), &music->gameObject());
}

TEST_F(Scenes, ReloadingTheSameSceneBuildsItAfresh) {
    t->Frames(3);
    Counter* before = GameObject::Find("MenuThing")->GetComponent<Counter>();
    EXPECT_EQ(before->updates, 3);
    SceneManager::LoadScene("Menu");
    t->Frames(2);
    Counter* after = GameObject::Find("MenuThing")->GetComponent<Counter>();
    // The first of the two frames still updates the old object and then swaps the scene, so the
    // new one has seen only the second.
    EXPECT_EQ(after->updates, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Scenes, UnknownScenesAreLoggedAndIgnored) {
    LogCapture log;
    SceneManager::LoadScene(9);
    SceneManager::LoadScene("Nowhere");
    t->Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"scene 9 is not in the build list",
                                                      "scene 'Nowhere' is not in the build list"}));
    EXPECT_THROW(t->app->LoadFirstScene("Nowhere"), std::invalid_argument);
}

TEST_F(Scenes, UnloadingTheActiveSceneLeavesAnEmptyOneUnlessALoadFollows) {
    SceneManager::UnloadScene("Menu");
    SceneManager::LoadScene(0);
    t->Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    SceneManager::UnloadScene(0);
    t->Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    EXPECT_EQ(GameObject::Find("MenuThing"), nullptr);
    // Music was moved out of its scene when it woke, so the unload does not reach it.
    EXPECT_NE(GameObject::Find("Music"), nullptr);
}

// An object that moves itself to the kept scene as it wakes must not keep the object made
// after it from waking (and so from starting and updating).
TEST(SceneBuild, AnObjectKeptAcrossLoadsAsItWakesLetsTheNextOneWake) {
    Music::instance = nullptr;
    TestApp t({{"Menu", [](Scene&) {
                    // Made first, so that it leaves the scene while the others are still waiting
                    // to wake. Last checks that the objects further on are reached too, not just
                    // the next one.
                    GameObject::Create("Music").AddComponent<Music>();
                    GameObject::Create("Next").AddComponent<Counter>();
                    GameObject::Create("Last").AddComponent<Counter>();
                }}});
    t.app->LoadFirstScene(0);
    t.Frames(1);
    EXPECT_EQ(GameObject::Find("Next")->GetComponent<Counter>()->updates, 1);
    EXPECT_EQ(GameObject::Find("Last")->GetComponent<Counter>()->updates, 1);
}

}  // namespace
}  // namespace platform::testing
