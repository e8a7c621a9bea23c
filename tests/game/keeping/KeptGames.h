// Records of games for the tests of keeping games: a clocked game against the computer with
// captures both ways and a promotion, and games ended by mate, on time and left unfinished.
#pragma once

#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "game/GameRecord.h"

#include <chrono>
#include <string>
#include <vector>

namespace keeping_testing {

inline Seats AgainstComputer(const std::string& level = "Club player") {
    return Seats({"Ada \"the Bold\"", true, Seat::Picture::Male, false, ""},
                 {"Computer", false, Seat::Picture::Male, true, level});
}

inline Seats TwoPlayers() {
    return Seats({"Anna", false, Seat::Picture::Female, false, ""}, {"Boris", true, Seat::Picture::Male, false, ""});
}

// The moves, in long algebraic notation, played from `start`, with the clock readings after
// each when given.
inline GameRecord Played(const std::string& start, const std::vector<std::string>& moves, const Seats& seats,
                         TimeControl control = TimeControl::Untimed(), const std::vector<double>& clocks = {}) {
    GameRecord record;
    record.id = "0123456789abcdef";
    record.started = GameRecord::Clock::time_point(std::chrono::seconds(1767225600));  // 2026-01-01 00:00 UTC
    record.startPosition = start;
    Board board = testing_support::BoardFromFen(start);
    for (const std::string& squares : moves) {
        record.moves.push_back(testing_support::FindMove(board, squares));
        board.MakeMove(record.moves.back());
    }
    record.timeControl = control;
    record.clockAfterMove = clocks;
    for (GameClocks::Side& side : record.clocks) side.remaining = control.baseSeconds;
    record.seats = seats;
    return record;
}

// White's pawns take on d5 and, promoting, on a8; black's bishop takes the rook and the pawn:
// 3:48 into a ten-minute game against the computer, one take-back and two hints used.
inline GameRecord MidGame() {
    GameRecord record =
        Played("rn2k3/1P6/8/3p4/4P3/8/6b1/4K2R w K - 0 1", {"e4d5", "g2h1", "b7a8q", "e8d7", "a8b8", "h1d5"},
               AgainstComputer(), TimeControl::Minutes(10, 2), {581, 570.5, 512.25, 549, 431.5, 512.25});
    record.clock(true) = {431.5, 168.5};
    record.clock(false) = {512.25, 87.75};
    record.takeBacksUsed = 1;
    record.takenBackThisTurn = true;
    record.hintsUsed = 2;
    return record;
}

// Fool's mate between two people, black mating.
inline GameRecord FoolsMate() {
    GameRecord record = Played(FenUtility::startFen, {"f2f3", "e7e5", "g2g4", "d8h4"}, TwoPlayers());
    record.result = Result::WhiteIsMated;
    return record;
}

}  // namespace keeping_testing
