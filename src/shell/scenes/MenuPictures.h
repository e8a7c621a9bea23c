// The menu's pictures from the board's art: the profile pictures, the backdrop, and the
// showcase board's wooden frame, square colours and pieces.
#pragma once

#include "shell/scenes/MenuArt.h"

class MenuPictures {
public:
    // Rasterised at the first call, at sizes that stay sharp on a 1920x1080 screen, and kept for
    // the run (a return to the menu draws nothing again). Throws platform::FontError when the
    // font for the pieces is missing.
    static const MenuArt& Make();
};
