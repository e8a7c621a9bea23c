// A slot is a picture; the blank picture marks it empty.
#include "game/FlatPieceTrays.h"

#include "core/DevLog.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

void FlatPieceTrays::Clear() {
    for (platform::Image* slot : p1CutPiece) slot->sprite = blankImage;
    for (platform::Image* slot : p2CutPiece) slot->sprite = blankImage;
}

int FlatPieceTrays::SlotCount(bool black) const { return static_cast<int>(Tray(black).size()); }

bool FlatPieceTrays::IsSlotEmpty(bool black, int slot) const {
    const auto& sprite = Tray(black)[static_cast<std::size_t>(slot)]->sprite;
    return sprite == nullptr || sprite->name == "blank";
}

void FlatPieceTrays::InspectSlot(bool black, int slot) const {
    const platform::Image* image = Tray(black)[static_cast<std::size_t>(slot)];
    DevLog::Log("Child Count::" + std::to_string(image->transform().childCount()));
}

void FlatPieceTrays::SpawnPieceOnTabel(int slot, int index, bool black) {
    DevLog::Log(std::string(black ? "Instantiate Here B::" : "Instantiate Here W::") + std::to_string(slot));
    Tray(black)[static_cast<std::size_t>(slot)]->sprite = (black ? blackPieces : whitePieces)[static_cast<std::size_t>(index)];
}

void FlatPieceTrays::EmptySlot(bool black, int slot) {
    Tray(black)[static_cast<std::size_t>(slot)]->sprite = blankImage;
}
