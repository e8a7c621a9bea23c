// Objects: finding, copying templates, the transform tree and the world's conventions.
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/Primitives.h"
#include "platform/object/CloneMap.h"
#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Pins down what game code relies on in the object tree: which objects a search sees, what a copy
// shares with its template, how parents affect placement, and which way rotations turn. Most tests
// run in a loaded scene from the fixture; the Euler angle test needs no app, as it works on
// quaternions alone. Vectors that come out of transform arithmetic are compared component by
// component within a small tolerance, since float rounding rules out exact equality.
constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

struct Objects : ::testing::Test {
    TestApp t;
    void SetUp() override { t.app->LoadFirstScene(0); }
};

// Stands in for a game component with plain data and a pointer into its own tree. The copied value
// shows that fields come along, and awakened that the copy woke exactly once.
struct Marker : Component {
    int value = 0;
    int awakened = 0;
    Transform* partner = nullptr;  // points into its own tree; a copy must point into the copy
    void Awake() override { ++awakened; }
    // Without this step the copy's partner would still point at the template's child.
    void OnCloned(const CloneMap& map) override { partner = map.Remap(partner); }
};

TEST_F(Objects, FindByNameTagAndTypeSeesOnlyActiveObjects) {
    GameObject& a = GameObject::Create("Tile");
    a.tag = "Highlight";
    GameObject& b = GameObject::Create("Tile");
    b.tag = "Highlight";
    b.AddComponent<Marker>();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);

    // Two objects match; the one created first is returned.
    EXPECT_EQ(GameObject::Find("Tile"), &a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Highlight"), &a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Highlight").size(), 2u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
    // Passing true includes inactive objects, which adds the marker on the hidden one.
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(a.transform().Find("x"), nullptr);
}

TEST_F(Objects, InstantiateCopiesTheTreeWithItsComponentsAndWakesTheCopy) {
    GameObject& model = GameObject::CreateTemplate("Piece");
    auto& marker = model.AddComponent<Marker>();
    marker.value = 5;
    // Parented at creation, so it belongs to the template's tree and is copied along with it.
    GameObject& top = GameObject::Create("Crown", &model.transform());
    top.transform().SetLocalPosition({0, 2, 0});
    marker.partner = &top.transform();
    EXPECT_EQ(marker.awakened, 0);  // templates never wake
    EXPECT_EQ(GameObject::Find("Piece"), nullptr);

    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({3, 0, 4});
    GameObject& copy = GameObject::Instantiate(model, &holder.transform());
    auto* copied = copy.GetComponent<Marker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &marker);
    EXPECT_EQ(copied->value, 5);
    EXPECT_EQ(copied->awakened, 1);
    EXPECT_FALSE(copy.isTemplate());
    ASSERT_EQ(copy.transform().childCount(), 1u);
    EXPECT_EQ(copied->partner, &copy.transform().GetChild(0));
    // The holder's (3, 0, 4) plus the child's local (0, 2, 0).
    ExpectNear(copy.transform().GetChild(0).position(), {3, 2, 4});  // local placement kept under the new parent
    // The copy keeps the template's name, and as the template itself is not found, the name now
    // leads to the copy.
    EXPECT_EQ(GameObject::Find("Piece"), &copy);
}

TEST_F(Objects, ARendererCopiesItsMaterialBeforeColouringIt) {
    GameObject& a = CreatePrimitive(PrimitiveType::Quad, "a1");
    GameObject& b = CreatePrimitive(PrimitiveType::Quad, "b1");
    auto* ra = a.GetComponent<MeshRenderer>();
    auto* rb = b.GetComponent<MeshRenderer>();
    EXPECT_EQ(ra->sharedMaterial, rb->sharedMaterial);
    // material() gives this renderer a material of its own and puts it in sharedMaterial, so the
    // red stays off the other quad. Writing through sharedMaterial would have coloured both.
    ra->material().color = Color::Red();
    EXPECT_EQ(ra->sharedMaterial->color, Color::Red());
    EXPECT_EQ(rb->sharedMaterial->color, Color::White());
}

TEST_F(Objects, ParentingKeepsTheWorldPlacementOnlyWhenAsked) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child");
    child.transform().SetPosition({1, 1, 1});

    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), {1, 1, 1});
    // The local place is solved from the world one: (1 - 10, 1, 1) divided by the parent's scale
    // of 2. The local scale is halved likewise, so the world scale stays 1.
    ExpectNear(child.transform().localPosition(), {-4.5f, 0.5f, 0.5f});
    ExpectNear(child.transform().lossyScale(), {1, 1, 1});

    GameObject& other = GameObject::Create("Other");
    other.transform().SetLocalPosition({1, 0, 0});
    other.transform().SetParent(&parent.transform(), false);
    // With false the local (1, 0, 0) is kept and the world place follows: 10 + 2 x 1 = 12.
    ExpectNear(other.transform().position(), {12, 0, 0});

    LogCapture log;
    // The child already hangs below this parent, so the call would close a loop; it is refused
    // with an error and the parent stays a root.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(Conventions, EulerAnglesApplyZThenXThenYInALeftHandedWorld) {
    struct Case {
        Vector3 euler;
        Vector3 forward;  // where +z ends up
        Vector3 up;       // where +y ends up
    };
    // The last row tells the order apart: z first takes up to -x, where the tilt about x leaves
    // it; x first would have ended at +z. In the row before, 0.6428 and 0.7660 are the sine and
    // cosine of 40 degrees.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},   // turning right about y brings forward to +x
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // tilting about x looks down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // rolling about z
        {{40, 180, 0}, {0, -0.6428f, -0.7660f}, {0, 0.7660f, -0.6428f}},
        {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}},  // z first, then x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        Quaternion q = Euler(c.euler);
        ExpectNear(q * kForward, c.forward);
        ExpectNear(q * kUp, c.up);
        // The way back is judged by the turned vectors, not by the angles: at a tilt of 90 degrees
        // about x, different y and z angles describe the same rotation.
        Quaternion back = Euler(EulerAngles(q));
        ExpectNear(back * kForward, c.forward);
        ExpectNear(back * kUp, c.up);
    }
}

TEST_F(Objects, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    GameObject& camera = GameObject::Create("Camera");
    camera.transform().SetPosition({0, 5, -5});
    camera.transform().LookAt({0, 0, 0});
    ExpectNear(camera.transform().forward(), glm::normalize(Vector3(0, -1, 1)));
    EXPECT_GT(camera.transform().up().y, 0);
    ExpectNear(camera.transform().right(), {1, 0, 0});
    // The target lies 5 down and 5 ahead, which makes a tilt of 45 degrees about x.
    ExpectNear(camera.transform().eulerAngles(), {45, 0, 0});
}

TEST_F(Objects, LocalRotationTurnsAboutTheObjectsOwnAxis) {
    GameObject& piece = GameObject::Create("Knight");
    piece.transform().SetEulerAngles({0, 90, 0});
    piece.transform().Rotate({0, 0, 180});  // about its own z, which now points along world +x
    // Half a turn about the world's z would have sent forward to -x, so this check tells the two
    // axes apart; up ends at -y either way.
    ExpectNear(piece.transform().forward(), {1, 0, 0});
    ExpectNear(piece.transform().up(), {0, -1, 0});
}

}  // namespace
}  // namespace platform::testing
