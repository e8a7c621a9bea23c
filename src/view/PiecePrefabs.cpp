/*
 * Picks one side's model template by its index, pawn 0 to king 5, and throws for any other.
 */
#include "view/PiecePrefabs.h"

#include <stdexcept>
#include <string>

platform::Ref<platform::GameObject>& PiecePrefabs::operator[](int index) {
    switch (index) {
        case 0: return pawn;
        case 1: return rook;
        case 2: return knight;
        case 3: return bishop;
        case 4: return queen;
        case 5: return king;
        default: throw std::out_of_range("piece model index " + std::to_string(index) + " is not in 0 to 5");
    }
}

const platform::Ref<platform::GameObject>& PiecePrefabs::operator[](int index) const {
    // The cast only lets the switch above be reused; it writes nothing.
    return const_cast<PiecePrefabs&>(*this)[index];
}
