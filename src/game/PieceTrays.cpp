// What the trays hold, laid out in their slots by kind; the log lines name what was read.
#include "game/PieceTrays.h"

#include "core/Board.h"
#include "core/DevLog.h"
#include "core/Piece.h"

#include <algorithm>
#include <charconv>

namespace {

// Where a kind (theme index: 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king) stands in
// a tray: pawns, the minor pieces, rooks, then the queen.
int ShownOrder(int index) {
    constexpr int order[] = {0, 3, 1, 2, 4, 5};
    return order[index];
}

}  // namespace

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
    // The filled slots and the first empty one, where the piece would have gone by itself.
    const auto filled = static_cast<int>(shown_[black ? 1 : 0].size());
    for (int slot = 0; slot < SlotCount(black) && slot <= filled; slot++) InspectSlot(black, slot);
    taken_[black ? 1 : 0].push_back(index);
    Lay(black, false);
}

void PieceTrays::tableRemove(const std::string& tag) {
    int index = 0;
    bool black = false;
    if (!ReadAndLog(tag, index, black)) return;
    std::vector<int>& taken = taken_[black ? 1 : 0];
    if (taken.empty()) return;
    const auto last = std::find(taken.rbegin(), taken.rend(), index);
    taken.erase(last == taken.rend() ? taken.end() - 1 : std::next(last).base());
    Lay(black, false);
}

void PieceTrays::Clear() {
    for (const bool black : {false, true}) {
        taken_[black ? 1 : 0].clear();
        Lay(black, true);
    }
}

void PieceTrays::Redraw() {
    for (const bool black : {false, true}) Lay(black, true);
}

// Only the slots whose kind changes are shown again; a tray holds no more than its slots.
void PieceTrays::Lay(bool black, bool everySlot) {
    std::vector<int> kinds = taken_[black ? 1 : 0];
    std::stable_sort(kinds.begin(), kinds.end(), [](int a, int b) { return ShownOrder(a) < ShownOrder(b); });
    if (static_cast<int>(kinds.size()) > SlotCount(black)) kinds.resize(static_cast<std::size_t>(SlotCount(black)));
    std::vector<int>& shown = shown_[black ? 1 : 0];
    for (int slot = 0; slot < SlotCount(black); slot++) {
        const auto i = static_cast<std::size_t>(slot);
        const int wanted = i < kinds.size() ? kinds[i] : -1;
        const int now = i < shown.size() ? shown[i] : -1;
        if (wanted == now && !everySlot) continue;
        if (now >= 0 || everySlot) EmptySlot(black, slot);
        if (wanted >= 0) SpawnPieceOnTabel(slot, wanted, black);
    }
    shown = kinds;
    if (TrayBacking* backing = backings[black ? 1 : 0].get()) backing->Show(static_cast<int>(kinds.size()));
}

int PieceTrays::MaterialBalance(const Board& board) {
    int balance = 0;
    for (const int piece : board.Square) {
        int value = 0;
        switch (Piece::PieceType(piece)) {
            case Piece::Pawn: value = 1; break;
            case Piece::Knight:
            case Piece::Bishop: value = 3; break;
            case Piece::Rook: value = 5; break;
            case Piece::Queen: value = 9; break;
            default: break;
        }
        balance += Piece::Colour(piece) == Piece::White ? value : -value;
    }
    return balance;
}

// The lead stands in the tray of the pieces the side ahead took: white's lead with the black
// pieces.
void PieceTrays::ShowMaterial(const Board& board) {
    const int balance = MaterialBalance(board);
    if (TrayBacking* blackPieces = backings[1].get()) blackPieces->ShowLead(std::max(0, balance));
    if (TrayBacking* whitePieces = backings[0].get()) whitePieces->ShowLead(std::max(0, -balance));
}
