// The lesson's steps: tries counted, then the hint, then the solution.
#include "review/MistakeLesson.h"

// Copies one side's mistakes and blunders out of the review and steps through them by index, with
// a stage and a count of wrong tries for the current one. Try moves the stage on, HintSquare and
// Solution read it, and Next resets both.
MistakeLesson::MistakeLesson(const std::vector<std::optional<MoveReview>>& reviewed, bool white) : white(white) {
    for (const auto& move : reviewed) {
        if (!move || move->byWhite != white) continue;
        if (move->mark == MoveMark::Mistake || move->mark == MoveMark::Blunder) mistakes.push_back(*move);
    }
}

std::string MistakeLesson::Prompt() const {
    return std::string("Find a better move for ") + (white ? "white" : "black");
}

MistakeLesson::Stage MistakeLesson::Try(Move move, double drop) {
    if (Done() || stage == Stage::Found || stage == Stage::Shown) return stage;
    // A drop of exactly 5.0 is still accepted.
    if (move == Current().bestMove || GoodEnough(drop)) {
        stage = Stage::Found;
    } else if (++wrongTries == triesBeforeHint) {
        stage = Stage::Hinted;
    } else if (wrongTries > triesBeforeHint) {
        // The third wrong try gives the hint; the fourth lands here.
        stage = Stage::Shown;
    }
    return stage;
}

std::optional<int> MistakeLesson::HintSquare() const {
    // Tests the count, not the stage, so the hint stays available after Found or Shown.
    if (Done() || wrongTries < triesBeforeHint || Current().bestMove.IsInvalid()) return std::nullopt;
    return Current().bestMove.StartSquare();
}

std::optional<Move> MistakeLesson::Solution() const {
    if (Done() || (stage != Stage::Found && stage != Stage::Shown) || Current().bestMove.IsInvalid())
        return std::nullopt;
    return Current().bestMove;
}

void MistakeLesson::Next() {
    if (Done()) return;
    index++;
    stage = Stage::Trying;
    wrongTries = 0;
}
