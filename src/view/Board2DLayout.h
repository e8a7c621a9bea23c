// Where the flat board sits on the screen, in one place: the frame's size, and how much of the
// screen the framed board may take so the HUD has room. In landscape (1920x1080 reference) the
// board is as tall as it may be and columns on both sides stay free for the player panels; in
// portrait (540x960) it is as wide as it may be, with bands above and below.
#pragma once

struct Board2DLayout {
    // World units (a square is one unit).
    float frameWidth = 0.55f;
    float letterHeight = 0.30f;

    // Landscape: the framed board's share of the screen height at most, and the share of the
    // width kept free on each side at least.
    float landscapeBoardHeight = 0.90f;
    float landscapeSideColumn = 0.22f;
    // Portrait: the framed board's share of the screen width at most, and the share of the
    // height kept free above it and below it at least.
    float portraitBoardWidth = 0.96f;
    float portraitBand = 0.17f;

    // The framed board's width in world units.
    float FramedSize() const { return 8 + 2 * frameWidth; }
    // Half the height of the view an orthographic camera needs on a screen of this size.
    float OrthographicSize(int screenWidth, int screenHeight) const;
};
