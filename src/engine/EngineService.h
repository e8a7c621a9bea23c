// The one way to search: the game's computer player, uci, the match player (and the levels to
// come) give their limits as plain data and hear back through callbacks. The service owns the
// search with its table, the thread it runs on and the deadline that stops it. Nothing thrown
// while it searches leaves it: the error is reported and a best move is still given.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "core/Stopwatch.h"
#include "engine/Book.h"
#include "engine/CancellableDelay.h"
#include "engine/Search.h"
#include "engine/SearchLimits.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class AISettings;

class EngineService {
public:
    // One of the best root moves with its score (from the side to move's view) and its line.
    struct Line {
        Move move;
        int score = 0;
        std::vector<Move> principalVariation;  // the move first
    };

    // What a search has found so far (after a completed depth) or in the end.
    struct Report {
        Move bestMove;  // the move to play; invalid only when the position has no legal move
        int score = 0;  // from the side to move's view; with no move, mated (Score::MatedIn(0)) or 0
        int depth = 0;  // the last completed depth; 0 for a book move, no move, or none completed
        std::int64_t nodes = 0;
        std::chrono::milliseconds time{0};     // since the search was started
        std::vector<Move> principalVariation;  // the best move first (just it for a book move)
        bool fromBook = false;
        // The best root moves, best first: as many as the limits' multiPV asked for (fewer
        // when the position has fewer moves), just the best move's line for one; none without
        // a move. The first is the search's own best line (bestMove may be a level's choice
        // among near moves instead).
        std::vector<Line> lines;
    };

    // Set while no search runs. They are called on the thread that searches (the service's
    // own after Start, the caller's in Run); the board is back at the root by then.
    std::function<void(const Report&)> onIteration;  // after each completed depth
    std::function<void(const Report&)> onBestMove;   // once per search, at its end
    // Something was thrown while searching (without a handler, the developer log's error
    // line gets it); the best move follows all the same.
    std::function<void(const std::string& what)> onError;

    // The board is searched in place: it belongs to the service from Start until onBestMove
    // has been called, and is then as it was.
    EngineService(Board& board, const AISettings& settings, std::uint64_t tableSize = Search::transpositionTableSize);
    // Stops a running search and waits for it.
    ~EngineService();
    EngineService(const EngineService&) = delete;
    EngineService& operator=(const EngineService&) = delete;

    // A search of the board's position within the limits, on the service's thread; returns at
    // once. A search must not be running (Searching() false), and the call must not come from
    // the service's own callbacks.
    void Start(const SearchLimits& limits);
    // The same on the calling thread; returns the report onBestMove was given. With infinite
    // or ponder it returns only once another thread has called Stop (or PonderHit).
    Report Run(const SearchLimits& limits);
    // Any thread, any time: ends the running search soon (an infinite or pondering one too),
    // even when the search thread has not begun searching yet; idle, it does nothing.
    void Stop();
    // Any thread: a pondering search becomes a normal one, its clock starting now.
    void PonderHit();
    // Until the best move of the last search has been given (at once when idle). Not from the
    // service's own callbacks.
    void Wait();
    // Any thread: from Start (or Run) until just before onBestMove is called.
    bool Searching() const { return searching.load(std::memory_order_acquire); }

    // Consulted by every later search before searching: a legal move of `book` (weighted by
    // how often it was played) while the position's ply is at most maxBookPly; nullptr: no
    // book. While idle; the book must outlive the service's use of it.
    void UseBook(Book* book, int maxBookPly);
    // The book check itself: a weighted move of the book for the board, if the board's ply is
    // at most maxBookPly, the book has the position and the move is legal there; else the
    // invalid move.
    static Move BookMove(Board& board, Book& book, int maxBookPly);

    // While idle: forget every earlier search (a new game): the table and what the move
    // ordering learnt, so that the next search depends on its position alone. Or change the
    // table's size.
    void ClearTable() { search.Forget(); }
    void ResizeTable(std::uint64_t entries) { search.Table().Resize(entries); }

    // The search itself, for its diagnostics (any thread), statistics and settings (while
    // idle, or in the callbacks).
    Search& GetSearch() { return search; }

    // How many threads a search uses: the settings' `threads`, every core for 0.
    int ThreadCount() const;

private:
    // A helper thread of a parallel search: its own copy of the root and its own search, in
    // the main search's table.
    struct Helper {
        Board board;
        std::unique_ptr<Search> search;
        std::thread thread;
    };

    Board& board;
    const AISettings& settings;
    Search search;
    std::vector<std::unique_ptr<Helper>> helpers;
    Book* book = nullptr;
    int maxBookPly = 0;

    std::thread thread;

    // Guards the fields below; Stop and PonderHit come from other threads.
    mutable std::mutex mutex;
    Stopwatch sinceStart;              // set before a search begins, then only read
    int colourToMove = 0;              // of the position searched, for the clock
    std::condition_variable released;  // a held search may give its move
    SearchLimits limits;
    bool stopRequested = false;
    bool pondering = false;
    std::unique_ptr<CancellableDelay> deadline;
    // With the settings' flexibleTime: no new depth is begun past this (the deadline stops the
    // depth under way later).
    std::optional<std::chrono::steady_clock::time_point> lastDepthStart;
    std::atomic<bool> searching{false};

    void Prepare(const SearchLimits& searchLimits);
    void ArmDeadline();
    void EndIfNoTimeForAnotherDepth();
    Report Execute();
    Report Think();
    // On the searching thread, once the main search has readied the table.
    void StartHelpers();
    void StopHelpers();
    Report CurrentReport();
    void Recover(const Board& root, const std::string& what);
    void WaitUntilReleased();
    void Deliver(const std::function<void(const Report&)>& callback, const Report& report);
    void ReportError(const std::string& what);
};
