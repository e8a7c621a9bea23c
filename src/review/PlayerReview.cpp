// Adding up a player's reviewed moves.
#include "review/PlayerReview.h"

// Averages accuracy and counts marks over one side's moves, skipping empty entries: accuracies 90
// and 70 give 80, and no moves leave the default 100.
PlayerReview PlayerReview::Of(const std::vector<std::optional<MoveReview>>& moves, bool white) {
    PlayerReview player;
    double total = 0;
    for (const auto& move : moves) {
        if (!move || move->byWhite != white) continue;
        player.moves++;
        total += move->accuracy;
        player.marks[static_cast<std::size_t>(move->mark)]++;
    }
    if (player.moves > 0) player.accuracy = total / player.moves;
    return player;
}
