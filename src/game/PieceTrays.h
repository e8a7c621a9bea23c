// The two trays of captured pieces beside the board: player 1's tray holds the white pieces
// that were taken, player 2's the black ones. A tray fills from its first empty slot and
// empties from its last filled one, so its pieces always stand in one run, in the order they
// were taken. A full tray shows no more pieces; the game goes on. The slots themselves (flat
// pictures or 3D models) belong to the members of the family. Each tray's backing covers the
// run of its pieces.
#pragma once

#include "game/TrayBacking.h"
#include "platform/object/Ref.h"

#include <array>
#include <string>

class PieceTrays {
public:
    // The backings of the trays, the white pieces' tray first, or none.
    std::array<platform::Ref<TrayBacking>, 2> backings;

    virtual ~PieceTrays() = default;

    // A piece with the name tag `tag` ("4_B": theme index, "_", "B" for black, anything else
    // white) was captured.
    void PieceCaptured(const std::string& tag);
    // The last capture of a piece of the tag's colour was taken back.
    void tableRemove(const std::string& tag);
    // Every slot empty: a new game.
    void Clear();

    // Which tray a tag's piece goes to, and its kind's index in the theme; false for a tag
    // that names no piece.
    static bool ReadTag(const std::string& tag, int& index, bool& black);

protected:
    virtual int SlotCount(bool black) const = 0;
    virtual bool IsSlotEmpty(bool black, int slot) const = 0;
    // Shows the piece of kind `index` (0 pawn ... 5 king) in the slot.
    virtual void SpawnPieceOnTabel(int slot, int index, bool black) = 0;
    virtual void EmptySlot(bool black, int slot) = 0;
    // Before a slot is looked at for a capture (the flat trays log what they see).
    virtual void InspectSlot(bool /*black*/, int /*slot*/) const {}

private:
    void ShowBacking(bool black);
    static bool ReadAndLog(const std::string& tag, int& index, bool& black);
};
