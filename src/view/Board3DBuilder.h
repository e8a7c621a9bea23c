// Builds everything a 3D board scene shows: the perspective main camera with its orbit
// (CameraMovement, through the mouse or one finger, by what the device reports) and zoom
// (PinchScrollDetection), its fit to the screen, the key light, the baize floor with the board's
// shadow, the wooden frame with its coordinates, and the board view with its tiles, markers
// and piece models. The game scenes call it and add the controller, the players and the HUD.
#pragma once

#include "platform/Math.h"
#include "view/Board2DLayout.h"

#include <memory>

namespace platform {
class Camera;
class GameObject;
class Light;
class MeshRenderer;
class Scene;
class Texture;
}  // namespace platform
class Board3DCameraFit;
class Board3DView;
class CameraMovement;
class PinchScrollDetection;

enum class Board3DKind {
    PassAndPlay,  // Board3D
    Computer,     // Board3DAi
    Plus,         // BoardPlus
};

struct Board3DOptions {
    Board3DKind kind = Board3DKind::PassAndPlay;
    Board2DLayout layout;
    bool showLegalMoves = true;
    int scaleFactor = 1;  // BoardPlus only
    // Room kept in view in front of and behind the board (for trays), squares.
    float trayDepth = 1.3f;
};

// What was built, for the scene to wire up. Valid within the build function; keep Refs.
struct Board3DScene {
    Board3DView* view = nullptr;
    platform::Camera* camera = nullptr;
    CameraMovement* cameraMovement = nullptr;
    PinchScrollDetection* zoom = nullptr;
    Board3DCameraFit* fit = nullptr;
    platform::Light* light = nullptr;
    // Everything the board stands on (frame, floor), in square units from the board's
    // top; trays go under it too.
    platform::GameObject* stand = nullptr;
    // The wooden frame, whose top shows the coordinates or not (Board3DFrameTop).
    platform::MeshRenderer* frame = nullptr;
};

// The frame's top with the coordinates inlaid, or bare; each made once a run.
const std::shared_ptr<platform::Texture>& Board3DFrameTop(bool coordinates);

Board3DScene BuildBoard3D(platform::Scene& scene, const Board3DOptions& options = {});

// The look of the 3D scenes, in one place.
struct Board3DLook {
    static constexpr float fieldOfView = 45;
    static constexpr float frameWidth = 0.62f;
    static constexpr float frameHeight = 0.03f;
    static constexpr float standDepth = 0.32f;  // how far the frame reaches down to the floor
    static constexpr float letterHeight = 0.3f;
    static constexpr int framePixelsPerUnit = 72;
    static constexpr float tileDepth = 0.12f;
    // A carried piece floats this little over the board, so it stays over the square the
    // pointer is on.
    static constexpr float pieceDragLift = 0.25f;
    static constexpr float floorRadius = 16;
    static constexpr platform::Color keyLight{1.0f, 0.95f, 0.86f};
    static constexpr platform::Color skyLight{0.42f, 0.42f, 0.46f};
    static constexpr platform::Color groundLight{0.20f, 0.18f, 0.17f};
};
