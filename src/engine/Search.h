// Iterative-deepening negamax alpha-beta search with a transposition table, move ordering,
// mate-distance pruning, a draw score for repeated game positions and a captures-only
// quiescence search at the horizon. It has no clock: it stops at a fixed depth, on a found
// mate, or when EndSearch is called from another thread. The stronger settings add, each on
// its own switch: principal-variation search, aspiration windows, null moves, late-move
// reductions, killer moves and a history table, check extensions, static exchange in the
// quiescence search, repetitions on the searched line, the tapered evaluation, and the
// weaker levels' choice among near-best moves.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "core/MoveGenerator.h"
#include "core/Stopwatch.h"
#include "engine/ContinuationHistory.h"
#include "engine/CounterMoves.h"
#include "engine/Evaluation.h"
#include "engine/EvaluationCache.h"
#include "engine/HistoryTable.h"
#include "engine/KillerMoves.h"
#include "engine/MoveChoice.h"
#include "engine/MoveOrdering.h"
#include "engine/Notification.h"
#include "engine/PublishedRecord.h"
#include "engine/Score.h"
#include "engine/SearchDiagnostics.h"
#include "engine/SearchLimits.h"
#include "engine/SearchPath.h"
#include "engine/TaperedEvaluation.h"
#include "engine/TranspositionTable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

class AISettings;

class Search {
public:
    using SearchDiagnostics = ::SearchDiagnostics;

    static constexpr int transpositionTableSize = 64000;

    // Writes a move of the board's position in standard algebraic notation for the
    // diagnostics (the notation layer sits above the engine, so its caller gives one).
    using NotationWriter = std::function<std::string(const Board& board, Move move)>;

    // Whether StartSearch clears an abort request made before it began.
    enum class PendingAbort { Clear, Keep };

    // Counters of the last search.
    struct Statistics {
        std::int64_t numNodes = 0;           // moves searched in the main search
        std::int64_t numQNodes = 0;          // moves searched in the quiescence search
        std::int64_t numCutoffs = 0;         // beta cut-offs in both
        std::int64_t numTranspositions = 0;  // table look-ups that answered
    };

    // Raised on the searching thread at the end of every StartSearch, with the chosen move.
    Notification<Move> onSearchComplete;
    // Raised on the searching thread after every completed iteration, with its depth; the
    // result so far is then in GetSearchResult and the board is back at the root.
    Notification<int> onIterationComplete;
    // Called on the searching thread once the table is ready for the search (a parallel search
    // starts its helpers then). Set it while no search runs.
    std::function<void()> onTableReady;
    // Fills the diagnostics' moveVal after every completed iteration; without one it stays
    // empty. Set it while no search runs.
    NotationWriter notationWriter;

    // A table size of 0 takes the settings' (AISettings::TranspositionTableEntries).
    Search(Board& board, const AISettings& settings, std::uint64_t tableSize = 0);
    // A helper of a parallel search: it searches its own board in the table of the main
    // search, which readies the table (and clears it), and it never logs. Helpers with an odd
    // `depthOffset` search each depth one deeper than the main search would, so that the
    // threads do not all walk the same tree.
    Search(Board& board, const AISettings& settings, TranspositionTable& sharedTable, int depthOffset);

    // Runs the whole search on the calling thread. A caller that arms a time-out before the
    // search thread starts uses PendingAbort::Keep (after ClearAbortRequest) so that an early
    // time-out is not lost. Of the limits, the search itself keeps to the depth (a cap on the
    // settings' depth), the nodes, the mate distance and the root moves; time, infinite and
    // ponder are its caller's (EngineService).
    void StartSearch(PendingAbort pendingAbort = PendingAbort::Clear, const SearchLimits& limits = SearchLimits());
    // Any thread.
    void EndSearch() { abortSearch.store(true, std::memory_order_relaxed); }
    void ClearAbortRequest() { abortSearch.store(false, std::memory_order_relaxed); }

    std::pair<Move, int> GetSearchResult() const { return {bestMove, bestEval}; }
    const Statistics& Stats() const { return stats; }
    int CurrentIterativeSearchDepth() const { return currentIterativeSearchDepth; }

    // The record of the current (or last) search; any thread.
    std::shared_ptr<const SearchDiagnostics> Diagnostics() const { return searchDiagnostics.Load(); }
    // Replaces the record between searches (the computer player marks book moves in it).
    void ReplaceDiagnostics(std::shared_ptr<const SearchDiagnostics> record) {
        searchDiagnostics.Store(std::move(record));
    }

    // The first root move after ordering (the table's move first; of the last search's root
    // moves when it was given some): a legal move to play when a search was stopped before it
    // completed an iteration; invalid when there is none. Only while no search runs, or on
    // the searching thread.
    Move BestOrderedRootMove();
    // The move to play after a search: its result, or BestOrderedRootMove when it was stopped
    // before it completed an iteration. Same threading rule as BestOrderedRootMove.
    Move MoveToPlay() { return bestMove.IsInvalid() ? BestOrderedRootMove() : bestMove; }
    // The best move followed by the table's moves, each checked to be legal, up to maxLength
    // moves, stopping at a repeated position. Same threading rule as BestOrderedRootMove.
    std::vector<Move> PrincipalVariation(int maxLength) { return LineFrom(bestMove, maxLength); }
    // The same line from another root move.
    std::vector<Move> LineFrom(Move first, int maxLength);
    // The best root moves of the last completed depth, best first, each with its exact score:
    // as many as the limits' multiPV asked for (fewer when the position has fewer moves); just
    // the best move when one line was asked for. Same threading rule as BestOrderedRootMove.
    std::vector<ScoredMove> Lines() const;

