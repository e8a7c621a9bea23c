// The trays of the flat game: a row of pictures per tray, empty while its picture is the
// "blank" one, holding a piece while it shows that piece's picture.
#pragma once

#include "game/PieceTrays.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Sprite;
}  // namespace platform

class FlatPieceTrays : public PieceTrays {
public:
    std::vector<platform::Image*> p1CutPiece;  // captured white pieces
    std::vector<platform::Image*> p2CutPiece;  // captured black pieces
    std::shared_ptr<platform::Sprite> blankImage;
    // The view's piece pictures, by theme index: pawn, rook, knight, bishop, queen, king.
    std::array<std::shared_ptr<platform::Sprite>, 6> whitePieces;
    std::array<std::shared_ptr<platform::Sprite>, 6> blackPieces;

    // Every slot shows the blank picture.
    void Clear();

protected:
    int SlotCount(bool black) const override;
    bool IsSlotEmpty(bool black, int slot) const override;
    void SpawnPieceOnTabel(int slot, int index, bool black) override;
    void EmptySlot(bool black, int slot) override;
    void InspectSlot(bool black, int slot) const override;

private:
    const std::vector<platform::Image*>& Tray(bool black) const { return black ? p2CutPiece : p1CutPiece; }
};
