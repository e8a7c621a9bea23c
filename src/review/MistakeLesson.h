// "Learn from your mistakes": one player's mistakes and blunders of a reviewed game, one at a
// time. At each, the position before it and a try at a better move: a move within 5 points of
// the engine's best (its drop, as the review measures a move) is found; after three moves
// that are not, the piece to move is shown, and after one more, the engine's move.
#pragma once

#include "core/Move.h"
#include "review/MoveReview.h"

#include <optional>
#include <string>
#include <vector>

class MistakeLesson {
public:
    enum class Stage {
        Trying,  // no better move tried yet
        Hinted,  // three tries failed: the piece to move is shown
        Found,   // a better move was tried
        Shown,   // the engine's move was shown after the hint did not help
    };

    static constexpr int triesBeforeHint = 3;
    static constexpr double acceptedDrop = 5.0;

    // The reviewed moves of a game (those not yet reviewed are empty) and the player's side.
    MistakeLesson(const std::vector<std::optional<MoveReview>>& reviewed, bool white);

    // The mistakes and blunders to go through, in the game's order.
    int Count() const { return static_cast<int>(mistakes.size()); }
    // Which one is shown (0 for the first); Count() once all are done.
    int Index() const { return index; }
    bool Done() const { return index >= Count(); }
    // The one shown: its ply is the move to do better than, in the position before it.
    const MoveReview& Current() const { return mistakes[static_cast<std::size_t>(index)]; }
    // "Find a better move for white" (or black).
    std::string Prompt() const;

    Stage CurrentStage() const { return stage; }
    int WrongTries() const { return wrongTries; }
    // A move tried in the position before the mistake, with the points it gives away against
    // the engine's best (as the review measures a move; 0 for the engine's own move). Returns
    // the stage it leads to. Tries after the move was found or shown change nothing.
    Stage Try(Move move, double drop);
    // Whether a move that gives away `drop` points is close enough to the best.
    static bool GoodEnough(double drop) { return drop <= acceptedDrop; }
    // The square of the piece the engine would move: shown once Hinted (and after).
    std::optional<int> HintSquare() const;
    // The engine's move: shown once Shown or Found.
    std::optional<Move> Solution() const;
    // On to the next mistake.
    void Next();

private:
    bool white;
    std::vector<MoveReview> mistakes;
    int index = 0;
    Stage stage = Stage::Trying;
    int wrongTries = 0;
};
