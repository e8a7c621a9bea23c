// How a game stands, as the game controllers see it: still being played, or ended and how.
#pragma once

#include <optional>
#include <string>

enum class Result {
    Playing = 0,
    WhiteIsMated = 1,
    BlackIsMated = 2,
    Stalemate = 3,
    Repetition = 4,
    FiftyMoveRule = 5,
    InsufficientMaterial = 6,
    // A clock reached zero: the other side wins, unless it has only its king left, which
    // cannot mate, and the game is drawn.
    WhiteOutOfTime = 7,
    BlackOutOfTime = 8,
    TimeOutAgainstLoneKing = 9,
    // A player gave the game up, or both agreed to a draw.
    WhiteResigned = 10,
    BlackResigned = 11,
    DrawAgreed = 12,
};

// The result's name as the developer log writes it, for example "Stalemate".
std::string ResultName(Result result);

// The result of that name (as ResultName writes it), or none.
std::optional<Result> ResultNamed(const std::string& name);

// The side that won: white (true) or black; none for a draw or a game still being played.
std::optional<bool> WinningSide(Result result);

bool IsDraw(Result result);

// A clock reached zero.
bool IsTimeOut(Result result);

// The position on the board ended the game (a mate or a draw by the rules), not a clock or a
// player's decision.
bool EndedOnTheBoard(Result result);
