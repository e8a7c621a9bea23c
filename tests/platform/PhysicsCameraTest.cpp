// Cameras map between world and screen; rays through screen points hit the right collider.
#include "TestApp.h"
#include "platform/Primitives.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <gtest/gtest.h>
#include <string>

namespace platform::testing {
namespace {

// Checks that world points, screen pixels and rays agree with each other and with the colliders in
// the scene. A test makes a camera with MakeCamera, which also stores it in the fixture, places
// tiles, cubes or a mesh, and asks HitAt which object lies behind a pixel. HitAt goes through the
// stored camera, so MakeCamera has to run first. The pixel arithmetic rests on the 1280 by 720
// screen set up here, with (640, 360) as its centre and y growing upwards.
struct Board : ::testing::Test {
    TestApp t{{{"Empty", nullptr}}, 0.02f, 1280, 720};
    Camera* camera = nullptr;

    void SetUp() override { t.app->LoadFirstScene(0); }

    Camera& MakeCamera(bool orthographic) {
        GameObject& o = GameObject::Create("Main Camera");
        o.tag = "MainCamera";
        camera = &o.AddComponent<Camera>();
        camera->orthographic = orthographic;
        return *camera;
    }

    // An 8x8 grid of unit tiles named by file and rank, in the x-z plane (a 3D board) or the
    // x-y plane (a flat one).
    void MakeTiles(bool flat) {
        for (int rank = 0; rank < 8; ++rank)
            for (int file = 0; file < 8; ++file) {
                GameObject& tile = CreatePrimitive(flat ? PrimitiveType::Quad : PrimitiveType::Cube,
                                                   std::string{char('a' + file), char('1' + rank)});
                // The flat board is centred on the origin and spans -4 to 4 both ways, so e4 sits
                // at (0.5, -0.5, 0). The cubes sit on whole coordinates instead, a1 at the origin
                // and e2 at (4, 0, 1), with their tops at y 0.5.
                tile.transform().SetPosition(flat ? Vector3(file - 3.5f, rank - 3.5f, 0) : Vector3(file, 0, rank));
            }
    }

    std::string HitAt(Vector2 screen) {
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return "nothing";
        return hit.gameObject().name;
    }
};

TEST_F(Board, ARayThroughATilesScreenPointHitsThatTileOnAFlatBoard) {
    Camera& cam = MakeCamera(true);
    cam.orthographicSize = 5;
    cam.transform().SetPosition({0, 0, -10});
    MakeTiles(true);
    EXPECT_EQ(Camera::main(), &cam);
    for (const char* square : {"a1", "e4", "h8", "d5"}) {
        SCOPED_TRACE(square);
        Vector3 centre = GameObject::Find(square)->transform().position();
        // z carries the depth in front of the camera, 10 here, and ScreenToWorldPoint needs it to
        // find the way back. For a1 at (-3.5, -3.5) the pixel is (388, 108), at 72 pixels per
        // unit.
        Vector3 screen = cam.WorldToScreenPoint(centre);
        EXPECT_EQ(HitAt({screen.x, screen.y}), square);
        Vector3 back = cam.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, centre.x, 1e-3f);
        EXPECT_NEAR(back.y, centre.y, 1e-3f);
    }
    // The view is 10 units high: the screen's centre is the board's centre, its top 5 above.
    EXPECT_NEAR(cam.ScreenToWorldPoint({640, 720, 10}).y, 5, 1e-3f);
    // This pixel lies at about x -8.8, y -4.9 in the world, while the tiles end at -4.
    EXPECT_EQ(HitAt({5, 5}), "nothing");  // left of the board
}

TEST_F(Board, APerspectiveRayHitsTheNearestTileSeenAtThatPoint) {
    Camera& cam = MakeCamera(false);
    cam.fieldOfView = 60;
    cam.transform().SetPosition({3.5f, 6, -4});
    cam.transform().LookAt({3.5f, 0, 3.5f});
    MakeTiles(false);
    for (const char* square : {"a1", "e2", "h8", "c6"}) {
        SCOPED_TRACE(square);
        // The top face's centre of the tile.
        Vector3 top = GameObject::Find(square)->transform().position() + Vector3(0, 0.5f, 0);
        Vector3 screen = cam.WorldToScreenPoint(top);
        EXPECT_GT(screen.z, 0);
        RaycastHit hit;
        Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        // The tops are all at the same height and the ray comes down from above, so it reaches
        // this tile's top before it can meet a neighbour's side.
        EXPECT_EQ(hit.gameObject().name, square);
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
        // The ray starts on the near plane, 0.3 in front of the camera.
        EXPECT_NEAR(glm::dot(ray.origin - cam.transform().position(), cam.transform().forward()), 0.3f, 1e-4f);
        EXPECT_NEAR(hit.distance, glm::length(top - ray.origin), 1e-2f);
    }
}

TEST_F(Board, MasksInactiveObjectsAndDisabledCollidersAreNotHit) {
    MakeCamera(true).transform().SetPosition({0, 0, -10});
    GameObject& front = CreatePrimitive(PrimitiveType::Cube, "Front");
    front.transform().SetPosition({0, 0, -1});
    CreatePrimitive(PrimitiveType::Cube, "Back").transform().SetPosition({0, 0, 1});
    // Front covers Back at the centre pixel; the steps below take Front out one way at a time and
    // expect the ray to go on to Back.
    EXPECT_EQ(HitAt({640, 360}), "Front");

    front.layer = 2;  // "Ignore Raycast"
    EXPECT_EQ(HitAt({640, 360}), "Back");
    front.layer = 0;
    front.GetComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(HitAt({640, 360}), "Back");
    front.GetComponent<BoxCollider>()->enabled = true;
    front.SetActive(false);
    EXPECT_EQ(HitAt({640, 360}), "Back");
    front.SetActive(true);

    ASSERT_TRUE(Layers::Define(8, "Arrows"));
    EXPECT_EQ(Layers::NameToLayer("Arrows"), 8);
    front.layer = 8;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({640, 360}), hit, Physics::kInfinity,
                                 LayerMask::GetMask({"Arrows"})));
    EXPECT_EQ(hit.gameObject().name, "Front");
    // Without a mask both cubes count, so layer 8 is among those hit by default.
    EXPECT_EQ(Physics::RaycastAll(camera->ScreenPointToRay({640, 360})).size(), 2u);
}

