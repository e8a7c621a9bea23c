// The world's per-kind lists: the frame calls, the starts, and the cameras, renderers,
// colliders and canvases a frame uses, as components are enabled, disabled, activated,
// deactivated, moved, added and destroyed in the middle of a frame.
#include "TestApp.h"
#include "platform/Primitives.h"
#include "platform/Time.h"
#include "platform/input/InputState.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// Writes its Start and Update down, and runs `act` once, inside its next Update.
struct Actor : Component {
    // Keeps only a pointer to the list, so the list must outlive the actor. Nothing is noted on
    // construction, only on Start and Update.
    Actor(Calls& calls, std::string name) : calls_(&calls), name_(std::move(name)) {}
    std::function<void()> act;
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // act is emptied before it is called, so it runs once, and what it calls finds act already
        // free.
        if (act) std::exchange(act, nullptr)();
    }

private:
    // An entry reads like "A.Update@2": the actor, the call and the frame.
    void Note(const char* what) { calls_->push_back(name_ + "." + what + "@" + std::to_string(Time::frameCount())); }
    Calls* calls_;
    std::string name_;
};

// Plain pointers for the cases to work on. They own nothing, and one that a case destroys must not
// be used again.
struct Cast {
    Actor *a, *b, *c;
    GameObject* shelf;  // an inactive object
    Calls* calls;
};

