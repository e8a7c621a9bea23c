// The content of the game-over panel: both players' pictures and names, a crown over the
// winner and a title line that names the result.
#pragma once

#include "game/Seats.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <array>
#include <memory>

namespace platform {
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace platform

class GameOverScreen : public platform::Component {
public:
    static inline platform::Ref<GameOverScreen> instance;

    std::array<platform::Ref<platform::Image>, 2> profile;  // player 1, player 2
    std::array<platform::Ref<platform::Label>, 2> username;
    std::array<platform::Ref<platform::GameObject>, 2> crown;
    platform::Ref<platform::Label> title;  // "Anna wins!", or "Draw"
    // The two profile pictures, the HUD's own.
    std::shared_ptr<platform::Sprite> male;
    std::shared_ptr<platform::Sprite> female;

    void Awake() override;

    // The player of the winning colour (white with `whiteWon`) is crowned.
    void Winnerupdate(const Seats& seats, bool whiteWon);
    // Neither player won: no crown.
    void ShowDraw(const Seats& seats);

private:
    void FillPlayers(const Seats& seats);
};
