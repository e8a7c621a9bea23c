// The app shell's looks, shared by the menu and its panels and by the share panel: one accent
// colour (the HUD's amber) on dark cards, text sizes of at least 28 reference units and touch
// targets of at least 96.
#pragma once

#include "platform/Math.h"

struct ShellStyle {
    static constexpr platform::Color accent = platform::Color::FromBytes(242, 178, 61);
    static constexpr platform::Color accentText = platform::Color::FromBytes(43, 30, 12);
    static constexpr platform::Color card = platform::Color::FromBytes(24, 26, 31);
    static constexpr platform::Color button = platform::Color::FromBytes(46, 49, 57);
    static constexpr platform::Color buttonDim = platform::Color::FromBytes(34, 36, 42);
    static constexpr platform::Color text = platform::Color::White();
    static constexpr platform::Color quietText = platform::Color::FromBytes(196, 200, 208);
    static constexpr platform::Color faintText = platform::Color::FromBytes(118, 122, 130);
    static constexpr platform::Color shade = platform::Color::FromBytes(6, 10, 10, 190);
    static constexpr platform::Color warning = platform::Color::FromBytes(255, 150, 120);

    static constexpr float titleSize = 100;
    static constexpr float headingSize = 60;
    static constexpr float buttonTextSize = 44;
    static constexpr float bodySize = 38;
    static constexpr float smallSize = 30;

    static constexpr float buttonHeight = 110;
    static constexpr float closeSize = 100;
    static constexpr float margin = 50;
    // A panel's card stands this far above the middle of the screen, so it stays clear of the
    // banner along the bottom edge (140 units tall).
    static constexpr float panelLift = 70;
};
