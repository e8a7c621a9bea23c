// A slot is a picture; the blank picture marks it empty.
#include "game/FlatPieceTrays.h"

#include "core/DevLog.h"
#include "game/Widgets.h"
#include "platform/render/Sprite.h"

void FlatPieceTrays::InspectSlot(bool black, int slot) const {
    // Only a null picture is caught here; the slot number indexes the tray unchecked, so it must
    // stay below SlotCount.
    const platform::Image* image = Slot(black, slot);
    DevLog::Log("Child Count::" + std::to_string(image ? image->transform().childCount() : 0));
}

void FlatPieceTrays::SpawnPieceOnTabel(int slot, int index, bool black) {
    DevLog::Log(std::string(black ? "Instantiate Here B::" : "Instantiate Here W::") + std::to_string(slot));
    widgets::SetSprite(Slot(black, slot), (black ? blackPieces : whitePieces)[static_cast<std::size_t>(index)]);
}

// The picture object stays in its tray and only its sprite changes, so the slot can be filled
// again.
void FlatPieceTrays::EmptySlot(bool black, int slot) { widgets::SetSprite(Slot(black, slot), blankImage); }
