// Squares and pieces are anchored at fractions of the framed board, so the board has one
// layout at any size; only its place changes with the orientation.
#include "shell/scenes/ShowcaseBoard.h"

#include "core/FenUtility.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "shell/scenes/MenuArt.h"
#include "shell/widgets/ShellWidgets.h"

#include <string>

namespace {

using platform::Vector2;

// Builds the menu's still picture of a chess board under one root rectangle, and OrientedCanvas
// places that root for landscape or portrait. Shadow, frame, squares and pieces are created in
// that order, since later siblings draw over earlier ones. Cell anchors squares and pieces alike
// to fractions of the root, so a piece lands exactly on its square.
constexpr float kLandscapeSize = 660;
constexpr float kPortraitSize = 560;
constexpr platform::Color kShadow = platform::Color::FromBytes(0, 0, 0, 90);
constexpr platform::Color kPlainFrame = platform::Color::FromBytes(92, 60, 38);

// File 0, rank 0 is the bottom left cell. With a frame 0.5 squares wide, `share` is 1/9, so file 0
// spans 0.5/9 to 1.5/9 and file 7 ends at 8.5/9, leaving the same border on both sides. The
// negative size trims `inset` units from each edge.
platform::Image& Cell(platform::Transform& board, const std::string& name, float share, int file, int rank, float inset,
                      float frame) {
    platform::Image& image = platform::UiBuilder::CreateImage(board, name, platform::Color::White(), {0, 0});
    image.raycastTarget = false;
    const Vector2 min{(frame + file) * share, (frame + rank) * share};
    const Vector2 max{(frame + file + 1) * share, (frame + rank + 1) * share};
    image.GetComponent<platform::RectTransform>()->Place(min, max, {0, 0}, {-2 * inset, -2 * inset});
    return image;
}

}  // namespace

void ShowcaseBoard::Build(platform::Transform& canvas, const MenuArt& art) {
    platform::GameObject& root = platform::UiBuilder::CreateRect(canvas, "Showcase");
    platform::RectTransform& rect = platform::PlaceOf(root);
    // Landscape comes first, hung from the left middle, then portrait, hung from the top centre.
    platform::OrientedCanvas::Of(rect).Place(
        rect, {platform::RectPlacement::At({0, 0.5f}, {80, -20}, {kLandscapeSize, kLandscapeSize}, {0, 0.5f}),
               platform::RectPlacement::At({0.5f, 1}, {0, -350}, {kPortraitSize, kPortraitSize}, {0.5f, 1})});
    platform::Transform& board = root.transform();

    platform::Image& shadow = platform::UiBuilder::CreatePanel(board, "Shadow", kShadow);
    shadow.raycastTarget = false;
    shadow.GetComponent<platform::RectTransform>()->Place({0, 0}, {1, 1}, {14, -18}, {6, 6});
    platform::Image& frame = platform::UiBuilder::CreatePanel(board, "Frame", kPlainFrame);
    frame.raycastTarget = false;
    // The white tint replaces the plain brown, which would otherwise darken the frame's own
    // picture.
    if (art.frame) {
        frame.sprite = platform::Sprite::Create(art.frame);
        frame.color = platform::Color::White();
    }

    // Squares across the whole board, both borders included.
    const float share = 1.0f / (8 + 2 * art.frameWidth);
    const LoadedPositionInfo position = FenUtility::PositionFromFen(kFen);
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            platform::Image& square = Cell(board, "Square", share, file, rank, 0, art.frameWidth);
            // An even sum is dark: a1 (0 + 0) dark, h1 (7 + 0) light.
            square.color = (file + rank) % 2 == 0 ? art.darkSquare : art.lightSquare;
        }
    }
    // Without piece art the board stays empty.
    if (!art.piece) return;
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            const int piece = position.squares[static_cast<std::size_t>(rank * 8 + file)];
            if (piece == 0) continue;
            platform::Image& picture = Cell(board, "Piece", share, file, rank, 0, art.frameWidth);
            picture.sprite = art.piece(piece);
            picture.preserveAspect = true;
        }
    }
}
