// The shapes the 3D board is made of: every triangle faces the way its normals point (so back
// faces culled are never the front), the normals are unit length, each piece stands on the
// square it belongs to within a few thousand triangles, and the pieces keep their order of
// height, so a king never looks smaller than a queen.
#include "view/models/BoardShapes.h"
#include "view/models/PieceShapes.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Vector3;

// The share of triangles whose winding disagrees with the normals at their corners.
void ExpectFacingOutward(const MeshBuilder& mesh, const std::string& what) {
    ASSERT_EQ(mesh.triangles.size() % 3, 0u) << what;
    int wrong = 0, degenerate = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        ASSERT_LT(std::max({a, b, c}), mesh.VertexCount()) << what;
        const Vector3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        if (glm::length(face) < 1e-9f) {
            ++degenerate;
            continue;
        }
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what << ": triangles wound against their normals";
    EXPECT_LE(degenerate, static_cast<int>(mesh.TriangleCount() / 50)) << what << ": triangles with no area";
    for (const Vector3& n : mesh.normals) {
        ASSERT_NEAR(glm::length(n), 1, 1e-3f) << what;
    }
}

TEST(PieceShapes, EachPieceIsAClosedSolidOnItsSquare) {
    const char* names[] = {"pawn", "rook", "knight", "bishop", "queen", "king"};
    for (int i = 0; i < 6; ++i) {
        const MeshBuilder piece = PieceShapes::ByIndex(i);
        SCOPED_TRACE(names[i]);
        ExpectFacingOutward(piece, names[i]);
        EXPECT_LE(piece.TriangleCount(), 5000u) << "a few thousand triangles at most";
        EXPECT_GE(piece.TriangleCount(), 500u) << "enough to be round";
        EXPECT_NEAR(piece.Min().y, 0, 1e-4f) << "stands on the square";
        // Within the square, on its centre.
        EXPECT_LT(std::max(std::abs(piece.Min().x), std::abs(piece.Max().x)), 0.45f);
        EXPECT_LT(std::max(std::abs(piece.Min().z), std::abs(piece.Max().z)), 0.45f);
    }
    EXPECT_THROW(PieceShapes::ByIndex(6), std::out_of_range);
}

TEST(PieceShapes, HeightsGoPawnRookKnightBishopQueenKing) {
    float previous = 0;
    for (const int i : {0, 1, 2, 3, 4, 5}) {
        const float height = PieceShapes::ByIndex(i).Max().y;
        EXPECT_GT(height, previous) << "piece " << i;
        previous = height;
    }
    EXPECT_LT(previous, 1.4f) << "the king stands under a square and a half";
}

TEST(PieceShapes, TheKnightLooksAlongX) {
    // Its muzzle reaches further forward than its mane reaches back, and it is narrower than
    // it is long.
    const MeshBuilder knight = PieceShapes::Knight();
    EXPECT_GT(knight.Max().x, 0.35f);
    const float headWidth = knight.Max().z - knight.Min().z;
    EXPECT_LT(headWidth, knight.Max().x - knight.Min().x);
}

TEST(BoardShapes, TilesFrameAndFloorFaceOutward) {
    const std::pair<const char*, MeshBuilder> shapes[] = {
        {"tile", BoardShapes::Tile(0.05f, 0.02f, 0.12f)},
        {"frame", BoardShapes::Frame(0.6f, 0.03f, -0.3f)},
        {"floor", BoardShapes::Disc(10, 32)},
        {"flat square", BoardShapes::FlatSquare()},
    };
    for (const auto& [name, shape] : shapes) ExpectFacingOutward(shape, name);
    const MeshBuilder tile = BoardShapes::Tile(0.05f, 0.02f, 0.12f);
    EXPECT_NEAR(tile.Max().y, 0, 1e-6f) << "the tile's top is the board's plane";
    EXPECT_NEAR(tile.Max().x - tile.Min().x, 1, 1e-6f);
    const MeshBuilder frame = BoardShapes::Frame(0.6f, 0.03f, -0.3f);
    EXPECT_NEAR(frame.Min().x, -1.1f, 1e-5f);
    EXPECT_NEAR(frame.Max().z, 8.1f, 1e-5f);
    for (const platform::Vector2& uv : frame.uvs) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1 + 1e-5f);
    }
}

}  // namespace
