// Move arrows: the mesh's seven points and five triangles, and the drawer's gestures (a right
// drag between squares draws, the left click clears, Shift picks the second colour, releases
// off the board and presses off it draw nothing).
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "view/ArrowDrawer.h"
#include "view/ArrowMesh.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::Vector2;
using platform::Vector3;

// The plane coordinates get a tolerance, but z must be exactly 0: the mesh is flat, and depth
// comes from the object's transform.
void ExpectPoint(Vector3 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_EQ(actual.z, 0) << what;
}

// Sums half the absolute cross product of each triangle's edges. The absolute value makes the
// result independent of winding, and a collapsed triangle adds 0.
float Area(const platform::Mesh& mesh) {
    float area = 0;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The points run tail pair (0, 1), neck pair (2, 3), tip (4), head corners (5, 6). The expected
// numbers fit a head length L of twice the line width plus the head size: 2 * 0.1 + 0.2 = 0.4, and
// 2 * 0.2 + 0.1 = 0.5 in the rightwards case. The corners lie L / 2 to each side.
TEST(ArrowMesh, SevenPointsAndFiveTriangles) {
    struct Case {
        const char* what;
        Vector2 start, end;
        float lineWidth, headSize;
        bool flatHead;
        std::vector<Vector2> vertices;
    };
    const Case cases[] = {
        // e2 to e4 with white at the bottom: L = 0.4, the head's base 0.4 before the tip.
        {"e2-e4, flat head",
         {0.5f, -2.5f},
         {0.5f, -0.5f},
         0.1f,
         0.2f,
         true,
         {{0.45f, -2.5f}, {0.55f, -2.5f}, {0.45f, -0.9f}, {0.55f, -0.9f}, {0.5f, -0.5f}, {0.3f, -0.9f}, {0.7f, -0.9f}}},
        // A pointed head's back corners sweep back by 0.35 L = 0.14.
        {"e2-e4, pointed head",
         {0.5f, -2.5f},
         {0.5f, -0.5f},
         0.1f,
         0.2f,
         false,
         {{0.45f, -2.5f},
          {0.55f, -2.5f},
          {0.45f, -0.9f},
          {0.55f, -0.9f},
          {0.5f, -0.5f},
          {0.3f, -1.04f},
          {0.7f, -1.04f}}},
        // Rightwards: the perpendicular (d.y, -d.x) points down.
        {"rightwards",
         {0, 0},
         {2, 0},
         0.2f,
         0.1f,
         true,
         {{0, 0.1f}, {0, -0.1f}, {1.5f, 0.1f}, {1.5f, -0.1f}, {2, 0}, {1.5f, 0.25f}, {1.5f, -0.25f}}},
    };
    for (const Case& c : cases) {
        // With no mesh passed in, the call has to supply one.
        const auto mesh = ArrowMesh::CreateArrowMesh(nullptr, c.start, c.end, c.lineWidth, c.headSize, c.flatHead);
        ASSERT_EQ(mesh->vertices().size(), 7u) << c.what;
        for (std::size_t i = 0; i < 7; ++i)
            ExpectPoint(mesh->vertices()[i], c.vertices[i], std::string(c.what) + ", vertex " + std::to_string(i));
        // The first two triangles make the shaft and the other three the head. All run clockwise
        // with y up; Area can't notice a flipped one, so the exact order is compared here.
        EXPECT_EQ(mesh->triangles(), (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3, 2, 5, 4, 2, 4, 3, 3, 4, 6}))
            << c.what;
        // For the flat e2-e4 arrow the shaft gives 0.1 * 1.6 = 0.16 and the head 0.03 + 0.02 +
        // 0.03 = 0.08, together 0.24.
        EXPECT_GT(Area(*mesh), 0) << c.what;
    }
}

TEST(ArrowMesh, AZeroLengthArrowCoversNothingAndReusesTheMeshGiven) {
    auto mesh = std::make_shared<platform::Mesh>();
    const auto filled = ArrowMesh::CreateArrowMesh(mesh, {1.5f, 1.5f}, {1.5f, 1.5f}, 0.1f, 0.2f, true);
    EXPECT_EQ(filled, mesh);
    // A zero length has no direction to normalise. EXPECT_NEAR fails on NaN, so this also catches
    // a division by zero.
    for (const Vector3& v : mesh->vertices()) ExpectPoint(v, {1.5f, 1.5f}, "a point of a zero-length arrow");
    EXPECT_EQ(Area(*mesh), 0);
    EXPECT_NEAR(mesh->bounds().size().x, 0, 1e-6f);
}

struct ArrowScene : ::testing::Test {
    // The builder lambda writes to `built`, which is declared after `t`, so the scene may be built
    // only once the whole fixture exists. SetUp loads it, and the tests use `built` after that.
    platform::testing::TestApp t{
        {{"Board", [this](platform::Scene& scene) { built = BuildBoard2D(scene); }}}, 1.0f / 60, 1280, 720};
    Board2D built;

