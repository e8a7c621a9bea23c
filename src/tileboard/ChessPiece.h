// A piece of the tile board, on its own scene object named "[x,y]" after its starting tile. A
// press on one of White's pieces during the human's turn shows its moves as markers; its
// picture slides to each new tile.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/Math.h"
#include "tileboard/MoveData.h"
#include "tileboard/MoveFunction.h"
#include "tileboard/PieceKinds.h"

#include <memory>
#include <vector>

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace tileboard {

class GameManagerNew;
class OverlayCheck;

class ChessPiece : public platform::Component {
public:
    using PieceType = tileboard::PieceType;
    using PlayerTeam = tileboard::PlayerTeam;

    // How long a picture takes to slide to its new tile.
    static constexpr float kSlideSeconds = 0.22f;

    ChessPiece();

    PieceType type = PieceType::NONE;
    PlayerTeam team = PlayerTeam::NONE;
    platform::Ref<GameManagerNew> gameManager;  // found at start
    platform::Ref<OverlayCheck> overlay;         // found at start
    platform::Ref<platform::SpriteRenderer> sRend;
    platform::Vector2 chessPosition{0, 0};  // the tile it stands on
    platform::Vector2 moveTo{0, 0};         // the tile it was last sent to
    MoveFunction movement;
    std::vector<MoveData> moves;  // the moves last shown for it
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    bool hasMoved = false;

    void Start() override;
    void OnPointerOver() override;

    // Sends the picture to `position` (a tile): it slides there from where it is now.
    void MovePiece(platform::Vector2 position);
    // Puts the picture on `position` at once, ending any slide.
    void PlaceAt(platform::Vector2 position);
    // A new kind and its picture (a pawn promoted, or a promotion taken back).
    void SetType(PieceType newType, std::shared_ptr<platform::Sprite> sprite);
    bool isSliding() const { return raised_; }

private:
    void ShowMoves();
    platform::Routine Slide(platform::Vector3 to);
    void Raise(bool raised);

    platform::RoutineHandle slide_;
    bool raised_ = false;  // drawn above the others while it slides
};

}  // namespace tileboard
