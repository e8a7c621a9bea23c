// The computer player stepped once per frame, as the game controller steps it.
#include "ThinkingProbe.h"

#include "notation/LongAlgebraicNotation.h"

namespace quillmate::web {

// Runs one engine search on a position: Think drops the last player and answer and prompts a new
// AIPlayer to move, then Update steps it until onMoveChosen fills answer_.
void ThinkingProbe::Think(const std::string& fen, int millis) {
    player_.reset();
    answer_.clear();
    settings_.LoadFromFile(std::string(QUILLMATE_ASSET_DIR) + "/settings/AISettings.json");
    // These overrides follow the load so that the file's values cannot replace them.
    settings_.useBook = false;
    settings_.searchTimeMillis = millis;
    board_.LoadPosition(fen);
    player_ = std::make_unique<AIPlayer>(board_, settings_);
    player_->onMoveChosen.Add([this](Move move) {
        const auto diagnostics = settings_.diagnostics.Load();
        answer_ = LongAlgebraicNotation::FromMove(move);
        if (diagnostics)
            answer_ += " " + std::to_string(diagnostics->lastCompletedDepth) + " " +
                       std::to_string(diagnostics->numPositionsEvaluated);
    });
    player_->NotifyTurnToMove();
}

void ThinkingProbe::Update() {
    // A non-empty answer_ marks the search as finished and ends the stepping.
    if (player_ && answer_.empty()) player_->Update();
}

}  // namespace quillmate::web
