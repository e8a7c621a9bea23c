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

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AIPlayer : public Player {
public:
    using Milliseconds = std::chrono::milliseconds;
    // The time left on each side's clock (white's, black's) and the increment each move adds.
    struct ClockReading {
        std::array<Milliseconds, 2> left;
        Milliseconds increment{0};
    };
    // The clocks' reading, while the game runs them.
    using GameClock = std::function<std::optional<ClockReading>()>;

    static constexpr int bookMoveDelayMillis = 250;
    // Kept back from the clock's share of a move for the stopped depth to unwind and for the
    // frame that hands the move over.
    static constexpr Milliseconds clockMoveOverhead{150};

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
    // Stops this turn's search or book delay and waits for it, so the board is the game's again
    // (the game ended while the computer thought). Main thread.
    void Stop() { StopTurnTasks(); }
    // Any thread: this turn's move has been found (book or search); the next Update hands it
    // over.
    bool MoveReady() const { return moveFound.load(std::memory_order_acquire); }

    // With followGameClock, the threaded search's time comes from this clock while it runs
    // (the game controller gives it in a game with clocks). Main thread, between turns.
    void FollowClock(GameClock clock) { gameClock = std::move(clock); }
    // A threaded search's limits: the settings' time per move, and with followGameClock and a
    // clock's reading, no more than the clock's share for the side to move (TimeManagement, which
    // counts on the increment to come), so that the computer never runs out of time; none in
    // endless mode.
    static SearchLimits LimitsFor(const AISettings& settings, const std::optional<ClockReading>& clock,
                                  int colourToMove);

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
    GameClock gameClock;

    void StartSearch();
    void StartThreadedSearch();
    void TimeOutThreadedSearch();
    void PlayBookMove(Move bookMove);
    void OnSearchComplete(Move chosenMove);
    void StopTurnTasks();
    void EditDiagnostics(bool isBook, Move bookMove);
};
