// The tree is a list of nodes that only grows; PGN's variations are written depth first.
#include "notation/MoveTree.h"

#include "notation/PGNCreator.h"

#include <algorithm>

// Grows a tree of moves in one vector where nodes refer to each other by index, and turns it into
// movetext. The constructor makes node 0, and Add appends every later node after its parent, so an
// index stays valid as the tree grows. No boards are stored: a position is rebuilt by replaying
// the moves from the start. Movetext passes a board down through WriteLine, which recurses once
// for each side line and leaves single moves to WriteMove.
MoveTree::MoveTree(const Board& startPosition) : startPosition(startPosition), nodes(1) {}

MoveTree::MoveTree(const Board& startPosition, const std::vector<Move>& mainLine) : MoveTree(startPosition) {
    int node = start;
    for (const Move move : mainLine) node = Add(node, move);
}

int MoveTree::Add(int node, Move move) {
    for (const int child : At(node).children) {
        if (At(child).move == move) return child;
    }
    // push_back may move the whole vector, so the parent is indexed afresh afterwards; a reference
    // taken before this would dangle.
    nodes.push_back({move, node, {}});
    const int added = Size() - 1;
    nodes[static_cast<std::size_t>(node)].children.push_back(added);
    return added;
}

// Climbs the parent links, which gives the moves last first, then reverses them; the start itself
// gives an empty list.
std::vector<Move> MoveTree::MovesTo(int node) const {
    std::vector<Move> moves;
    for (; node != start; node = At(node).parent) moves.push_back(At(node).move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

Board MoveTree::PositionAt(int node) const {
    Board position = startPosition;
    for (const Move move : MovesTo(node)) position.MakeMove(move, false);
    return position;
}

int MoveTree::Next(int node) const { return At(node).children.empty() ? -1 : At(node).children.front(); }

int MoveTree::LineEnd(int node) const {
    while (Next(node) != -1) node = Next(node);
    return node;
}

bool MoveTree::OnMainLine(int node) const {
    for (; node != start; node = At(node).parent) {
        // One step that is not its parent's first child puts the node, and everything below it, on
        // a side line.
        if (At(At(node).parent).children.front() != node) return false;
    }
    return true;
}

std::string MoveTree::Movetext(int marked, const std::string& open, const std::string& close) const {
    std::string text;
    WriteLine(start, startPosition, true, {marked, open, close}, text);
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void MoveTree::WriteMove(const Board& before, int node, bool number, const Marks& marks, std::string& text) const {
    // Plies 0 and 1 both give move 1, ply 2 gives move 2.
    const int moveNumber = before.plyCount / 2 + 1;
    if (before.WhiteToMove) {
        text += std::to_string(moveNumber) + ". ";
    } else if (number) {
        text += std::to_string(moveNumber) + "... ";
    }
    const bool marked = node == marks.node;
    if (marked) text += marks.open;
    text += PGNCreator::NotationFromMove(before, At(node).move);
    if (marked) text += marks.close;
    text += ' ';
}

void MoveTree::WriteLine(int from, Board position, bool numberFirst, const Marks& marks, std::string& text) const {
    bool number = numberFirst;
    for (int node = from; !At(node).children.empty();) {
        const std::vector<int>& children = At(node).children;
        WriteMove(position, children.front(), number, marks, text);
        // The other moves tried here, each with the line that follows it.
        for (std::size_t i = 1; i < children.size(); i++) {
            text += '(';
            // The board still stands before the main move, which is played only after this loop,
            // so each alternative starts from the position it was tried in.
            Board side = position;
            WriteMove(side, children[i], true, marks, text);
            side.MakeMove(At(children[i]).move, false);
            // The side line's first move has just been written with its number, so a black reply
            // follows without one.
            WriteLine(children[i], side, false, marks, text);
            if (text.back() == ' ') text.pop_back();
            text += ") ";
        }
        // A variation interrupts the line, so black's next move repeats its number: 1. e4 (1. d4)
        // 1... e5.
        number = children.size() > 1;
        position.MakeMove(At(children.front()).move, false);
        node = children.front();
    }
}
