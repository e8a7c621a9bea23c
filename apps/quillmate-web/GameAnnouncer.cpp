// The controller is looked for each frame, so a new scene (or a new game in it) is followed from
// its first position without anything said for it.
#include "GameAnnouncer.h"

#include "game/GameManagerBase.h"
#include "notation/SpokenMove.h"
#include "platform/object/GameObject.h"

// Speaks the differences between the game now on the screen and what the previous call remembered.
// Check finds the controller, says a move, a take-back or a fresh result, then stores the
// position, id, move count and result for the next call. ResultInWords supplies the result's
// wording, and gives an empty string for a value outside its cases.
std::string GameAnnouncer::ResultInWords(Result result) {
    switch (result) {
        case Result::Playing: return "";
        case Result::WhiteIsMated: return "Checkmate: Black wins";
        case Result::BlackIsMated: return "Checkmate: White wins";
        case Result::Stalemate: return "Draw by stalemate";
        case Result::Repetition: return "Draw by threefold repetition";
        case Result::FiftyMoveRule: return "Draw by the fifty-move rule";
        case Result::InsufficientMaterial: return "Draw: neither side can mate";
        case Result::WhiteOutOfTime: return "White's time is up: Black wins";
        case Result::BlackOutOfTime: return "Black's time is up: White wins";
        case Result::TimeOutAgainstLoneKing: return "Time is up against a lone king: a draw";
        case Result::WhiteResigned: return "White resigns: Black wins";
        case Result::BlackResigned: return "Black resigns: White wins";
        case Result::DrawAgreed: return "Draw by agreement";
    }
    return "";
}

void GameAnnouncer::Check() {
    const auto* game = platform::GameObject::FindObjectOfType<GameManagerBase>();
    if (!game) {
        // Forgetting the id makes the next controller found count as new, so the stale count and
        // result aren't compared with it.
        game_ = 0;
        return;
    }
    const std::vector<Move>& moves = game->gameMoves;
    const bool newGame = game->instanceId() != game_;
    // before_ fits only the very next move, so growth by exactly one is described, and before
    // before_ is replaced below.
    if (!newGame && moves.size() == moves_ + 1) {
        say_(SpokenMove::Describe(before_, moves.back()));
    } else if (!newGame && moves.size() < moves_) {
        say_(moves_ - moves.size() == 1 ? "A move was taken back" : "Moves were taken back");
    }
    // Spoken on a change only, so once per result.
    if (!newGame && game->gameResult != result_ && game->gameResult != Result::Playing)
        say_(ResultInWords(game->gameResult));
    // The board is copied only when it has changed.
    if (newGame || moves.size() != moves_) before_ = game->board();
    game_ = game->instanceId();
    moves_ = moves.size();
    result_ = game->gameResult;
}