    // Between searches: the table and the quiet moves' history emptied, as in a new game.
    void Forget() {
        tt.Clear();
        history.Clear();
        counterMoves.Clear();
        continuation.Clear();
    }

    TranspositionTable& Table() { return tt; }
    const TranspositionTable& Table() const { return tt; }

    // With a move choice margin or more than one line: the root moves of the last completed
    // depth with their scores (exact for those within the margin of the best or among the
    // lines, upper bounds for the others). Same threading rule as
    // BestOrderedRootMove.
    const std::vector<ScoredMove>& RootScores() const { return completedRootScores; }
    // The choice among near-best moves draws from this generator; it starts from a random
    // seed. While no search runs.
    void SeedMoveChoice(std::uint32_t seed) { random.seed(seed); }

private:
    Board& board;
    const AISettings& settings;
    Evaluation evaluation;
    TaperedEvaluation taperedEvaluation;
    EvaluationCache evaluationCache;  // of the tapered evaluation
    MoveGenerator moveGenerator;
    std::unique_ptr<TranspositionTable> ownTable;  // none for a helper
    TranspositionTable& tt;
    const bool helper = false;
    const int depthOffset = 0;
    MoveOrdering moveOrdering;
    Move invalidMove;

    // The extras in use in the current search.
    bool extras = false;          // any of them: the searched line is kept, by ply
    bool fullerOrdering = false;  // killers, history or static exchange in the ordering
    KillerMoves killers;
    HistoryTable history;
    CounterMoves counterMoves;
    SearchPath path;
    std::array<Move, SearchPath::maxPly + 1> moveAtPly{};  // the move made at each ply (none for a null move)
    ContinuationHistory continuation;
    // The piece and target of the move made at each ply (ContinuationHistory::PieceTo; -1 for a null move).
    std::array<int, SearchPath::maxPly + 1> pieceToAtPly{};
    // The move a node leaves out while the search checks whether the table's move is singular.
    std::array<Move, SearchPath::maxPly + 1> excludedAtPly{};
    std::vector<ScoredMove> rootScores;           // of the depth being searched
    std::vector<ScoredMove> completedRootScores;  // of the last completed depth
    // The fuller ordering's move scores, by ply: each node picks its moves one at a time.
    std::vector<std::array<int, MoveList::capacity>> scoresByPly;
    std::mt19937 random{std::random_device{}()};

    Move bestMoveThisIteration;
    int bestEvalThisIteration = 0;
    Move bestMove;
    int bestEval = 0;
    int currentIterativeSearchDepth = 0;
    std::atomic<bool> abortSearch{false};
    std::int64_t nodeLimit = 0;
    std::vector<Move> rootMoves;  // the only root moves searched; empty: all
    int linesWanted = 1;          // the limits' multiPV

    PublishedRecord<SearchDiagnostics> searchDiagnostics;
    SearchDiagnostics draftDiagnostics;  // filled on the searching thread, published as copies
    std::int64_t numPositionsEvaluated = 0;

    Statistics stats;
    Stopwatch searchStopwatch;  // for the log only

    int SearchIteration(int depth);
    int SearchWithAspiration(int depth);
    int SearchRootMoveByMove(int depth);
    int RootFloor(int best) const;
    void OrderRootByLastDepth(MoveList& moves) const;
    int SearchMoves(int depth, int plyFromRoot, int alpha, int beta, bool nullMoveAllowed = true);
    int SearchAfterMove(int depth, int plyFromRoot, int alpha, int beta, int moveIndex, bool reducible, Move lastMove);
    bool NullMoveCutsOff(int depth, int plyFromRoot, int beta);
    enum class Singular { No, Extend, CutOff };
    Singular TableMoveIsSingular(int depth, int plyFromRoot, int beta, Move& tableMove);
    int QuiescenceSearch(int alpha, int beta, int plyFromRoot);
    bool DrawnByRule();
    int Evaluate();
    void OrderMoves(MoveList& moves, int plyFromRoot);
    OrderingHints Hints(int plyFromRoot) const;
    void MakeSearchMove(Move move, int plyFromRoot);
    void RememberCutoff(Move move, int plyFromRoot, int depth, const Move* quietsTried, int numQuietsTried);
    void ChooseAmongNearBestMoves();
    void PlayInstead(Move chosen);
    bool ChoosesLikeAPerson() const;
    void ChooseLikeAPerson();
    int LooksAfterMove(Move move, bool capturesOnly);
    bool Aborted() const { return abortSearch.load(std::memory_order_relaxed); }
    int TargetDepth(const SearchLimits& limits) const;
    void KeepRootMoves(MoveList& moves) const;
    void RecordCompletedIteration(int searchDepth);
    void PublishDiagnostics();

    void InitDebugInfo();
    void LogDebugInfo();
    void AnnounceMate();
};
