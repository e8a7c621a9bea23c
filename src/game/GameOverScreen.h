// What a game's end shows: the game-over panel (both players' pictures and names, a crown
// over the winner, a title line that names the result and a line on how it came) and the end
// banner beside the board.
#pragma once

#include "game/Result.h"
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
    platform::Ref<platform::Label> title;   // "Anna wins!", or "Draw"
    platform::Ref<platform::Label> reason;  // "by checkmate"
    // The banner's two lines: "Checkmate!" and "Anna wins!", or "Draw" and "by stalemate".
    platform::Ref<platform::Label> bannerTitle;
    platform::Ref<platform::Label> bannerLine;
    // The two profile pictures, the HUD's own.
    std::shared_ptr<platform::Sprite> male;
    std::shared_ptr<platform::Sprite> female;

    void Awake() override;

    // The panel and the banner for a game that ended so.
    void ShowResult(const Seats& seats, Result result);
    // The player of the winning colour (white with `whiteWon`) is crowned.
    void Winnerupdate(const Seats& seats, bool whiteWon);
    // Neither player won: no crown.
    void ShowDraw(const Seats& seats);

private:
    void FillPlayers(const Seats& seats);
};
