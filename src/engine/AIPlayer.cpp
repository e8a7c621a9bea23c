// The computer player's turn: book move or search, the threaded search's time-out, and the
// hand-over of the chosen move to the main thread.
#include "engine/AIPlayer.h"

#include "core/DevLog.h"
#include "engine/ComputerBook.h"
#include "engine/TimeManagement.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

Book LoadBook(const AISettings& settings) {
    if (!settings.book) DevLog::Log("AI settings have no opening book text: playing without a book");
    return ComputerBook::ForSettings(settings);
}

}  // namespace

AIPlayer::AIPlayer(Board& board, AISettings& settings, Search::NotationWriter notationWriter)
    : settings(settings), board(board), engine(board, settings, settings.TranspositionTableEntries()),
      book(LoadBook(settings)) {
    abortSubscription = settings.requestAbortSearch.Add([this] { TimeOutThreadedSearch(); });
    Search& search = engine.GetSearch();
    search.notationWriter = std::move(notationWriter);
    // Stopped before its first iteration completed, a search has no move of its own; the
    // service then gives the best-ordered legal move rather than nothing.
    engine.onBestMove = [this](const EngineService::Report& report) { OnSearchComplete(report.bestMove); };
    search.ReplaceDiagnostics(std::make_shared<const SearchDiagnostics>());
}

AIPlayer::~AIPlayer() {
    // Once Remove returns no abort request is running or will reach this player.
    settings.requestAbortSearch.Remove(abortSubscription);
    StopTurnTasks();
}

void AIPlayer::StopTurnTasks() {
    engine.Stop();
    engine.Wait();
    bookMoveDelay.reset();
}

void AIPlayer::Stop() {
    StopTurnTasks();
    moveFound.store(false, std::memory_order_relaxed);
}

void AIPlayer::NotifyTurnToMove() {
    // The last turn's threads have handed over their move already; make sure they are gone.
    StopTurnTasks();
    EditDiagnostics(false, Move::InvalidMove());
    moveFound.store(false, std::memory_order_relaxed);

    const Move bookMove =
        settings.useBook ? EngineService::BookMove(board, book, settings.maxBookPly) : Move::InvalidMove();
    if (bookMove.IsInvalid()) {
        if (settings.useThreading) {
            StartThreadedSearch();
        } else {
            StartSearch();
        }
        return;
    }

    EditDiagnostics(true, bookMove);
    settings.diagnostics.Store(engine.GetSearch().Diagnostics());
    bookMoveDelay = std::make_unique<CancellableDelay>(std::chrono::milliseconds(bookMoveDelayMillis),
                                                       [this, bookMove](bool elapsed) {
                                                           if (elapsed) PlayBookMove(bookMove);
                                                       });
}

void AIPlayer::EditDiagnostics(bool isBook, Move bookMove) {
    Search& search = engine.GetSearch();
    auto record = std::make_shared<SearchDiagnostics>(*search.Diagnostics());
    record->isBook = isBook;
    if (isBook) record->moveVal = search.notationWriter ? search.notationWriter(board, bookMove) : "";
    search.ReplaceDiagnostics(std::move(record));
}

// Direct mode: the search runs here, on the main thread, and OnSearchComplete publishes its
// move before this returns; settings that would deepen for ever stop at their time.
void AIPlayer::StartSearch() { engine.Run(settings.DirectSearchLimits()); }

// The service arms the time-out before its thread begins, so one that fires first still
// stops the search; in endless mode only an abort request ends it.
void AIPlayer::StartThreadedSearch() {
    const auto clockLeft = gameClock ? gameClock() : std::nullopt;
    engine.Start(LimitsFor(settings, clockLeft, board.ColourToMoveIndex));
}

SearchLimits AIPlayer::LimitsFor(const AISettings& settings, const std::optional<ClockReading>& reading,
                                 int colourToMove) {
    SearchLimits limits;
    if (settings.endlessSearchMode) return limits;
    Milliseconds moveTime(settings.searchTimeMillis);
    if (settings.followGameClock && reading) {
        SearchLimits clock;
        clock.time = {reading->left[0], reading->left[1]};
        clock.increment = {reading->increment, reading->increment};
        clock.moveOverhead = clockMoveOverhead;
        moveTime = std::min(moveTime, *TimeManagement::Budget(clock, colourToMove));
    }
    limits.moveTime = moveTime;
    return limits;
}

// A search that already finished has nothing left to stop.
void AIPlayer::TimeOutThreadedSearch() { engine.Stop(); }

void AIPlayer::PlayBookMove(Move bookMove) {
    move = bookMove;
    moveFound.store(true, std::memory_order_release);
}

void AIPlayer::OnSearchComplete(Move chosenMove) {
    move = chosenMove;
    moveFound.store(true, std::memory_order_release);
}

void AIPlayer::Update() {
    if (moveFound.load(std::memory_order_acquire)) {
        moveFound.store(false, std::memory_order_relaxed);
        ChoseMove(move);
    }
    settings.diagnostics.Store(engine.GetSearch().Diagnostics());
}
