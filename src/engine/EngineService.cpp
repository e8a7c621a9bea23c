// Starting, limiting and stopping searches: the thread, the deadline from the clock, the hold
// of an infinite or pondering search, the book, and the errors caught on the way.
#include "engine/EngineService.h"

#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "engine/AISettings.h"
#include "engine/Score.h"
#include "engine/TimeManagement.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Enough of the table's line for a GUI to show, without chasing it through every slot.
constexpr int principalVariationLength = 32;

}  // namespace

EngineService::EngineService(Board& board, const AISettings& settings, std::uint64_t tableSize)
    : board(board), settings(settings), search(board, settings, tableSize) {
    search.onIterationComplete.Add([this](int) {
        if (onIteration) onIteration(CurrentReport());
        EndIfNoTimeForAnotherDepth();
    });
    search.onTableReady = [this] { StartHelpers(); };
}

int EngineService::ThreadCount() const {
    if (settings.threads > 0) return settings.threads;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void EngineService::StartHelpers() {
    const int count = ThreadCount() - 1;
    while (static_cast<int>(helpers.size()) < count) {
        auto helper = std::make_unique<Helper>();
        const int offset = static_cast<int>(helpers.size() + 1) % 2;
        helper->search = std::make_unique<Search>(helper->board, settings, search.Table(), offset);
        helpers.push_back(std::move(helper));
    }
    // The limits other than time: the helpers stop when the main search has its move.
    const SearchLimits helperLimits = limits;
    for (int i = 0; i < count; i++) {
        Helper& helper = *helpers[static_cast<std::size_t>(i)];
        helper.board = board;
        // Cleared here and kept by the helper, so that a stop that comes first is not lost.
        helper.search->ClearAbortRequest();
        helper.thread = std::thread([&helper, helperLimits] {
            try {
                helper.search->StartSearch(Search::PendingAbort::Keep, helperLimits);
            } catch (...) {
                // A helper only fills the table; the main search reports its own errors.
            }
        });
    }
}

void EngineService::StopHelpers() {
    for (const auto& helper : helpers) {
        if (!helper->thread.joinable()) continue;
        helper->search->EndSearch();
        helper->thread.join();
    }
}

EngineService::~EngineService() {
    Stop();
    Wait();
    std::lock_guard lock(mutex);
    deadline.reset();
}

void EngineService::Start(const SearchLimits& searchLimits) {
    Wait();
    Prepare(searchLimits);
    try {
        thread = std::thread([this] { Execute(); });
    } catch (...) {
        searching.store(false, std::memory_order_release);
        throw;
    }
}

EngineService::Report EngineService::Run(const SearchLimits& searchLimits) {
    Wait();
    Prepare(searchLimits);
    return Execute();
}

void EngineService::Prepare(const SearchLimits& searchLimits) {
    // Cleared before the deadline exists, and kept by the search when it begins: a deadline
    // (or a Stop) that comes before the search thread runs still stops it.
    search.ClearAbortRequest();
    std::lock_guard lock(mutex);
    sinceStart.Restart();
    colourToMove = board.ColourToMoveIndex;
    limits = searchLimits;
    stopRequested = false;
    pondering = searchLimits.ponder;
    ArmDeadline();
    searching.store(true, std::memory_order_release);
}

// With the mutex held.
void EngineService::ArmDeadline() {
    deadline.reset();
    lastDepthStart.reset();
    if (limits.infinite || pondering) return;
    auto budget = TimeManagement::Budget(limits, colourToMove);
    if (!budget) return;
    if (settings.flexibleTime) {
        if (const auto limit = TimeManagement::FlexibleLimit(limits, colourToMove)) {
            lastDepthStart = std::chrono::steady_clock::now() + *budget;
            budget = limit;
        }
    }
    deadline = std::make_unique<CancellableDelay>(*budget, [this](bool elapsed) {
        if (elapsed) search.EndSearch();
    });
}

// On the searching thread, after each completed depth.
void EngineService::EndIfNoTimeForAnotherDepth() {
    std::lock_guard lock(mutex);
    if (lastDepthStart && std::chrono::steady_clock::now() >= *lastDepthStart) search.EndSearch();
}

void EngineService::Stop() {
    {
        std::lock_guard lock(mutex);
        stopRequested = true;
    }
    released.notify_all();
    search.EndSearch();
}

void EngineService::PonderHit() {
    {
        std::lock_guard lock(mutex);
        if (!pondering) return;
        pondering = false;
        ArmDeadline();
    }
    released.notify_all();
}

void EngineService::Wait() {
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

void EngineService::UseBook(Book* bookToUse, int maxPly) {
    book = bookToUse;
    maxBookPly = maxPly;
}

Move EngineService::BookMove(Board& board, Book& book, int maxBookPly) {
    if (board.plyCount > maxBookPly || !book.HasPosition(board.ZobristKey)) return Move::InvalidMove();
    const Move move = book.GetRandomBookMoveWeighted(board.ZobristKey);
    // A book built with other position keys could list a move this position does not have.
    MoveGenerator generator;
    const MoveList legalMoves = generator.GenerateMoves(board);
    return std::find(legalMoves.begin(), legalMoves.end(), move) != legalMoves.end() ? move : Move::InvalidMove();
}

EngineService::Report EngineService::Execute() {
    const Report report = Think();
    {
        std::lock_guard lock(mutex);
        if (deadline) deadline->Cancel();
    }
    WaitUntilReleased();
    // Idle before the move goes out: its receiver may start the next search at once.
    searching.store(false, std::memory_order_release);
    Deliver(onBestMove, report);
    return report;
}

EngineService::Report EngineService::Think() {
    // Whatever is thrown while the search has moves made, the board goes back to the root.
    const Board root = board;
    try {
        MoveGenerator generator;
        if (generator.GenerateMoves(board).empty()) {
            Report report;
            report.score = generator.InCheck() ? Score::MatedIn(0) : 0;
            return report;
        }
        if (book != nullptr) {
            if (const Move bookMove = BookMove(board, *book, maxBookPly); !bookMove.IsInvalid()) {
                Report report;
                report.bestMove = bookMove;
                report.principalVariation = {bookMove};
                report.lines = {{bookMove, 0, {bookMove}}};
                report.fromBook = true;
                report.time = std::chrono::milliseconds(sinceStart.ElapsedMilliseconds());
                return report;
            }
        }
        search.StartSearch(Search::PendingAbort::Keep, limits);
        StopHelpers();
    } catch (const std::exception& error) {
        StopHelpers();
        Recover(root, error.what());
    } catch (...) {
        StopHelpers();
        Recover(root, "an unknown exception");
    }
    return CurrentReport();
}

void EngineService::Recover(const Board& root, const std::string& what) {
    board = root;
    ReportError("search stopped: " + what);
}

EngineService::Report EngineService::CurrentReport() {
    Report report;
    const auto [move, eval] = search.GetSearchResult();
    report.bestMove = search.MoveToPlay();
    report.score = move.IsInvalid() ? 0 : eval;
    report.depth = search.CurrentIterativeSearchDepth();
    report.nodes = search.Stats().numNodes + search.Stats().numQNodes;
    report.time = std::chrono::milliseconds(sinceStart.ElapsedMilliseconds());
    report.principalVariation = search.PrincipalVariation(principalVariationLength);
    if (report.principalVariation.empty() && !report.bestMove.IsInvalid())
        report.principalVariation = {report.bestMove};
    const std::vector<ScoredMove> lines = search.Lines();
    for (const ScoredMove& line : lines) {
        report.lines.push_back({line.move, line.score,
                                line.move == search.GetSearchResult().first
                                    ? report.principalVariation
                                    : search.LineFrom(line.move, principalVariationLength)});
    }
    // Stopped before a first depth: the move to play stands alone.
    if (report.lines.empty() && !report.bestMove.IsInvalid())
        report.lines.push_back({report.bestMove, report.score, report.principalVariation});
    return report;
}

void EngineService::WaitUntilReleased() {
    std::unique_lock lock(mutex);
    released.wait(lock, [this] { return stopRequested || !(limits.infinite || pondering); });
}

void EngineService::Deliver(const std::function<void(const Report&)>& callback, const Report& report) {
    if (!callback) return;
    try {
        callback(report);
    } catch (const std::exception& error) {
        ReportError(std::string("best move not handed over: ") + error.what());
    } catch (...) {
        ReportError("best move not handed over: an unknown exception");
    }
}

void EngineService::ReportError(const std::string& what) {
    try {
        if (onError) {
            onError(what);
        } else {
            DevLog::LogError(what);
        }
    } catch (...) {
        // Nothing is left to tell: the move still goes out.
    }
}