TEST(ComponentLists, AFramesCallsFollowChangesMadeDuringTheFrame) {
    // `act` runs inside A's Update in frame 2; then the calls of frames 2 and 3.
    struct Case {
        const char* name;
        std::function<void(const Cast&)> act;
        Calls expected;
    };
    // The order in each list is part of the test. Changes made by A take effect within frame 2 for
    // actors whose turn is still to come, except Destroy, which lets C have its last Update, and
    // an added D, which waits for frame 3.
    const Case cases[] = {
        {"nothing changes",
         [](const Cast&) {},
         {"A.Update@2", "B.Update@2", "C.Update@2", "A.Update@3", "B.Update@3", "C.Update@3"}},
        {"B disabled",
         [](const Cast& s) { s.b->enabled = false; },
         {"A.Update@2", "C.Update@2", "A.Update@3", "C.Update@3"}},
        {"B disabled and enabled again before its turn",
         [](const Cast& s) {
             // Off and on again within A's turn must leave no trace: B is neither skipped, nor
             // called twice, nor started again.
             s.b->enabled = false;
             s.b->enabled = true;
         },
         {"A.Update@2", "B.Update@2", "C.Update@2", "A.Update@3", "B.Update@3", "C.Update@3"}},
        {"B's object deactivated",
         [](const Cast& s) { s.b->gameObject().SetActive(false); },
         {"A.Update@2", "C.Update@2", "A.Update@3", "C.Update@3"}},
        {"B moved under an inactive object",
         [](const Cast& s) { s.b->transform().SetParent(&s.shelf->transform()); },
         {"A.Update@2", "C.Update@2", "A.Update@3", "C.Update@3"}},
        {"C destroyed at once",
         [](const Cast& s) { GameObject::DestroyImmediate(s.c->gameObject()); },
         {"A.Update@2", "B.Update@2", "A.Update@3", "B.Update@3"}},
        {"C destroyed at the end of the frame",
         [](const Cast& s) { GameObject::Destroy(*s.c); },
         {"A.Update@2", "B.Update@2", "C.Update@2", "A.Update@3", "B.Update@3"}},
        {"D added: it starts the next frame, after the others in creation order",
         [](const Cast& s) { GameObject::Create("D").AddComponent<Actor>(*s.calls, "D"); },
         {"A.Update@2", "B.Update@2", "C.Update@2", "D.Start@3", "A.Update@3", "B.Update@3", "C.Update@3",
          "D.Update@3"}},
        {"A disables itself and B enables it again: A keeps its place",
         [](const Cast& s) {
             // A has already had its Update in frame 2 when it goes off, and B brings it back
             // later in the same frame. So no call is missed, and frame 3 shows whether A went
             // back to the front or to the end.
             s.a->enabled = false;
             // Copies the pointer out of s, so the action does not depend on s when B runs it,
             // after this lambda has returned.
             s.b->act = [a = s.a] { a->enabled = true; };
         },
         {"A.Update@2", "B.Update@2", "C.Update@2", "A.Update@3", "B.Update@3", "C.Update@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the app, so it is destroyed after it and the actors' pointers stay good
        // to the end.
        Calls calls;
        TestApp t;
        t.app->LoadFirstScene(0);
        // The order of creation sets the order of the calls, so A always acts before B and C have
        // had their turn.
        Cast cast{&GameObject::Create("A").AddComponent<Actor>(calls, "A"),
                  &GameObject::Create("B").AddComponent<Actor>(calls, "B"),
                  &GameObject::Create("C").AddComponent<Actor>(calls, "C"), &GameObject::Create("Shelf"), &calls};
        cast.shelf->SetActive(false);
        // Frame 1 takes the three Starts and first Updates. They are cleared below, so that only
        // frames 2 and 3 are compared.
        t.Frames(1);
        // Holds references to cast and c, which both last beyond the two frames that follow.
        cast.a->act = [&cast, &c] { c.act(cast); };
        calls.clear();
        t.Frames(2);
        EXPECT_EQ(calls, c.expected);
    }
}

// Disabled before its first frame, the actor gets neither call in frames 1 and 2. Once enabled it
// has its Start and its first Update in the same frame, 3.
TEST(ComponentLists, AComponentDisabledBeforeItStartedStartsWhenEnabled) {
    Calls calls;
    TestApp t;
    t.app->LoadFirstScene(0);
    Actor& late = GameObject::Create("L").AddComponent<Actor>(calls, "L");
    late.enabled = false;
    t.Frames(2);
    EXPECT_EQ(calls, Calls{});
    late.enabled = true;
    t.Frames(1);
    EXPECT_EQ(calls, (Calls{"L.Start@3", "L.Update@3"}));
}

TEST(ComponentLists, ACallDeclaredPrivatelyOrByABaseClassIsStillMade) {
    // Holds the counters in a public base, so the test can read them through a reference even
    // where Update itself is private.
    struct Counting : Component {
        int updates = 0, lateUpdates = 0;
    };
    // Update is private here and could not be called through this type from outside, but it still
    // overrides the virtual one in Component.
    class Private : public Counting {
        void Update() override { ++updates; }
    };
    struct Base : Counting {
        void LateUpdate() override { ++lateUpdates; }
    };
    // Declares nothing itself; its LateUpdate comes from Base alone, and must still be called.
    struct Derived : Base {};
    TestApp t;
    t.app->LoadFirstScene(0);
    Counting& hidden = GameObject::Create("P").AddComponent<Private>();
    Counting& inherited = GameObject::Create("D").AddComponent<Derived>();
    t.Frames(3);
    // Three frames give three calls: none missed in the first frame, and none made twice.
    EXPECT_EQ(hidden.updates, 3);
    EXPECT_EQ(inherited.lateUpdates, 3);
}

// What one frame of a small scene uses: its camera, its tile (drawn and hit) and its canvas.
struct Seen {
    bool mainCamera, tileDrawn, tileHit, uiHit;
    // The defaulted comparison covers all four flags, and EXPECT_EQ needs it. The printer below
    // makes a failure show which flag differs.
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{camera " << s.mainCamera << ", drawn " << s.tileDrawn << ", hit " << s.tileHit << ", ui " << s.uiHit
               << "}";
}

// The objects that a case may change. Like Cast it only points at them.
struct Stage {
    GameObject *camera, *tile, *canvas, *shelf;
};

TEST(ComponentLists, CamerasRenderersCollidersAndCanvasesFollowTheirObjects) {
    struct Case {
        const char* name;
        std::function<void(const Stage&)> change;
        Seen expected;
    };
    // The flags are camera, drawn, hit and UI, in that order. Losing the camera also loses the
    // drawing, but the ray and the UI do not depend on it. Disabling one component of the tile
    // turns off only its own flag, while deactivating, moving or destroying the tile turns off
    // both.
    const Case cases[] = {
        {"all active", [](const Stage&) {}, {true, true, true, true}},
        {"camera object deactivated", [](const Stage& s) { s.camera->SetActive(false); }, {false, false, true, true}},
        {"camera disabled",
         [](const Stage& s) { s.camera->GetComponent<Camera>()->enabled = false; },
         {false, false, true, true}},
        {"tile deactivated", [](const Stage& s) { s.tile->SetActive(false); }, {true, false, false, true}},
        {"tile deactivated and activated again",
         [](const Stage& s) {
             // Two changes between frames that cancel out: the tile must be back in the lists for
             // drawing and for rays.
             s.tile->SetActive(false);
             s.tile->SetActive(true);
         },
         {true, true, true, true}},
        {"tile's renderer disabled",
         [](const Stage& s) { s.tile->GetComponent<MeshRenderer>()->enabled = false; },
         {true, false, true, true}},
        {"tile's collider disabled",
         [](const Stage& s) { s.tile->GetComponent<BoxCollider>()->enabled = false; },
         {true, true, false, true}},
        {"tile under an inactive object",
         [](const Stage& s) { s.tile->transform().SetParent(&s.shelf->transform()); },
         {true, false, false, true}},
        {"tile destroyed at once",
         [](const Stage& s) { GameObject::DestroyImmediate(*s.tile); },
         {true, false, false, true}},
        {"tile's collider destroyed",
         [](const Stage& s) { GameObject::DestroyImmediate(*s.tile->GetComponent<BoxCollider>()); },
         {true, true, false, true}},
        {"canvas deactivated", [](const Stage& s) { s.canvas->SetActive(false); }, {true, true, true, false}},
        {"canvas disabled",
         [](const Stage& s) { s.canvas->GetComponent<Canvas>()->enabled = false; },
         {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.app->LoadFirstScene(0);
        Stage stage{&GameObject::Create("Main Camera"), &CreatePrimitive(PrimitiveType::Quad, "Tile"),
                    &UiBuilder::CreateCanvas("Canvas").gameObject(), &GameObject::Create("Shelf")};
        // Camera::main() is expected to find this camera, and the tag marks it as the main one.
        stage.camera->tag = "MainCamera";
        // Ten units in front of the tile, which stays at the origin; the ray below starts from the
        // same point.
        stage.camera->transform().SetPosition({0, 0, -10});
        stage.camera->AddComponent<Camera>().orthographic = true;
        UiBuilder::CreateImage(stage.canvas->transform(), "Badge", Color::White(), {100, 100});
        stage.shelf->SetActive(false);
        // Puts the pointer over the badge, so overUi is true as long as the canvas takes part.
        t.input->MovePointer({960, 540});
        // One frame with everything active comes first, so the change has to alter lists already
        // in use and not only keep an object from joining them.
        t.Frames(1);
        c.change(stage);
        t.Frames(1);

        const DrawList& frame = t.app->lastDrawList();
        RaycastHit hit;
        // The check for an empty list must come first, as cameras[0] does not exist when the
        // camera is off. The tile is the only mesh in the scene, so any draw at all means that it
        // was drawn.
        Seen seen{Camera::main() != nullptr, !frame.cameras.empty() && !frame.cameras[0].draws.empty(),
                  Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit), t.app->input().uiCapture().overUi};
        EXPECT_EQ(seen, c.expected);
    }
}

}  // namespace
}  // namespace platform::testing
