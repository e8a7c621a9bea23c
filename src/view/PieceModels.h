// The 3D piece set: twelve model templates made from our own shapes (PieceShapes), each with
// its mesh, the material of its side (lit, with a soft highlight), a collider of its own shape so
// a tap on the piece picks its square, the label with its piece name tag that the trays read,
// and a soft dark disc under its foot. The meshes are made once, the first time they are asked
// for, and shared by every scene after.
#pragma once

#include "platform/Math.h"

#include <array>
#include <memory>

namespace platform {
class Material;
class Mesh;
}  // namespace platform
struct PieceTheme3D;

class PieceModels {
public:
    // The look of the two sides.
    static constexpr platform::Color whiteColour{0.93f, 0.87f, 0.76f};
    static constexpr platform::Color blackColour{0.25f, 0.19f, 0.16f};
    // How far the knights look round from facing left (white's) toward the other side, degrees.
    static constexpr float knightTurn = 35;
    // The disc under a piece, as wide as this many times its foot.
    static constexpr float shadowScale = 1.9f;

    // The shapes by theme index (pawn, rook, knight, bishop, queen, king).
    static const std::array<std::shared_ptr<platform::Mesh>, 6>& Meshes();
    // The templates of both sides.
    static std::shared_ptr<PieceTheme3D> MakeTheme();
    // A side's material (a new one each call, for a scene to own).
    static std::shared_ptr<platform::Material> Material(bool white);
};
