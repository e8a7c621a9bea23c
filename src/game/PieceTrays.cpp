// Choosing the tray and the slot; the log lines name what was read.
#include "game/PieceTrays.h"

#include "core/DevLog.h"

#include <charconv>

// "4_B" gives index 4 and black. The index may be overwritten even when the answer is false, as
// with "7_B", so callers use the outputs only on true.
bool PieceTrays::ReadTag(const std::string& tag, int& index, bool& black) {
    const auto underscore = tag.find('_');
    if (underscore == std::string::npos) return false;
    const char* first = tag.data();
    const auto [end, error] = std::from_chars(first, first + underscore, index);
    // The number must run right up to the underscore: "4x_B" is refused, and so is "_B", which has
    // no digits.
    if (error != std::errc() || end != first + underscore || index < 0 || index > 5) return false;
    black = tag.substr(underscore + 1) == "B";
    return true;
}

// The log names the tag and what was read from it.
bool PieceTrays::ReadAndLog(const std::string& tag, int& index, bool& black) {
    DevLog::Log("Cut Pieces::" + tag);
    if (!ReadTag(tag, index, black)) return false;
    DevLog::Log("Pieces::" + std::to_string(index) + " color::" + tag.substr(tag.find('_') + 1));
    return true;
}

void PieceTrays::PieceCaptured(const std::string& tag) {
    int index = 0;
    bool black = false;
    if (!ReadAndLog(tag, index, black)) return;
    for (int slot = 0; slot < SlotCount(black); slot++) {
        // Runs for each slot visited, the one about to be filled included.
        InspectSlot(black, slot);
        if (IsSlotEmpty(black, slot)) {
            SpawnPieceOnTabel(slot, index, black);
            ShowBacking(black);
            return;
        }
    }
}

// Only the tag's colour picks what goes: the last filled slot is emptied whatever kind stands in
// it, so captures have to be taken back in reverse order.
void PieceTrays::tableRemove(const std::string& tag) {
    int index = 0;
    bool black = false;
    if (!ReadAndLog(tag, index, black)) return;
    for (int slot = SlotCount(black) - 1; slot >= 0; slot--) {
        if (!IsSlotEmpty(black, slot)) {
            EmptySlot(black, slot);
            ShowBacking(black);
            return;
        }
    }
}

void PieceTrays::Clear() {
    for (const bool black : {false, true}) {
        // Slots that are already empty are emptied too, so EmptySlot must accept them.
        for (int slot = 0; slot < SlotCount(black); slot++) EmptySlot(black, slot);
        ShowBacking(black);
    }
}

// The pieces stand in one run from the first slot.
void PieceTrays::ShowBacking(bool black) {
    TrayBacking* backing = backings[black ? 1 : 0].get();
    if (!backing) return;
    // Counting stops at the first gap: with slots 0, 1 and 3 filled the backing would cover two.
    int filled = 0;
    while (filled < SlotCount(black) && !IsSlotEmpty(black, filled)) filled++;
    backing->Show(filled);
}
