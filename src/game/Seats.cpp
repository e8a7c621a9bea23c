/*
 * Fills both seats, either with two default people or with the seats given.
 */
#include "game/Seats.h"

#include <utility>

Seats::Seats()
    : one{"White", true, Seat::Picture::Female, false, ""}, two{"Black", false, Seat::Picture::Male, false, ""} {}

Seats::Seats(Seat playerOne, Seat playerTwo) : one(std::move(playerOne)), two(std::move(playerTwo)) {}
