// Names and winners of the game results.
#include "game/Result.h"

// The switch has no default, so a compiler can warn when a new result lacks a name; a number
// outside the enum falls through to the last return.
std::string ResultName(Result result) {
    switch (result) {
        case Result::Playing: return "Playing";
        case Result::WhiteIsMated: return "WhiteIsMated";
        case Result::BlackIsMated: return "BlackIsMated";
        case Result::Stalemate: return "Stalemate";
        case Result::Repetition: return "Repetition";
        case Result::FiftyMoveRule: return "FiftyMoveRule";
        case Result::InsufficientMaterial: return "InsufficientMaterial";
        case Result::WhiteOutOfTime: return "WhiteOutOfTime";
        case Result::BlackOutOfTime: return "BlackOutOfTime";
        case Result::TimeOutAgainstLoneKing: return "TimeOutAgainstLoneKing";
        case Result::WhiteResigned: return "WhiteResigned";
        case Result::BlackResigned: return "BlackResigned";
        case Result::DrawAgreed: return "DrawAgreed";
    }
    return "Playing";
}

std::optional<Result> ResultNamed(const std::string& name) {
    // Every value has its own name, and an unknown value is named "Playing": walking the
    // numbers from 0 meets each name first at its own value, whatever values are added.
    constexpr int kValuesToTry = 64;
    // "Stalemate" fails at 0, 1 and 2 and is returned at 3. The comparison is exact, case
    // included, and a name that matches nothing costs all 64 tries before none is returned.
    for (int value = 0; value < kValuesToTry; value++) {
        if (ResultName(static_cast<Result>(value)) == name) return static_cast<Result>(value);
    }
    return std::nullopt;
}

// The enumerators name the loser, so WhiteIsMated gives false, a win for black. That false is
// still a value: test whether the optional holds one before reading the colour, as a plain test of
// it is true for either winner.
std::optional<bool> WinningSide(Result result) {
    switch (result) {
        case Result::WhiteIsMated:
        case Result::WhiteOutOfTime:
        case Result::WhiteResigned: return false;
        case Result::BlackIsMated:
        case Result::BlackOutOfTime:
        case Result::BlackResigned: return true;
        default: return std::nullopt;
    }
}

// False covers a game still being played as well as a won one, so it alone does not mean somebody
// won.
bool IsDraw(Result result) {
    switch (result) {
        case Result::Stalemate:
        case Result::Repetition:
        case Result::FiftyMoveRule:
        case Result::InsufficientMaterial:
        case Result::TimeOutAgainstLoneKing:
        case Result::DrawAgreed: return true;
        default: return false;
    }
}

// TimeOutAgainstLoneKing is counted here and in IsDraw, so the two answers can both be true.
bool IsTimeOut(Result result) {
    return result == Result::WhiteOutOfTime || result == Result::BlackOutOfTime ||
           result == Result::TimeOutAgainstLoneKing;
}

// Playing gives false as well, through the default.
bool EndedOnTheBoard(Result result) {
    switch (result) {
        case Result::WhiteIsMated:
        case Result::BlackIsMated:
        case Result::Stalemate:
        case Result::Repetition:
        case Result::FiftyMoveRule:
        case Result::InsufficientMaterial: return true;
        default: return false;
    }
}
