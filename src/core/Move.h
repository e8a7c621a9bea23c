// A move packed into 16 bits: start square, target square and a flag. Value 0 is no move.
#pragma once

#include <cstdint>
#include <string>

// Holds a move as one integer, so copying and comparing it is cheap. The constructors shift the
// target by 6 and the flag by 12, and the accessors undo that. Nothing checks ranges: squares must
// be 0 to 63 and flags 0 to 15, or their bits spill into a neighbouring part. The invalid value
// reads as a1 to a1 without a flag, which no real move can be.
struct Move {
    struct Flag {
        static constexpr int None = 0;
        static constexpr int EnPassantCapture = 1;
        static constexpr int Castling = 2;
        static constexpr int PromoteToQueen = 3;
        static constexpr int PromoteToKnight = 4;
        static constexpr int PromoteToRook = 5;
        static constexpr int PromoteToBishop = 6;
        static constexpr int PawnTwoForward = 7;
    };

    static constexpr std::uint16_t startSquareMask = 0b0000000000111111;
    static constexpr std::uint16_t targetSquareMask = 0b0000111111000000;
    static constexpr std::uint16_t flagMask = 0b1111000000000000;

    std::uint16_t moveValue = 0;

    constexpr Move() = default;
    constexpr explicit Move(std::uint16_t value) : moveValue(value) {}
    constexpr Move(int startSquare, int targetSquare)
        : moveValue(static_cast<std::uint16_t>(startSquare | targetSquare << 6)) {}
    // The double step e2-e4 packs as 12 | 28 << 6 | 7 << 12 = 30476.
    constexpr Move(int startSquare, int targetSquare, int flag)
        : moveValue(static_cast<std::uint16_t>(startSquare | targetSquare << 6 | flag << 12)) {}

    constexpr int StartSquare() const { return moveValue & startSquareMask; }
    constexpr int TargetSquare() const { return (moveValue & targetSquareMask) >> 6; }
    constexpr int MoveFlag() const { return moveValue >> 12; }
    constexpr bool IsPromotion() const {
        const int flag = MoveFlag();
        // Relies on the four promotion flags staying consecutive, 3 to 6.
        return flag >= Flag::PromoteToQueen && flag <= Flag::PromoteToBishop;
    }
    int PromotionPieceType() const;

    constexpr std::uint16_t Value() const { return moveValue; }
    constexpr bool IsInvalid() const { return moveValue == 0; }
    static constexpr Move InvalidMove() { return Move(); }
    // The flag counts too, so promotions to queen and knight on the same squares differ.
    static constexpr bool SameMove(Move a, Move b) { return a.moveValue == b.moveValue; }

    // Start square, "-", target square, for example e2-e4; the flag is not shown.
    std::string Name() const;

    friend constexpr bool operator==(Move a, Move b) = default;
};
