// The computer opponent: when its turn begins it takes a move from the opening book (after a
// short delay) or has the engine service search, on the main thread or on the service's
// thread stopped by a time-out, and hands the move over from its per-frame step, always on
// the main thread.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "engine/AISettings.h"
#include "engine/Book.h"
#include "engine/CancellableDelay.h"
#include "engine/EngineService.h"
#include "engine/Player.h"
#include "engine/Search.h"

#include <atomic>
#include <memory>

class AIPlayer : public Player {
public:
    static constexpr int bookMoveDelayMillis = 250;

    // The board is the controller's search board: the player's search owns it while it runs.
    // The notation writer fills the diagnostics' moveVal (of book moves too); without one it
    // stays empty.
    AIPlayer(Board& board, AISettings& settings, Search::NotationWriter notationWriter = {});
    // Stops the search and the book delay and waits for them, whatever the player is doing.
    ~AIPlayer() override;
    AIPlayer(const AIPlayer&) = delete;
    AIPlayer& operator=(const AIPlayer&) = delete;

    void Update() override;
    void NotifyTurnToMove() override;

private:
    AISettings& settings;
    Board& board;
    EngineService engine;
    Book book;
    Notification<>::Token abortSubscription;

    // Published by the search or book-delay thread (move first, then the flag with release
    // ordering) and taken in Update (flag with acquire ordering, then the move).
    Move move;
    std::atomic<bool> moveFound{false};

    std::unique_ptr<CancellableDelay> bookMoveDelay;

    void StartSearch();
    void StartThreadedSearch();
    void TimeOutThreadedSearch();
    void PlayBookMove(Move bookMove);
    void OnSearchComplete(Move chosenMove);
    void StopTurnTasks();
    void EditDiagnostics(bool isBook, Move bookMove);
};
