// A headless scene holding one 3D board as the game scenes build it (Board3DBuilder), with the
// tile and holder of a square and the models on it at hand, for the tests of the 3D views.
#pragma once

#include "TestApp.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "view/Board3DBuilder.h"
#include "view/Board3DView.h"
#include "view/CameraMovement.h"
#include "view/PieceLabel.h"

#include <string>
#include <vector>

namespace view_testing {

inline Coord Square(const char* name) { return Coord(name[0] - 'a', name[1] - '1'); }

struct Board3DTestScene {
    platform::testing::TestApp t;
    Board3DScene built;

    // `touchScreen`: the device reports touches (a phone), so the camera turns by finger.
    explicit Board3DTestScene(Board3DOptions options = {}, float frameTime = 1.0f / 60, int width = 1280,
                              int height = 720, bool touchScreen = false)
        : t({{"Board3D", [this, options](platform::Scene& scene) { built = BuildBoard3D(scene, options); }}}, frameTime,
            width, height) {
        t.parts.window->touchScreen = touchScreen;
        t.app->LoadFirstScene(0);
        t.Frames(1);
    }

    Board3DView& view() const { return *built.view; }
    platform::GameObject& Tile(const char* square) const {
        return *view().squareObjects[Square(square).fileIndex][Square(square).rankIndex];
    }
    platform::GameObject& Holder(const char* square) const {
        return *view().squarePieceObjects[Square(square).fileIndex][Square(square).rankIndex];
    }
    // The labels of the models on a square's holder, in order.
    std::vector<std::string> Models(const char* square) const {
        std::vector<std::string> tags;
        for (const platform::Transform* child : Holder(square).transform().children()) {
            const PieceLabel* label = child->gameObject().GetComponent<PieceLabel>();
            tags.push_back(label ? label->text : "?");
        }
        return tags;
    }
    // The names of the markers on a square's tile (every child after the holder).
    std::vector<std::string> Markers(const char* square) const {
        std::vector<std::string> names;
        const platform::Transform& tile = Tile(square).transform();
        for (std::size_t i = 1; i < tile.childCount(); ++i) names.push_back(tile.GetChild(i).gameObject().name);
        return names;
    }
    platform::Color Colour(const char* square) const {
        return Tile(square).GetComponent<platform::MeshRenderer>()->sharedMaterial->color;
    }
    // Turns the camera to a side and lets it settle there.
    void Face(bool whiteSide) {
        built.cameraMovement->rotY = whiteSide ? 0 : 180;
        built.cameraMovement->swipeDirection.x = whiteSide ? 0 : 180;
        t.Frames(80);
    }
    platform::Vector2 ScreenOf(platform::Vector3 world) const {
        const platform::Vector3 s = built.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // What a tap at a screen point picks, as the 3D players pick: the square of the object the
    // ray from the camera hits first.
    bool Pick(platform::Vector2 screen, Coord& square) const {
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(built.camera->ScreenPointToRay(screen), hit)) return false;
        return view().TryGetSquareUnderMouse(hit.transform().position(), square);
    }
};

}  // namespace view_testing
