// The computer player's turn: book move or search, the threaded search's time-out, and the
// hand-over of the chosen move to the main thread.
#include "engine/AIPlayer.h"

#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "engine/BookReader.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

Book LoadBook(const AISettings& settings) {
    if (settings.book) return BookReader::LoadBookFromFile(*settings.book);
    DevLog::Log("AI settings have no opening book text: playing without a book");
    return Book();
}

}  // namespace

AIPlayer::AIPlayer(Board& board, AISettings& settings, Search::NotationWriter notationWriter)
    : settings(settings), board(board), search(board, settings), book(LoadBook(settings)) {
    search.notationWriter = std::move(notationWriter);
    abortSubscription = settings.requestAbortSearch.Add([this] { TimeOutThreadedSearch(); });
    search.onSearchComplete.Add([this](Move chosenMove) { OnSearchComplete(chosenMove); });
    search.ReplaceDiagnostics(std::make_shared<const SearchDiagnostics>());
}

AIPlayer::~AIPlayer() {
    // Once Remove returns no abort request is running or will reach this player.
    settings.requestAbortSearch.Remove(abortSubscription);
    StopTurnTasks();
}

void AIPlayer::StopTurnTasks() {
    if (searchThread.joinable()) {
        search.EndSearch();
        searchThread.join();
    }
    cancelSearchTimer.reset();
    bookMoveDelay.reset();
}

void AIPlayer::NotifyTurnToMove() {
    // The last turn's threads have handed over their move already; make sure they are gone.
    StopTurnTasks();
    EditDiagnostics(false, Move::InvalidMove());
    moveFound.store(false, std::memory_order_relaxed);

    const Move bookMove = ChooseBookMove();
    if (bookMove.IsInvalid()) {
        if (settings.useThreading) {
            StartThreadedSearch();
        } else {
            StartSearch();
        }
        return;
    }

    EditDiagnostics(true, bookMove);
    settings.diagnostics.Store(search.Diagnostics());
    bookMoveDelay = std::make_unique<CancellableDelay>(std::chrono::milliseconds(bookMoveDelayMillis),
                                                       [this, bookMove](bool elapsed) {
                                                           if (elapsed) PlayBookMove(bookMove);
                                                       });
}

Move AIPlayer::ChooseBookMove() {
    if (!settings.useBook || board.plyCount > settings.maxBookPly || !book.HasPosition(board.ZobristKey)) {
        return Move::InvalidMove();
    }
    const Move bookMove = book.GetRandomBookMoveWeighted(board.ZobristKey);
    // A book built with other position keys could list a move this position does not have.
    MoveGenerator moveGenerator;
    const MoveList legalMoves = moveGenerator.GenerateMoves(board);
    const bool legal = std::find(legalMoves.begin(), legalMoves.end(), bookMove) != legalMoves.end();
    return legal ? bookMove : Move::InvalidMove();
}

void AIPlayer::EditDiagnostics(bool isBook, Move bookMove) {
    auto record = std::make_shared<SearchDiagnostics>(*search.Diagnostics());
    record->isBook = isBook;
    if (isBook) record->moveVal = search.notationWriter ? search.notationWriter(board, bookMove) : "";
    search.ReplaceDiagnostics(std::move(record));
}

// Direct mode: the search runs here, on the main thread, and OnSearchComplete publishes its
// move before this returns.
void AIPlayer::StartSearch() {
    search.StartSearch();
}

void AIPlayer::StartThreadedSearch() {
    // The abort flag is cleared here, before the time-out exists, and the search keeps any
    // abort it finds on starting: a time-out that fires before the search thread runs stops it.
    search.ClearAbortRequest();
    if (settings.endlessSearchMode) {
        timeOut.store(TimeOut::None);
    } else {
        timeOut.store(TimeOut::Armed);
        cancelSearchTimer = std::make_unique<CancellableDelay>(std::chrono::milliseconds(settings.searchTimeMillis),
                                                               [this](bool) { TimeOutThreadedSearch(); });
    }
    searchThread = std::thread([this] { search.StartSearch(Search::PendingAbort::Keep); });
}

void AIPlayer::TimeOutThreadedSearch() {
    // A search that already finished has cancelled its time-out.
    if (timeOut.load() != TimeOut::Cancelled) search.EndSearch();
}

void AIPlayer::PlayBookMove(Move bookMove) {
    move = bookMove;
    moveFound.store(true, std::memory_order_release);
}

void AIPlayer::OnSearchComplete(Move chosenMove) {
    TimeOut armed = TimeOut::Armed;
    timeOut.compare_exchange_strong(armed, TimeOut::Cancelled);
    if (cancelSearchTimer) cancelSearchTimer->Cancel();

    // Stopped before its first iteration completed, the search has no move: play the
    // best-ordered legal one rather than nothing. Runs on the thread that owns the board.
    move = chosenMove.IsInvalid() ? search.BestOrderedRootMove() : chosenMove;
    moveFound.store(true, std::memory_order_release);
}

void AIPlayer::Update() {
    if (moveFound.load(std::memory_order_acquire)) {
        moveFound.store(false, std::memory_order_relaxed);
        ChoseMove(move);
    }
    settings.diagnostics.Store(search.Diagnostics());
}
