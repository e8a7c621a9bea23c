// One side's six pieces of some kind (pictures, model templates), indexed 0 to 5 as pawn,
// rook, knight, bishop, queen, king: the order the captured-piece trays count in.
#pragma once

#include <stdexcept>
#include <string>

template <class Item>
struct PieceSet {
    Item pawn{};
    Item rook{};
    Item knight{};
    Item bishop{};
    Item queen{};
    Item king{};

    static constexpr int count = 6;

    // Throws std::out_of_range for an index outside 0 to 5.
    Item& operator[](int index) {
        switch (index) {
            case 0: return pawn;
            case 1: return rook;
            case 2: return knight;
            case 3: return bishop;
            case 4: return queen;
            case 5: return king;
            default: throw std::out_of_range("piece index " + std::to_string(index) + " is not in 0 to 5");
        }
    }
    const Item& operator[](int index) const { return const_cast<PieceSet&>(*this)[index]; }
};
