// A piece of the tile board, on its own scene object named "[x,y]" after its starting tile:
// its kind, side and tile, and its picture, which slides to each new tile. A press on the piece
// is announced through onPressed; the controller decides what it means.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "tileboard/MoveData.h"
#include "tileboard/PieceKinds.h"

#include <memory>
#include <vector>

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace tileboard {

class ChessPiece : public platform::Component {
public:
    using PieceType = tileboard::PieceType;
    using PlayerTeam = tileboard::PlayerTeam;

    // How long a picture takes to slide to its new tile.
    static constexpr float kSlideSeconds = 0.22f;

    PieceType type = PieceType::NONE;
    PlayerTeam team = PlayerTeam::NONE;
    platform::Ref<platform::SpriteRenderer> sRend;  // the piece's picture, found at start
    platform::Vector2 chessPosition{0, 0};          // the tile it stands on
    platform::Vector2 moveTo{0, 0};                 // the tile it was last sent to
    std::vector<MoveData> moves;                    // the moves last shown for it
    bool hasMoved = false;

    // The primary button went down over the piece.
    platform::Event<ChessPiece&> onPressed;

    void Start() override;
    void OnPointerOver() override;

    // Sends the picture to `position` (a tile): it slides there from where it is now.
    void MovePiece(platform::Vector2 position);
    // Puts the picture on `position` at once, ending any slide.
    void PlaceAt(platform::Vector2 position);
    // A new kind and its picture (a pawn promoted, or a promotion taken back).
    void SetType(PieceType newType, std::shared_ptr<platform::Sprite> sprite);

private:
    platform::Routine Slide(platform::Vector3 to);
    void Raise(bool raised);

    platform::RoutineHandle slide_;
    bool raised_ = false;  // drawn above the others while it slides
};

}  // namespace tileboard
