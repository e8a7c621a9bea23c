/*
 * Builds the piece templates and gathers them in a PieceTheme3D. MakeTheme makes the materials
 * first, then calls MakeTemplate for each kind and side, which takes the kind's mesh from Meshes,
 * adds the components and hangs the shadow disc under the model. The index 0 to 5 ties the name
 * table, the type table, the meshes and the theme's slots together, so their orders must agree.
 */
#include "view/PieceModels.h"

#include "core/Piece.h"
#include "platform/object/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "view/BoardView.h"
#include "view/PieceLabel.h"
#include "view/PieceTheme3D.h"
#include "view/art/Board3DArt.h"
#include "view/models/BoardShapes.h"
#include "view/models/PieceShapes.h"

#include <string>

using platform::GameObject;

namespace {

constexpr const char* kNames[] = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};
constexpr int kTypes[] = {Piece::Pawn, Piece::Rook, Piece::Knight, Piece::Bishop, Piece::Queen, Piece::King};
// Lifted just off the square so the disc never fights the tile for the same depth.
constexpr float kShadowLift = 0.002f;

// One flat mesh serves every disc; MakeTemplate fits it to the piece by scale alone.
std::shared_ptr<platform::Mesh> ShadowMesh() {
    static const std::shared_ptr<platform::Mesh> mesh = BoardShapes::FlatSquare().ToMesh("contact shadow");
    return mesh;
}

GameObject& MakeTemplate(int index, bool white, const std::shared_ptr<platform::Material>& material,
                         const std::shared_ptr<platform::Material>& shadow) {
    const std::shared_ptr<platform::Mesh>& mesh = PieceModels::Meshes()[static_cast<std::size_t>(index)];
    GameObject& model = GameObject::CreateTemplate(std::string(white ? "White " : "Black ") + kNames[index]);
    model.AddComponent<platform::MeshFilter>().mesh = mesh;
    model.AddComponent<platform::MeshRenderer>().sharedMaterial = material;
    // The piece's own shape takes the taps: one just beside a tall piece reaches the square
    // behind it.
    model.AddComponent<platform::MeshCollider>();
    const platform::Bounds bounds = mesh->bounds();
    // The index is turned back into a piece code so that tags are written in one place: index 4
    // for black becomes Queen with the black bit, and PieceNameTag makes "4_B" of it.
    model.AddComponent<PieceLabel>(BoardView::PieceNameTag(kTypes[index] | (white ? Piece::White : Piece::Black)));
    // White's knight is turned to -180 + 35 = -145 degrees and black's to 35, half a turn apart,
    // so each looks at the other side in the same way.
    if (index == 2) {
        // The knights face left as their own side sees them, turned a little toward the enemy.
        model.transform().SetLocalEulerAngles({0, white ? -180 + PieceModels::knightTurn : PieceModels::knightTurn, 0});
    }

    // A child of the model, so it follows the piece. It gets no collider, which leaves the taps to
    // the piece's own shape.
    GameObject& disc = GameObject::Create("Shadow", &model.transform());
    // Extents are half sizes, and taking the wider one for both axes keeps the disc round: 0.3 by
    // 0.2 gives a foot of 0.6 and a scale of 0.6 x 1.9 = 1.14.
    const float foot = 2 * std::max(bounds.extents.x, bounds.extents.z);
    disc.transform().SetLocalPosition({0, kShadowLift, 0});
    disc.transform().SetLocalScale({foot * PieceModels::shadowScale, 1, foot * PieceModels::shadowScale});
    disc.AddComponent<platform::MeshFilter>().mesh = ShadowMesh();
    disc.AddComponent<platform::MeshRenderer>().sharedMaterial = shadow;
    return model;
}

}  // namespace

const std::array<std::shared_ptr<platform::Mesh>, 6>& PieceModels::Meshes() {
    static const std::array<std::shared_ptr<platform::Mesh>, 6> meshes = [] {
        std::array<std::shared_ptr<platform::Mesh>, 6> made;
        for (int i = 0; i < 6; ++i) made[static_cast<std::size_t>(i)] = PieceShapes::ByIndex(i).ToMesh(kNames[i]);
        return made;
    }();
    return meshes;
}

std::shared_ptr<platform::Material> PieceModels::Material(bool white) {
    auto material = std::make_shared<platform::Material>("Standard");
    material->name = white ? "White pieces" : "Black pieces";
    material->color = white ? whiteColour : blackColour;
    // Polished: a soft, fairly broad highlight; the dark wood's a little brighter, so its
    // shape shows against the dark squares.
    material->specular = white ? platform::Color(0.30f, 0.29f, 0.27f) : platform::Color(0.5f, 0.47f, 0.44f);
    material->shininess = white ? 28.0f : 30.0f;
    return material;
}

std::shared_ptr<PieceTheme3D> PieceModels::MakeTheme() {
    auto theme = std::make_shared<PieceTheme3D>();
    auto shadow = std::make_shared<platform::Material>("Unlit/Transparent");
    shadow->name = "Contact shadow";
    shadow->mainTexture = Board3DArt::ShadowDisc();
    // One material for each side, shared by its six templates: a change to it shows on all of
    // them.
    const auto whiteMaterial = Material(true), blackMaterial = Material(false);
    for (int i = 0; i < 6; ++i) {
        theme->whitePieces[i] = &MakeTemplate(i, true, whiteMaterial, shadow);
        theme->blackPieces[i] = &MakeTemplate(i, false, blackMaterial, shadow);
    }
    return theme;
}
