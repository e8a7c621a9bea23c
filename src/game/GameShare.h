// "Share" and "Copy the game" in the pause panel and on the game-over panel: a picture of the
// board as it stands, with the cards' names and the result line, taken from a frame drawn with
// the panels (and the pause's banner) put away, and the game as PGN text, to the app's sharing
// (HudSharing) or the platform's share sheet; "Copy the game" puts the PGN on the clipboard.
#pragma once

#include "game/HudSharing.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
#include <string>
#include <vector>

class GameUi;
namespace platform {
class GameObject;
}  // namespace platform

class GameShare : public platform::Component {
public:
    // Written to the data folder, over the last one.
    static constexpr const char* kPictureName = "Quillmate-game.png";
    static constexpr const char* kCopiedNote = "The game's PGN is on the clipboard";

    // The game as it stands when it is shared (the scene sets it from the controller's record).
    std::function<SharedGame()> describe;
    // Put away for the frame the picture is taken from, then shown again as they were.
    std::vector<platform::Ref<platform::GameObject>> panels;
    // A clear cover over the whole screen, shown meanwhile: a tap that would have met a panel
    // must not reach the board of a paused game.
    platform::Ref<platform::GameObject> shield;
    // The notes, and whether the game is paused (its banner is then put away too).
    platform::Ref<GameUi> hud;

    GameShare() = default;
    GameShare(const GameShare&) = delete;

    void Share();
    void Copy();

private:
    platform::Routine ShareAfterPicture();
    std::string TakePicture() const;

    platform::RoutineHandle routine_;
};
