// The pictures the menu shows: the two profile pictures and what the showcase board is drawn
// with (MenuPictures makes them from the board's art). Any part may be left empty: the menu
// then draws plain colours.
#pragma once

#include "platform/Math.h"

#include <functional>
#include <memory>

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

struct MenuArt {
    std::shared_ptr<platform::Sprite> male;       // named "male"
    std::shared_ptr<platform::Sprite> female;     // named "girl"
    std::shared_ptr<platform::Texture> backdrop;  // stretched over the screen
    // The wooden frame round the 8x8 squares, `frameWidth` squares wide on every side.
    std::shared_ptr<platform::Texture> frame;
    float frameWidth = 0.55f;
    platform::Color lightSquare;
    platform::Color darkSquare;
    // The picture of a piece code, or none.
    std::function<std::shared_ptr<platform::Sprite>(int piece)> piece;
};
