// Counting the pieces that could still take part in a mate.
#include "core/InsufficientMaterial.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"

bool InsufficientMaterial::On(const Board& board) {
    // Both sides add to the same counts, since a piece of the mated side can block its own king's
    // escape.
    int knights = 0;
    int lightBishops = 0;
    int darkBishops = 0;
    for (int colour = 0; colour < 2; colour++) {
        // One such piece of either side settles the answer, whatever the minor pieces.
        if (board.pawns[colour].Count() + board.rooks[colour].Count() + board.queens[colour].Count() > 0) return false;
        knights += board.knights[colour].Count();
        const PieceList& bishops = board.bishops[colour];
        for (int i = 0; i < bishops.Count(); i++) {
            const int square = bishops[i];
            const bool light = BoardRepresentation::LightSquare(BoardRepresentation::FileIndex(square),
                                                                BoardRepresentation::RankIndex(square));
            (light ? lightBishops : darkBishops)++;
        }
    }
    const int minors = knights + lightBishops + darkBishops;
    // One light-squared bishop each gives minors 2 but darkBishops 0: true. A knight against a
    // knight fails both tests: false.
    return minors <= 1 || (knights == 0 && (lightBishops == 0 || darkBishops == 0));
}
