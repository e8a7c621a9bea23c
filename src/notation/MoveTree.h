// A game with side lines, as an analysis board keeps it: from one start position, the moves
// tried in each position, the first of them the line it continues (from the start, the main
// line). Written out as PGN movetext with the side lines as variations in parentheses.
#pragma once

#include "core/Board.h"
#include "core/Move.h"

#include <string>
#include <vector>

class MoveTree {
public:
    // Node 0 is the start position; every other node is the position after one move.
    static constexpr int start = 0;

    struct Node {
        Move move;                  // invalid for the start
        int parent = -1;            // -1 for the start
        std::vector<int> children;  // the line it continues first
    };

    explicit MoveTree(const Board& startPosition);
    // The moves as the main line.
    MoveTree(const Board& startPosition, const std::vector<Move>& mainLine);

    const Board& StartPosition() const { return startPosition; }
    int Size() const { return static_cast<int>(nodes.size()); }
    const Node& At(int node) const { return nodes[static_cast<std::size_t>(node)]; }

    // The node after `move` played at `node`: the one there already when the move was tried
    // before, else a new side line (the main line when `node` had no move yet). The move must
    // be legal there.
    int Add(int node, Move move);

    // The moves from the start to `node`, and the position they reach.
    std::vector<Move> MovesTo(int node) const;
    Board PositionAt(int node) const;
    // Along the line `node` is on: the next node (-1 at its end) and its last node.
    int Next(int node) const;
    int LineEnd(int node) const;
    // Whether `node` is on the main line.
    bool OnMainLine(int node) const;

    // "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6": numbered from the start position's move number,
    // black's move numbered again at the start of a side line and after one; tokens separated
    // by single spaces, no result. The move that led to `marked` (none for -1 or the start)
    // is written between `open` and `close`.
    std::string Movetext(int marked = -1, const std::string& open = "", const std::string& close = "") const;

private:
    Board startPosition;
    std::vector<Node> nodes;

    struct Marks {
        int node;
        const std::string& open;
        const std::string& close;
    };
    void WriteLine(int from, Board position, bool numberFirst, const Marks& marks, std::string& text) const;
    void WriteMove(const Board& before, int node, bool number, const Marks& marks, std::string& text) const;
};
