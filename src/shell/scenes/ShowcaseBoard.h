// The board on the menu: a framed board with an opening on it, drawn with the game's own art,
// for the menu's backdrop. It takes no input.
#pragma once

namespace platform {
class Transform;
}
struct MenuArt;

class ShowcaseBoard {
public:
    // The position shown: an Italian game after 3...Bc5.
    static constexpr const char* kFen = "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

    static void Build(platform::Transform& canvas, const MenuArt& art);
};
