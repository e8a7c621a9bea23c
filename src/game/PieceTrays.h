// The two trays of captured pieces beside the board: player 1's tray holds the white pieces
// that were taken, player 2's the black ones. A tray shows its pieces grouped by kind, pawns
// first, then the knights and bishops, the rooks and the queens, in one run from its first
// slot; a full tray shows no more pieces, and the game goes on. After the run, the tray of the
// side that is ahead in material says by how much ("+3"). The slots themselves (flat pictures
// or 3D models) belong to the members of the family; each tray's backing covers the run.
#pragma once

#include "game/TrayBacking.h"
#include "platform/object/Ref.h"

#include <array>
#include <string>
#include <vector>

class Board;

class PieceTrays {
public:
    // The backings of the trays, the white pieces' tray first, or none.
    std::array<platform::Ref<TrayBacking>, 2> backings;

    virtual ~PieceTrays() = default;

    // A piece with the name tag `tag` ("4_B": theme index, "_", "B" for black, anything else
    // white) was captured.
    void PieceCaptured(const std::string& tag);
    // The last capture of a piece of that tag was taken back (of its colour, when none of its
    // kind is in the tray).
    void tableRemove(const std::string& tag);
    // Every slot empty: a new game.
    void Clear();
    // The material on `board` (pawn 1, knight and bishop 3, rook 5, queen 9): the side ahead's
    // lead shows after the pieces it took.
    void ShowMaterial(const Board& board);
    // Every slot shown again from what the tray holds (a piece set drawn anew).
    void Redraw();

    // Which tray a tag's piece goes to, and its kind's index in the theme; false for a tag
    // that names no piece.
    static bool ReadTag(const std::string& tag, int& index, bool& black);
    // White's material less black's.
    static int MaterialBalance(const Board& board);
    // The kinds a tray holds, in the order they are shown (theme indices).
    const std::vector<int>& Held(bool black) const { return shown_[black ? 1 : 0]; }

protected:
    virtual int SlotCount(bool black) const = 0;
    // Shows the piece of kind `index` (0 pawn ... 5 king) in the slot.
    virtual void SpawnPieceOnTabel(int slot, int index, bool black) = 0;
    virtual void EmptySlot(bool black, int slot) = 0;
    // Before a slot is looked at for a capture (the flat trays log what they see).
    virtual void InspectSlot(bool /*black*/, int /*slot*/) const {}

private:
    // The kinds in each tray, in the order they were taken, and as the slots show them.
    std::array<std::vector<int>, 2> taken_;
    std::array<std::vector<int>, 2> shown_;

    void Lay(bool black, bool everySlot);
    static bool ReadAndLog(const std::string& tag, int& index, bool& black);
};
