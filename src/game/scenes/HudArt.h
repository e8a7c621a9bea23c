// The HUD's own pictures: the winner's crown on the game-over panel.
#pragma once

#include <memory>

namespace platform {
class Sprite;
}

class HudArt {
public:
    // A gold crown with three points, `pixels` wide and two thirds as high.
    static std::shared_ptr<platform::Sprite> Crown(int pixels);
};
