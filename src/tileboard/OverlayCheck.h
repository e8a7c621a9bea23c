// The board's markers, on the board object tagged "ChessBoard": it shows a piece's moves as
// copies of its templates (move and capture targets, the selected piece) and announces the
// move of a marker pressed through onMoveChosen. A press of the secondary button anywhere
// clears the move markers.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "tileboard/MoveData.h"

#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tileboard {

class ChessPiece;

class OverlayCheck : public platform::Component {
public:
    static constexpr const char* kTag = "ChessBoard";
    static constexpr const char* kHighlightTag = "Highlight";  // move, capture and selection markers
    static constexpr const char* kLastMoveTag = "LastTag";     // the last move's two tiles

    // Templates, set in the scene.
    platform::Ref<platform::GameObject> killHighlight;
    platform::Ref<platform::GameObject> moveHighlight;
    platform::Ref<platform::GameObject> selectHighlight;
    platform::Ref<platform::GameObject> lastHighlight;

    platform::Event<const MoveData&> onMoveChosen;

    void Update() override;

    // Clears the markers, then marks the piece's moves (kept in its `moves`) and the piece
    // itself. The markers are children of the piece, which stops sliding for them.
    void ShowMoves(ChessPiece& piece);

    // Removes every object tagged `tag` (at the end of the frame).
    static void RemoveObject(const std::string& tag);
    // A copy of a marker template on a tile, at the template's own depth, under `parent`.
    static platform::GameObject& Place(const platform::GameObject& model, platform::Vector2 tile,
                                       platform::Transform* parent);
};

}  // namespace tileboard
