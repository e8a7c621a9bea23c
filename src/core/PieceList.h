// The squares of one kind of piece of one colour, with an index map so that adding,
// removing and moving a piece are constant-time. The order of the entries decides the
// order in which moves are generated.
#pragma once

#include <array>
#include <cassert>

class PieceList {
public:
    static constexpr int maxCapacity = 10;

    std::array<int, maxCapacity> occupiedSquares{};
    std::array<int, 64> map{};
    int numPieces = 0;
    int capacity = 0;

    PieceList() = default;
    explicit PieceList(int maxPieceCount) : capacity(maxPieceCount) {}

    int Count() const { return numPieces; }
    int operator[](int index) const { return occupiedSquares[index]; }

    void AddPieceAtSquare(int square) {
        assert(numPieces < capacity);
        occupiedSquares[numPieces] = square;
        map[square] = numPieces;
        numPieces++;
    }
    void RemovePieceAtSquare(int square) {
        const int pieceIndex = map[square];
        occupiedSquares[pieceIndex] = occupiedSquares[numPieces - 1];
        map[occupiedSquares[pieceIndex]] = pieceIndex;
        numPieces--;
    }
    void MovePiece(int startSquare, int targetSquare) {
        const int pieceIndex = map[startSquare];
        occupiedSquares[pieceIndex] = targetSquare;
        map[targetSquare] = pieceIndex;
    }
};
