// The pictures of the 3D board: the tiles' face (a fine grain, with the bevel round its edge a
// shade darker), the frame's top (the walnut of the flat board's frame
// with the coordinates inlaid along all four sides, each side readable from the player it
// faces), the soft dark disc under each piece, and the baize floor the board stands on,
// fading into the room's darkness.
#pragma once

#include "platform/Math.h"

#include <memory>

namespace platform {
class Texture;
}

class Board3DArt {
public:
    // The tiles' share of the picture taken by the bevel round each edge.
    static constexpr float tileBevel = 0.045f;
    // How bright the flat of a tile is drawn (the grain needs room above it): tile colours are
    // divided by it, so a square shows its theme colour.
    static constexpr float tileFaceBrightness = 0.88f;

    static std::shared_ptr<platform::Texture> Tile();
    // The frame round the 8x8 board, `frameWidth` squares wide, at `pixelsPerUnit`; its
    // picture covers the framed board, centred on the board's centre, +z up.
    static std::shared_ptr<platform::Texture> FrameTop(float frameWidth, float letterHeight, int pixelsPerUnit,
                                                       bool coordinates = true);
    static std::shared_ptr<platform::Texture> ShadowDisc();
    // The floor, a disc `radius` squares across each way from the board's centre, with the
    // board's soft shadow (a square `boardHalf` from the centre, blurred by `blur`) laid in it.
    static std::shared_ptr<platform::Texture> Floor(float radius, float boardHalf, float blur);
    // The colour at the floor's rim, for the camera to clear to.
    static platform::Color RoomColour();
};
