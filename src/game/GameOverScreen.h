// What a game's end shows: the game-over panel (both players' pictures and names, a crown
// over the winner, a title line that names the result, a line on how it came and, after a
// rated game, the player's new rating and how far it moved) and the end banner beside the board.
#pragma once

#include "choices/PlayerRating.h"
#include "game/Result.h"
#include "game/Seats.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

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
    platform::Ref<platform::Label> rating;  // "Your rating 1234 (+15)", empty after an unrated game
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
    // The rating line for this game's change (none: an unrated game, and no line).
    void ShowRatingChange(const std::optional<choices::PlayerRating::Change>& change);
    // "Your rating 1234 (+15)": the rating after the game, rounded, and the rounded move.
    static std::string RatingChangeText(const choices::PlayerRating::Change& change);

private:
    void FillPlayers(const Seats& seats);
};
