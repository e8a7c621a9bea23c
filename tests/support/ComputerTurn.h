// A game's computer player held through the engine service instead of the wall clock: its
// searches bounded by the number of moves searched, or endless until the test lets it answer,
// and a wait for its move in which no frame runs, so no game time passes however slowly a
// loaded machine searches.
#pragma once

#include "engine/AIPlayer.h"
#include "engine/AISettings.h"
#include "game/GameManagerBase.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Each search stops after a few thousand positions, however long they take; the book stays.
inline void QuickComputer(AISettings& settings) {
    settings.searchNodes = 3000;
    settings.searchTimeMillis = 10 * 60 * 1000;
}

// Each search runs until ReleaseComputer, and every turn is a search (no book move).
inline void HoldComputer(AISettings& settings) {
    settings.useBook = false;
    settings.endlessSearchMode = true;
    settings.searchNodes = 0;
}

// The search under way stops and gives its best move (the next turn is held again).
inline void ReleaseComputer(AISettings& settings) { settings.RequestAbortSearch(); }

// Until the computer to move has found its move, which the next frame hands over; false when
// no computer is to move, or after a minute, which only a search that never ends takes.
inline bool ComputerMoveReady(const GameManagerBase& game) {
    const auto* computer = game.computerToMove() ? dynamic_cast<const AIPlayer*>(game.playerToMove()) : nullptr;
    if (computer == nullptr) return false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!computer->MoveReady()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs `frame` until the computer to move has made its move: frames run only to hand a found
// move over and while the game waits for its view (game time); false when no computer is to
// move or its search hangs.
inline bool PlayComputerMove(const GameManagerBase& game, const std::function<void()>& frame) {
    if (!game.computerToMove()) return false;
    const std::size_t before = game.moves.size();
    for (int frames = 0; frames < 100000 && game.moves.size() == before; frames++) {
        if (game.playerToMove() != nullptr && !ComputerMoveReady(game)) return false;
        frame();
    }
    return game.moves.size() != before;
}

}  // namespace testing_support
