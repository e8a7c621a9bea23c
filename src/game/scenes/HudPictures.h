// The pictures the HUD shows, made by the scene from the board's art and the HUD's own.
#pragma once

#include <array>
#include <memory>

namespace platform {
class Sprite;
}

struct HudPictures {
    std::shared_ptr<platform::Sprite> male;
    std::shared_ptr<platform::Sprite> female;
    std::shared_ptr<platform::Sprite> crown;
    // The pieces by theme index (pawn, rook, knight, bishop, queen, king).
    std::array<std::shared_ptr<platform::Sprite>, 6> whitePieces;
    std::array<std::shared_ptr<platform::Sprite>, 6> blackPieces;
};
