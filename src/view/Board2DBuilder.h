// Builds everything a flat-board scene shows of the board: the orthographic main camera that
// keeps it framed with room for the HUD, the backdrop, the wooden frame with its coordinates
// and shadow, and the board view with its themes and art. The game scenes call it and add the
// controller, the players and the HUD.
#pragma once

#include "choices/Settings.h"
#include "view/Board2DLayout.h"

namespace platform {
class Camera;
class GameObject;
class Scene;
}  // namespace platform
class ArrowDrawer;
class BoardCameraFit;
class BoardFrame;
class BoardUI;

struct Board2DOptions {
    Board2DLayout layout;
    bool showLegalMoves = true;
    // Right-button arrows over the board (ArrowDrawer).
    bool arrows = true;
    // The piece set drawn.
    choices::Settings::Pieces pieces = choices::Settings::Pieces::Classic;
};

// What was built, for the scene to wire up (the controller's view, main camera, wooden board
// and background). Valid within the build function; keep Refs across frames.
struct Board2D {
    BoardUI* boardUI = nullptr;
    platform::Camera* camera = nullptr;
    BoardCameraFit* fit = nullptr;
    // The view's own object: its direct children are the 64 tiles (first, in square order), the
    // frame, its shadow and the coordinates.
    platform::GameObject* woodenBoard = nullptr;
    BoardFrame* frame = nullptr;
    platform::GameObject* background = nullptr;
    ArrowDrawer* arrows = nullptr;  // none when not asked for
};

Board2D BuildBoard2D(platform::Scene& scene, const Board2DOptions& options = {});
