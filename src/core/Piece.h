// Piece codes: the type in bits 0 to 2 and the colour in bits 3 and 4; 0 is an empty square.
#pragma once

struct Piece {
    static constexpr int None = 0;
    static constexpr int King = 1;
    static constexpr int Pawn = 2;
    static constexpr int Knight = 3;
    static constexpr int Bishop = 5;
    static constexpr int Rook = 6;
    static constexpr int Queen = 7;

    static constexpr int White = 8;
    static constexpr int Black = 16;

    static constexpr int typeMask = 0b00111;
    static constexpr int whiteMask = 0b01000;
    static constexpr int blackMask = 0b10000;
    static constexpr int colourMask = whiteMask | blackMask;

    static constexpr bool IsColour(int piece, int colour) { return (piece & colourMask) == colour; }
    static constexpr int Colour(int piece) { return piece & colourMask; }
    static constexpr int PieceType(int piece) { return piece & typeMask; }
    // Sliding pieces have bit 2 set; rook-like ones bits 1 and 2, bishop-like ones bits 0 and 2.
    static constexpr bool IsRookOrQueen(int piece) { return (piece & 0b110) == 0b110; }
    static constexpr bool IsBishopOrQueen(int piece) { return (piece & 0b101) == 0b101; }
    static constexpr bool IsSlidingPiece(int piece) { return (piece & 0b100) != 0; }
};
