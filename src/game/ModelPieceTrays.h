// The trays of the 3D games: each slot is a scene object, empty while it has no child, holding
// a piece while a copy of that piece's model stands in it (the view's 3D piece set, by theme
// index). Player 1's tray holds the white pieces taken, player 2's the black ones.
#pragma once

#include "game/PieceTrays.h"
#include "platform/object/Ref.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
}
struct PieceTheme3D;

class ModelPieceTrays : public PieceTrays {
public:
    std::vector<platform::Ref<platform::GameObject>> p1CutPiece;  // captured white pieces
    std::vector<platform::Ref<platform::GameObject>> p2CutPiece;  // captured black pieces
    std::shared_ptr<PieceTheme3D> pieceTheme;

protected:
    int SlotCount(bool black) const override { return static_cast<int>((black ? p2CutPiece : p1CutPiece).size()); }
    // A copy of the model in the slot, on the slot's layer; it takes no taps.
    void SpawnPieceOnTabel(int slot, int index, bool black) override;
    void EmptySlot(bool black, int slot) override;

private:
    platform::GameObject* Slot(bool black, int slot) const {
        return (black ? p2CutPiece : p1CutPiece)[static_cast<std::size_t>(slot)].get();
    }
};
