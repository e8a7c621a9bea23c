// The record's own checks, which anything read back from outside passes before it is played.
#include "game/GameRecord.h"

#include "core/MoveGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace {

// Validates a game record by its plain values first, then by replaying it from its start position,
// and makes ids for games. FinalPosition hands its conditions to Require, which throws at the
// first that fails, so the replay starts only once the counts and clocks hold together.
void Require(bool holds, const std::string& what) {
    if (!holds) throw std::invalid_argument("the game record " + what);
}

}  // namespace

Board GameRecord::FinalPosition() const {
    Require(seats.valid(), "has both players on one colour");
    Require(takeBacksUsed >= 0 && hintsUsed >= 0, "counts fewer than no take-backs or hints");
    Require(timeControl.baseSeconds >= 0 && timeControl.incrementSeconds >= 0, "has a time control below zero");
    Require(timeControl.timed() || clockAfterMove.empty(), "has clock readings but no clock");
    Require(!timeControl.timed() || clockAfterMove.size() == moves.size(),
            "has " + std::to_string(clockAfterMove.size()) + " clock readings for " + std::to_string(moves.size()) +
                " moves");
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too; a
    // plain "seconds < 0" would let it through.
    const auto belowZero = [](double seconds) { return !(seconds >= 0); };
    Require(std::none_of(clockAfterMove.begin(), clockAfterMove.end(), belowZero), "has a clock reading below zero");
    for (const GameClocks::Side& side : clocks) {
        Require(!belowZero(side.remaining) && !belowZero(side.spent), "has a clock below zero");
    }

    Board board;
    try {
        board.LoadPosition(startPosition);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("the game record's start position \"" + startPosition + "\" does not read (" +
                                    error.what() + ")");
    }
    MoveGenerator generator;
    for (std::size_t i = 0; i < moves.size(); i++) {
        // Legality depends on the position, so the list is generated anew before each move, and
        // the move is made only after it is found there.
        const MoveList legal = generator.GenerateMoves(board);
        Require(
            std::find(legal.begin(), legal.end(), moves[i]) != legal.end(),
            "has move " + std::to_string(i + 1) + " (" + moves[i].Name() + "), which is not legal where it is played");
        board.MakeMove(moves[i]);
    }
    return board;
}

std::string GameRecord::NewId() {
    std::random_device entropy;
    // Two draws fill the upper and lower halves. The cast comes before the shift because shifting
    // a 32-bit value by 32 is undefined.
    const std::uint64_t value = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    // Sixteen digits and the terminating null; small values are padded, so 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}
