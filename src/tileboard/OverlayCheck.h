// The board's marker templates, on the board object tagged "ChessBoard": move and capture
// targets, the selected piece and the last move. A press of the secondary button anywhere
// clears the move markers.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/Math.h"

#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tileboard {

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

    void Update() override;

    // Removes every object tagged `tag` (at the end of the frame).
    static void RemoveObject(const std::string& tag);
    // A copy of a marker template on a tile, at the template's own depth, under `parent`.
    static platform::GameObject& Place(const platform::GameObject& model, platform::Vector2 tile,
                                       platform::Transform* parent);
};

}  // namespace tileboard