    void SetUp() override {
        t.app->LoadFirstScene(0);
        t.Frames(1);
    }
    // Aims 0.2 right of and 0.3 above the square's centre, so a drag shows that arrows snap:
    // released at (0.7, -0.2) on e4, the tip must still be at (0.5, -0.5). "e4" becomes Coord(4,
    // 3).
    Vector2 ScreenOf(const char* square) const {
        const Vector3 s = built.camera->WorldToScreenPoint(
            built.boardUI->PositionFromCoord(Coord(square[0] - 'a', square[1] - '1'), 0) + Vector3(0.2f, 0.3f, 0));
        return {s.x, s.y};
    }
    void RightDrag(Vector2 from, Vector2 to) {
        t.input->MovePointer(from);
        t.input->PressButton(1);
        // The press needs a frame of its own while the pointer is still at `from`; otherwise the
        // pointer would already be at `to` when the press is handled.
        t.Frames(1);
        t.input->MovePointer(to);
        t.input->ReleaseButton(1);
        t.Frames(1);
    }
    // Lists the drawer's children, oldest first. The pointers don't own the objects, so fetch the
    // list again after anything that clears arrows.
    std::vector<platform::GameObject*> Arrows() const {
        std::vector<platform::GameObject*> arrows;
        for (platform::Transform* child : built.arrows->transform().children()) arrows.push_back(&child->gameObject());
        return arrows;
    }
    // Vertex 4 is the tip in the order that the ArrowMesh tests pin down.
    Vector3 Tip(const platform::GameObject& arrow) const {
        return arrow.GetComponent<platform::MeshFilter>()->mesh->vertices()[4];
    }
    platform::Color ColourOf(const platform::GameObject& arrow) const {
        return arrow.GetComponent<platform::MeshRenderer>()->material().color;
    }
};

TEST_F(ArrowScene, ARightDragBetweenSquaresDrawsAnArrowBetweenTheirCentres) {
    RightDrag(ScreenOf("e2"), ScreenOf("e4"));
    const auto arrows = Arrows();
    ASSERT_EQ(arrows.size(), 1u);
    const platform::GameObject& arrow = *arrows[0];
    EXPECT_EQ(arrow.name, "Arrow");
    EXPECT_EQ(platform::Layers::LayerToName(arrow.layer), "Arrows");
    EXPECT_EQ(ColourOf(arrow), built.arrows->arrowColA);
    EXPECT_NEAR(arrow.transform().position().z, -1, 1e-6f);
    ExpectPoint(Tip(arrow), {0.5f, -0.5f}, "the tip on e4's centre");
    // The tail pair lies evenly about the start point, so its midpoint gives the start whatever
    // the line width.
    const Vector3 start = (arrow.GetComponent<platform::MeshFilter>()->mesh->vertices()[0] +
                           arrow.GetComponent<platform::MeshFilter>()->mesh->vertices()[1]) /
                          2.0f;
    ExpectPoint(start, {0.5f, -2.5f}, "the shaft from e2's centre");
    EXPECT_FALSE(built.arrows->isDrawing);
}

TEST_F(ArrowScene, NewerArrowsLieInFrontAndShiftPicksTheSecondColour) {
    RightDrag(ScreenOf("a1"), ScreenOf("a8"));
    RightDrag(ScreenOf("b1"), ScreenOf("c3"));
    // Shift is held from before the press until after the release, so the test doesn't depend on
    // which of the two moments picks the colour.
    t.input->PressKey(platform::KeyCode::LeftShift);
    RightDrag(ScreenOf("g1"), ScreenOf("f3"));
    t.input->ReleaseKey(platform::KeyCode::LeftShift);
    const auto arrows = Arrows();
    ASSERT_EQ(arrows.size(), 3u);
    // Each new arrow lies 0.1 lower in z than the one before it.
    const float depths[] = {-1.0f, -1.1f, -1.2f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(arrows[i]->transform().position().z, depths[i], 1e-5f) << i;
    EXPECT_EQ(ColourOf(*arrows[1]), built.arrows->arrowColA);
    EXPECT_EQ(ColourOf(*arrows[2]), built.arrows->arrowColB);
    EXPECT_NE(arrows[1]->GetComponent<platform::MeshRenderer>()->sharedMaterial,
              arrows[2]->GetComponent<platform::MeshRenderer>()->sharedMaterial)
        << "each arrow has its own material";
}

TEST_F(ArrowScene, TheLeftClickClearsEveryArrowNewestFirst) {
    RightDrag(ScreenOf("d2"), ScreenOf("d4"));
    RightDrag(ScreenOf("e2"), ScreenOf("e4"));
    // Capturing starts after the drags, so only what the click logs is compared.
    platform::LogCapture log;
    t.input->Tap(ScreenOf("h5"));
    // The scene objects and the drawer's own list are separate records, and both have to end up
    // empty.
    EXPECT_TRUE(Arrows().empty());
    EXPECT_TRUE(built.arrows->activeArrows.empty());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Destroy Arrow", "Destroy Arrow"}));
}

TEST_F(ArrowScene, GesturesThatDrawNothing) {
    // Released off the board: nothing, and the drag stays open until the next right press.
    RightDrag(ScreenOf("e2"), {5, 5});
    EXPECT_TRUE(Arrows().empty());
    // The next drag relies on this open state: if a press off the board failed to end it, the
    // release on e4 could draw an arrow from e2.
    EXPECT_TRUE(built.arrows->isDrawing);
    // Pressed off the board: nothing either.
    RightDrag({5, 5}, ScreenOf("e4"));
    EXPECT_TRUE(Arrows().empty());
    EXPECT_FALSE(built.arrows->isDrawing);
    // The same square: an arrow of no length.
    RightDrag(ScreenOf("c5"), ScreenOf("c5"));
    // The object is still created, so it counts as an arrow although its mesh covers nothing.
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(Area(*Arrows()[0]->GetComponent<platform::MeshFilter>()->mesh), 0);
}

TEST_F(ArrowScene, ArrowsFollowThePerspective) {
    // The flip comes before the drag because ScreenOf asks the board where a square is now.
    // Turning the board negates both coordinates, so e4's centre goes from (0.5, -0.5) to (-0.5,
    // 0.5).
    built.boardUI->SetPerspective(false);
    RightDrag(ScreenOf("e2"), ScreenOf("e4"));
    ASSERT_EQ(Arrows().size(), 1u);
    ExpectPoint(Tip(*Arrows()[0]), {-0.5f, 0.5f}, "e4's centre with black at the bottom");
}

}  // namespace
