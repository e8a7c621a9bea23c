// Pointer gestures on a board view seen by the main camera, for the scene tests of the layers
// above the views: where a square is on the screen (on the flat board, and on the 3D board
// where a tap on it lands), and a piece dragged from one square to another as the drag players
// read it (press, move, release, a frame each).
#pragma once

#include "TestApp.h"
#include "core/Coord.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "view/Board3DView.h"
#include "view/BoardView.h"

#include <string>

namespace testing_support {

inline platform::Vector2 SquareOnScreen(const BoardView& view, const std::string& square) {
    const Coord coord(square[0] - 'a', square[1] - '1');
    const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(view.PositionFromCoord(coord, 0));
    return {screen.x, screen.y};
}

// Where a tap on a square of the 3D board lands: on the head of the model standing there (what
// shows of a piece behind a taller one), or on the tile's centre.
inline platform::Vector2 SquareOnScreen3D(const Board3DView& view, const std::string& square) {
    const Coord coord(square[0] - 'a', square[1] - '1');
    const platform::Transform& holder = view.squarePieceObjects[coord.fileIndex][coord.rankIndex]->transform();
    float height = 0;
    if (holder.childCount() > 0) {
        const auto* filter = holder.GetChild(0).gameObject().GetComponent<platform::MeshFilter>();
        height = 0.85f * filter->mesh->bounds().max().y;
    }
    const platform::Vector3 screen =
        platform::Camera::main()->WorldToScreenPoint(view.PositionFromCoord(coord, view.pieceDepth + height));
    return {screen.x, screen.y};
}

// `move` as "e2e4".
inline void DragPiece(platform::testing::TestApp& t, const BoardView& view, const std::string& move) {
    t.input->MovePointer(SquareOnScreen(view, move.substr(0, 2)));
    t.input->PressButton();
    t.Frames(1);
    t.input->MovePointer(SquareOnScreen(view, move.substr(2, 2)));
    t.Frames(1);
    t.input->ReleaseButton();
    t.Frames(1);
}

}  // namespace testing_support
