// Builds the HUD's move list: the rows under a touch area, the backing of the move shown,
// the first / back / forward / last buttons, and the "Back to the game" button, which stands
// apart from the list (the HUD's layout places it).
#pragma once

class GameMoveList;
namespace platform {
class Button;
class Transform;
}  // namespace platform

struct MoveListPanel {
    GameMoveList* list = nullptr;
    platform::Button* backToGame = nullptr;
};

// `rows`: as many as the tallest arrangement shows.
MoveListPanel BuildMoveListPanel(platform::Transform& root, int rows);
