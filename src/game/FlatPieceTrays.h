// The trays of the flat game: a row of pictures per tray, empty while its picture is the
// "blank" one, holding a piece while it shows that piece's picture.
#pragma once

#include "game/PieceTrays.h"
#include "platform/object/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Sprite;
}  // namespace platform

class FlatPieceTrays : public PieceTrays {
public:
    std::vector<platform::Ref<platform::Image>> p1CutPiece;  // captured white pieces
    std::vector<platform::Ref<platform::Image>> p2CutPiece;  // captured black pieces
    std::shared_ptr<platform::Sprite> blankImage;
    // The view's piece pictures, by theme index: pawn, rook, knight, bishop, queen, king.
    std::array<std::shared_ptr<platform::Sprite>, 6> whitePieces;
    std::array<std::shared_ptr<platform::Sprite>, 6> blackPieces;

protected:
    int SlotCount(bool black) const override { return static_cast<int>((black ? p2CutPiece : p1CutPiece).size()); }
    void SpawnPieceOnTabel(int slot, int index, bool black) override;
    void EmptySlot(bool black, int slot) override;
    void InspectSlot(bool black, int slot) const override;

private:
    platform::Image* Slot(bool black, int slot) const {
        return (black ? p2CutPiece : p1CutPiece)[static_cast<std::size_t>(slot)].get();
    }
};