TEST_F(Board, ATurnedAndScaledBoxIsHitWhereItReallyIs) {
    MakeCamera(true).transform().SetPosition({0, 0, -10});
    GameObject& bar = CreatePrimitive(PrimitiveType::Cube, "Bar");
    bar.transform().SetLocalScale({4, 0.5f, 1});
    bar.transform().SetEulerAngles({0, 0, 90});  // now tall and thin
    // The camera's size is left at its default, which this takes to be 5, a view 10 units high.
    float unitsPerPixel = 10.0f / 720;
    // Turned, the bar reaches 2 units up and 0.25 sideways, so a point 1.8 units (129.6 pixels)
    // off centre is on it above and off it to the right. With the turn ignored the two results
    // would swap.
    EXPECT_EQ(HitAt({640, 360 + 1.8f / unitsPerPixel}), "Bar");
    EXPECT_EQ(HitAt({640 + 1.8f / unitsPerPixel, 360}), "nothing");
}

// A mesh collider takes the shape drawn, not its box: a triangle standing in the x-y plane is
// hit inside it, missed beside it (inside its bounds), from either side, at its distance.
TEST_F(Board, AMeshColliderIsHitOnlyWhereItsTrianglesAre) {
    MakeCamera(true).transform().SetPosition({0, 0, -10});
    auto triangle = std::make_shared<Mesh>();
    triangle->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    triangle->SetTriangles({0, 1, 2});
    triangle->RecalculateBounds();
    GameObject& spike = GameObject::Create("Spike");
    spike.AddComponent<MeshFilter>().mesh = triangle;
    spike.AddComponent<MeshCollider>();
    spike.transform().SetPosition({0, 0, 2});
    spike.transform().SetLocalScale({2, 2, 2});
    const float pixelsPerUnit = 720 / 10.0f;
    struct Case {
        Vector2 world;
        const char* hit;
    };
    // Scaled by 2, the triangle has its base from (-2, -2) to (2, -2) and its tip at (0, 2), so at
    // height y it reaches (2 - y) / 2 to either side. At 1.5 that is 0.25, which makes (1.5, 1.5)
    // a miss within the bounds; at -1.9 it is 1.95, which just takes in -1.9.
    const Case cases[] = {{{0, 0}, "Spike"},         {{0, 1.6f}, "Spike"},       {{1.5f, 1.5f}, "nothing"},
                          {{-1.9f, -1.9f}, "Spike"}, {{-1.9f, 1.9f}, "nothing"}, {{2.5f, 0}, "nothing"}};
    for (const Case& c : cases) {
        EXPECT_EQ(HitAt({640 + c.world.x * pixelsPerUnit, 360 + c.world.y * pixelsPerUnit}), c.hit)
            << c.world.x << ", " << c.world.y;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({640, 360}), hit));
    EXPECT_NEAR(hit.distance, 12 - camera->nearClipPlane, 1e-4f) << "from the near plane, where the ray starts";
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << "the side the ray came from";
    // The half turn about y leaves the triangle over the centre pixel but shows the ray its other
    // face.
    spike.transform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(HitAt({640, 360}), "Spike") << "seen from behind";
}

}  // namespace
}  // namespace platform::testing
