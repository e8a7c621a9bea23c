// A player's card on the HUD: the picture on the left, the name above, the colour icon and (in
// ten-minute mode) the clock below, and an accent frame behind it while the player is to move.
#pragma once

#include "game/scenes/HudPictures.h"

namespace platform {
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace platform

// What was built, for the HUD component's fields. Valid within the build function.
struct PlayerCard {
    platform::GameObject* root = nullptr;
    platform::Transform* card = nullptr;  // the card's inside, for what is added to it
    platform::GameObject* turnMark = nullptr;
    platform::Image* picture = nullptr;
    platform::Label* name = nullptr;
    platform::GameObject* pawnUnlimited = nullptr;
    platform::GameObject* whitePawnU = nullptr;
    platform::GameObject* blackPawnU = nullptr;
    platform::GameObject* pawnTenMinutes = nullptr;
    platform::GameObject* whitePawn = nullptr;
    platform::GameObject* blackPawn = nullptr;
    platform::GameObject* timer = nullptr;
    platform::Label* remaining = nullptr;
    platform::Label* spent = nullptr;
    platform::Label* timeLabel = nullptr;
};

// Player 1 or 2's card under `root`, placed later by the layout.
PlayerCard BuildPlayerCard(platform::Transform& root, int player, const HudPictures& art);
