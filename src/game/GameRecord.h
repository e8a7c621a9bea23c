// One game as a value: where it began and the moves since, the clock it is played with and
// how each side's clock stands, the take-backs and hints used, the seats, the result and how
// it came, when it began and its id. The game controller gives it (Record) and plays on from
// it (Resume); whatever keeps, reviews or shares a game reads this one value.
#pragma once

#include "choices/TimeControl.h"
#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/Move.h"
#include "game/GameClocks.h"
#include "game/Result.h"
#include "game/Seats.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

struct GameRecord {
    using Clock = std::chrono::system_clock;

    std::string id;  // a game's own: sixteen hexadecimal digits
    Clock::time_point started;
    std::string startPosition = FenUtility::startFen;  // FEN
    std::vector<Move> moves;
    // In a game with a clock, the time left on the mover's clock just after each move (its
    // increment added), in seconds, one for each move; empty without a clock.
    std::vector<double> clockAfterMove;
    TimeControl timeControl;
    std::array<GameClocks::Side, 2> clocks;  // white's and black's, as they stand now
    int takeBacksUsed = 0;
    bool takenBackThisTurn = false;  // one take-back is allowed between two moves
    int hintsUsed = 0;
    Seats seats;
    // Still being played, or how the game ended (mate, a draw and why, a clock at zero).
    Result result = Result::Playing;

    const GameClocks::Side& clock(bool white) const { return clocks[white ? 0 : 1]; }
    GameClocks::Side& clock(bool white) { return clocks[white ? 0 : 1]; }

    // The position after every move: throws std::invalid_argument naming the first thing that
    // does not hold together (the start position, a move that is not legal where it is
    // played, a clock reading for each move, a clock below zero, both seats on one colour, a
    // count below zero).
    Board FinalPosition() const;

    // A fresh id, random.
    static std::string NewId();

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};
