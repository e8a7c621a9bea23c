// Draws the tile board's pictures at the size a tile has on the screen, so they stay crisp: the
// pieces (the flat board's piece set) and the frame's coordinates, when the scene starts and
// again whenever a resize changes a tile's size by more than a pixel. Hidden (taken) pieces
// and the controller's promotion pictures are drawn again too.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "tileboard/PieceKinds.h"

#include <array>
#include <memory>

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform
struct PieceTheme;

namespace tileboard {

class GameManagerNew;
class TileBoardLayout;

class TileBoardPictures : public platform::Component {
public:
    platform::Ref<TileBoardLayout> layout;
    platform::Ref<GameManagerNew> controller;
    std::array<platform::Ref<platform::SpriteRenderer>, 8> fileLetters;  // a to h
    std::array<platform::Ref<platform::SpriteRenderer>, 8> rankLetters;  // 1 to 8
    float letterHeight = 0.3f;

    void Start() override { Draw(); }
    void Update() override { Draw(); }

    // The picture of a piece of `kind` for `team` (White's for any side but Black).
    static std::shared_ptr<platform::Sprite> SpriteFor(const PieceTheme& theme, PieceType kind, PlayerTeam team);

private:
    void Draw();

    int drawnPixels_ = 0;
};

}  // namespace tileboard
