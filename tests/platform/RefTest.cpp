// Object identity: what a Ref yields after its object is destroyed, and the pointer routing
// (UI widgets and collider objects) that keeps its targets across frames, with a new object
// made where the old one was.
#include "TestApp.h"
#include "platform/Primitives.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::testing {
namespace {

struct Plain : Component {};

TEST(Refs, ARefYieldsItsObjectUntilTheObjectIsDestroyedWhicheverWayItGoes) {
    // `remove` destroys what the scene made; `framesAfter` frames then run. `objectGone` and
    // `componentGone`: what the Refs to the object and to its component yield afterwards.
    struct Case {
        const char* name;
        std::function<void(GameObject& root, GameObject& child, Plain& component)> remove;
        int framesAfter;
        bool objectGone, componentGone;
    };
    const Case cases[] = {
        {"nothing removed", [](GameObject&, GameObject&, Plain&) {}, 1, false, false},
        {"Destroy, before the frame ends", [](GameObject&, GameObject& c, Plain&) { GameObject::Destroy(c); }, 0, false,
         false},
        {"Destroy, after the frame", [](GameObject&, GameObject& c, Plain&) { GameObject::Destroy(c); }, 1, true, true},
        {"DestroyImmediate", [](GameObject&, GameObject& c, Plain&) { GameObject::DestroyImmediate(c); }, 0, true,
         true},
        {"the parent destroyed", [](GameObject& r, GameObject&, Plain&) { GameObject::DestroyImmediate(r); }, 0, true,
         true},
        {"only the component destroyed", [](GameObject&, GameObject&, Plain& p) { GameObject::DestroyImmediate(p); }, 0,
         false, true},
        {"another scene loaded", [](GameObject&, GameObject&, Plain&) { SceneManager::LoadScene(1); }, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t({{"First", nullptr}, {"Second", nullptr}});
        t.app->LoadFirstScene(0);
        GameObject& root = GameObject::Create("Root");
        GameObject& child = GameObject::Create("Child", &root.transform());
        Plain& component = child.AddComponent<Plain>();
        Ref<GameObject> object = child;
        Ref<Plain> ref = component;
        t.Frames(1);
        c.remove(root, child, component);
        t.Frames(c.framesAfter);
        EXPECT_EQ(object.get() == nullptr, c.objectGone);
        EXPECT_EQ(ref.get() == nullptr, c.componentGone);
        EXPECT_EQ(static_cast<bool>(ref), !c.componentGone);
    }
}

TEST(Refs, ANewObjectInTheSlotOrAtTheAddressOfAFreedOneIsNotTakenForIt) {
    TestApp t;
    t.app->LoadFirstScene(0);
    std::vector<Ref<Plain>> old;
    std::vector<std::uint64_t> oldIds;
    for (int i = 0; i < 8; ++i) {
        Plain& p = GameObject::Create("Old").AddComponent<Plain>();
        old.emplace_back(p);
        oldIds.push_back(p.instanceId());
        GameObject::Destroy(p.gameObject());
    }
    t.Frames(1);  // freed: their slots and their memory are free for the next ones
    std::vector<Plain*> fresh;
    for (int i = 0; i < 8; ++i) fresh.push_back(&GameObject::Create("New").AddComponent<Plain>());
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(old[i].get(), nullptr);
        EXPECT_FALSE(old[i]);
        EXPECT_EQ(old[i], nullptr);
        for (Plain* p : fresh) EXPECT_NE(p->instanceId(), oldIds[i]);
    }
    for (Plain* p : fresh) EXPECT_EQ(Ref<Plain>(p).get(), p);
}

TEST(Refs, EqualWhenTheyYieldTheSameObjectAndConvertToABase) {
    TestApp t;
    t.app->LoadFirstScene(0);
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Button& a = UiBuilder::CreateButton(canvas.transform(), "A", "A");
    Button& b = UiBuilder::CreateButton(canvas.transform(), "B", "B");
    Ref<Button> refA = a;
    Ref<Selectable> asBase = refA;
    EXPECT_EQ(asBase.get(), static_cast<Selectable*>(&a));
    EXPECT_EQ(asBase, refA);
    EXPECT_EQ(refA, &a);
    EXPECT_FALSE(refA == Ref<Button>(b));
    EXPECT_EQ(Ref<Button>(), nullptr);
    GameObject::DestroyImmediate(a.gameObject());
    EXPECT_EQ(refA, nullptr);
    EXPECT_EQ(asBase, Ref<Button>());
    EXPECT_NE(refA, Ref<Button>(b));
}

// Widgets and collider objects that write down what they were told, by name.
struct Journal {
    std::vector<std::string> calls;
};

class RecordingButton : public Button {
public:
    RecordingButton(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
    void OnUiPointerEnter(const PointerEvent& e) override {
        Note("enter", [&] { Button::OnUiPointerEnter(e); });
    }
    void OnUiPointerExit(const PointerEvent& e) override {
        Note("exit", [&] { Button::OnUiPointerExit(e); });
    }
    void OnUiPointerDown(const PointerEvent& e) override {
        Note("down", [&] { Button::OnUiPointerDown(e); });
    }
    void OnUiPointerUp(const PointerEvent& e) override {
        Note("up", [&] { Button::OnUiPointerUp(e); });
    }
    void OnUiPointerClick(const PointerEvent& e) override {
        Note("click", [&] { Button::OnUiPointerClick(e); });
    }
    void OnDeselect() override {
        Note("deselect", [] {});
    }

private:
    template <class F>
    void Note(const char* what, F&& base) {
        journal_->calls.push_back(name_ + "." + what);
        base();
    }
    Journal* journal_;
    std::string name_;
};

class RecordingSquare : public Component {
public:
    RecordingSquare(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
    void OnPointerEnter() override { Note("enter"); }
    void OnPointerExit() override { Note("exit"); }
    void OnPointerDown() override { Note("down"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerClick() override { Note("click"); }

private:
    void Note(const char* what) { journal_->calls.push_back(name_ + "." + what); }
    Journal* journal_;
    std::string name_;
};

// Runs `replace` in the Update of the frame it is armed for.
struct Stagehand : Component {
    std::function<void()> replace;
    void Update() override {
        if (replace) std::exchange(replace, nullptr)();
    }
};

// How the old widget goes and its successor comes: both within one frame's Update, or the old
// one removed at the end of a frame and the new one made before the next (when the freed
// memory is the likeliest to be handed to the new one).
enum class Replacement { ImmediateInUpdate, DeferredThenCreated };

struct Routing : ::testing::TestWithParam<Replacement> {
    TestApp t;
    Journal journal;
    Stagehand* stagehand = nullptr;
    void SetUp() override {
        t.app->LoadFirstScene(0);
        stagehand = &GameObject::Create("Stagehand").AddComponent<Stagehand>();
    }

    // Removes `old` and calls `create`, the way the parameter says, over one frame.
    void Replace(GameObject& old, const std::function<void()>& create) {
        if (GetParam() == Replacement::ImmediateInUpdate) {
            stagehand->replace = [&old, create] {
                GameObject::DestroyImmediate(old);
                create();
            };
            t.Frames(1);
        } else {
            GameObject::Destroy(old);
            t.Frames(1);
            create();
        }
    }

    // A button in the middle of the screen that records under `name`.
    GameObject& MakeButton(Transform& canvas, const std::string& name) {
        Image& image = UiBuilder::CreateImage(canvas, name, Color::White(), {400, 200});
        image.gameObject().AddComponent<RecordingButton>(journal, name);
        return image.gameObject();
    }

    GameObject& MakeSquare(const std::string& name) {
        GameObject& square = CreatePrimitive(PrimitiveType::Quad, name);
        square.transform().SetLocalScale({4, 4, 1});
        square.AddComponent<RecordingSquare>(journal, name);
        return square;
    }
};

TEST_P(Routing, AHoveredButtonReplacedInTheSameFrameLeavesTheNewOneUntouchedUntilItIsHovered) {
    Transform& canvas = UiBuilder::CreateCanvas("Canvas").transform();
    GameObject& old = MakeButton(canvas, "old");
    t.input->MovePointer({960, 540});
    t.Frames(1);
    ASSERT_EQ(journal.calls, (std::vector<std::string>{"old.enter"}));
    journal.calls.clear();

    Replace(old, [&] { MakeButton(canvas, "new"); });
    t.Frames(1);
    t.input->Tap({960, 540});
    // The new button is entered once it is under the pointer, and is never told of the old
    // one's hover ending.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"new.enter", "new.down", "new.up", "new.click"}));
}

TEST_P(Routing, APressedButtonReplacedBeforeTheReleaseClicksNothing) {
    Transform& canvas = UiBuilder::CreateCanvas("Canvas").transform();
    GameObject& old = MakeButton(canvas, "old");
    t.input->MovePointer({960, 540});
    t.input->PressButton();
    t.Frames(1);
    journal.calls.clear();

    Replace(old, [&] { MakeButton(canvas, "new"); });
    t.input->ReleaseButton();
    t.Frames(1);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"new.enter"}));
}

TEST_P(Routing, AFocusedWidgetReplacedIsNotToldOfLosingTheFocusOnItsSuccessor) {
    Transform& canvas = UiBuilder::CreateCanvas("Canvas").transform();
    GameObject& old = MakeButton(canvas, "old");
    t.input->Tap({960, 540});  // selects it
    journal.calls.clear();

    Replace(old, [&] {
        GameObject& fresh = MakeButton(canvas, "new");
        fresh.GetComponent<RectTransform>()->anchoredPosition = {-700, 0};  // away from the pointer
    });
    t.input->Tap({1800, 1000});  // a press on nothing takes the focus away
    EXPECT_EQ(journal.calls, (std::vector<std::string>{}));
}

TEST_P(Routing, AHoveredOrPressedColliderObjectReplacedGetsNoCallsMeantForTheOld) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>().orthographic = true;
    cameraObject.transform().SetPosition({0, 0, -10});
    GameObject& old = MakeSquare("old");
    t.input->MovePointer({960, 540});
    t.input->PressButton();
    t.Frames(1);
    ASSERT_EQ(journal.calls, (std::vector<std::string>{"old.enter", "old.down"}));
    journal.calls.clear();

    Replace(old, [&] { MakeSquare("new"); });
    t.input->ReleaseButton();
    t.Frames(1);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"new.enter"}));
}

INSTANTIATE_TEST_SUITE_P(Replacements, Routing,
                         ::testing::Values(Replacement::ImmediateInUpdate, Replacement::DeferredThenCreated),
                         [](const ::testing::TestParamInfo<Replacement>& info) {
                             return info.param == Replacement::ImmediateInUpdate ? "ImmediateInUpdate"
                                                                                 : "DeferredThenCreated";
                         });

}  // namespace
}  // namespace platform::testing
