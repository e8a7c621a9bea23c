// The squares filled and the piece pictures laid over them, pixel by pixel: a thumbnail is
// too small for anything else to be worth it.
#include "view/art/BoardPicture.h"

#include "core/Board.h"
#include "core/Piece.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "view/BoardColours.h"
#include "view/art/PieceArt.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The piece set at each size a picture has asked for, made once.
const PieceTheme& PiecesOfSize(int pixels) {
    static std::map<int, std::shared_ptr<PieceTheme>> made;
    // The map keeps each set for good, so the returned reference stays valid. If Rasterise throws,
    // the entry stays empty and the next call tries again.
    std::shared_ptr<PieceTheme>& pieces = made[pixels];
    if (!pieces) pieces = PieceArt::Rasterise(pixels, static_cast<float>(pixels));
    return *pieces;
}

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128. The clamp keeps the result within 0 to
// 255.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

std::shared_ptr<platform::Texture> BoardPicture::Draw(const Board& board, int pixels, bool whiteAtBottom) {
    // 100 pixels give squares of 12 and a picture of 96. Below 8 the square stays at 1 pixel, so
    // the picture is then 8 wide, more than was asked for.
    const int square = std::max(1, pixels / 8);
    const int size = square * 8;
    const PieceTheme& pieces = PiecesOfSize(square);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int rank = 0; rank < 8; rank++) {
        for (int file = 0; file < 8; file++) {
            const int index = rank * 8 + file;
            // Black's view flips both files and ranks, a half turn rather than a mirror image: a1,
            // index 0, goes from the bottom left to the top right.
            const int column = whiteAtBottom ? file : 7 - file;
            const int row = whiteAtBottom ? rank : 7 - rank;  // rows counted from the bottom
            const platform::Color ground =
                (file + rank) % 2 == 0 ? BoardColours::darkSquare : BoardColours::lightSquare;
            const int piece = board.Square[index];
            const std::shared_ptr<platform::Sprite> sprite =
                piece == Piece::None ? nullptr : pieces.GetPieceSprite(piece);
            const platform::Texture* picture = sprite ? sprite->texture().get() : nullptr;
            for (int y = 0; y < square; y++) {
                for (int x = 0; x < square; x++) {
                    platform::Color colour = ground;
                    if (picture) {
                        // The set was rasterised at exactly `square` pixels, so picture and square
                        // match pixel for pixel without scaling. A change to either size must keep
                        // them equal.
                        const platform::Color over = picture->GetPixel(x, y);
                        // Straight alpha blend: ground 0.8 under a piece pixel of 0.2 with alpha
                        // 0.5 gives 0.5.
                        colour = {ground.r + (over.r - ground.r) * over.a, ground.g + (over.g - ground.g) * over.a,
                                  ground.b + (over.b - ground.b) * over.a, 1};
                    }
                    // Byte offset of the pixel, four bytes each, rows from the bottom. With
                    // squares of 12, row 1, column 2, y 3 and x 4 give ((12 + 3) * 96 + 24 + 4) *
                    // 4 = 5872.
                    std::uint8_t* out = &rgba[((static_cast<std::size_t>(row) * square + y) * size +
                                               static_cast<std::size_t>(column) * square + x) *
                                              4];
                    out[0] = Byte(colour.r);
                    out[1] = Byte(colour.g);
                    out[2] = Byte(colour.b);
                    out[3] = 255;
                }
            }
        }
    }
    auto texture = std::make_shared<platform::Texture>(size, size);
    texture->name = "board picture";
    texture->SetPixels(std::move(rgba));
    return texture;
}
