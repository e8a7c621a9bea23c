// The search: iterative deepening over a fail-hard negamax with alpha-beta, the table, mate
// and repetition scores, and a captures-only quiescence search at the leaves.
#include "engine/Search.h"

#include "core/DevLog.h"
#include "engine/AISettings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

Search::Search(Board& board, const AISettings& settings, std::uint64_t tableSize)
    : board(board),
      settings(settings),
      tt(tableSize),
      moveOrdering(moveGenerator, tt),
      searchDiagnostics(std::make_shared<const SearchDiagnostics>()) {}

void Search::StartSearch(PendingAbort pendingAbort, const SearchLimits& searchLimits) {
    InitDebugInfo();
    nodeLimit = searchLimits.nodes > 0 ? searchLimits.nodes : std::numeric_limits<std::int64_t>::max();
    rootMoves = searchLimits.searchMoves;

    bestEvalThisIteration = bestEval = 0;
    bestMoveThisIteration = bestMove = invalidMove;
    tt.enabled = settings.useTranspositionTable;
    if (settings.clearTTEachMove) tt.Clear();
    moveGenerator.promotionsToGenerate = settings.promotionsToSearch;

    currentIterativeSearchDepth = 0;
    if (pendingAbort == PendingAbort::Clear) ClearAbortRequest();
    draftDiagnostics = SearchDiagnostics();
    numPositionsEvaluated = 0;
    PublishDiagnostics();

    if (!settings.useIterativeDeepening) {
        const int depth = searchLimits.depth > 0 ? std::min(settings.depth, searchLimits.depth) : settings.depth;
        SearchMoves(depth, 0, Score::negativeInfinity, Score::positiveInfinity);
        bestMove = bestMoveThisIteration;
        bestEval = bestEvalThisIteration;
    } else {
        const int targetDepth = TargetDepth(searchLimits);
        for (int searchDepth = 1; searchDepth <= targetDepth; searchDepth++) {
            SearchMoves(searchDepth, 0, Score::negativeInfinity, Score::positiveInfinity);
            // An interrupted iteration is thrown away: the last completed one stands.
            if (Aborted()) break;
            bestEval = bestEvalThisIteration;
            currentIterativeSearchDepth = searchDepth;
            bestMove = bestMoveThisIteration;
            RecordCompletedIteration(searchDepth);
            onIterationComplete.Invoke(searchDepth);
            // A forced mate was found; searching deeper cannot change the verdict once the
            // depth reaches the mate, since any nearer mate was then in reach too. A mate read
            // from the table at a smaller depth (an earlier search left it) may not be the
            // nearest one.
            const bool mateCovered = Score::IsMateScore(bestEval) && searchDepth >= Score::NumPlyToMateFromScore(bestEval);
            if (mateCovered && !settings.endlessSearchMode) break;
            if (searchDepth == INT_MAX) break;
        }
    }
    PublishDiagnostics();

    if (onSearchComplete.HasHandlers()) onSearchComplete.Invoke(bestMove);

    DevLog::Log(std::string("settings::") + (settings.useThreading ? "True" : "False"));
    if (!settings.useThreading) LogDebugInfo();
}

int Search::TargetDepth(const SearchLimits& searchLimits) const {
    int targetDepth = settings.useFixedDepthSearch ? settings.depth : INT_MAX;
    if (searchLimits.depth > 0) targetDepth = std::min(targetDepth, searchLimits.depth);
    // A mate in n moves is n + n - 1 plies away and seen by a search one ply deeper.
    if (searchLimits.mate > 0) targetDepth = std::min(targetDepth, searchLimits.mate > INT_MAX / 2 ? INT_MAX : 2 * searchLimits.mate);
    return targetDepth;
}

void Search::RecordCompletedIteration(int searchDepth) {
    draftDiagnostics.lastCompletedDepth = searchDepth;
    draftDiagnostics.move = bestMove.Name();
    draftDiagnostics.eval = bestEval;
    // A root without moves (mate or stalemate on the board) has no best move to write.
    draftDiagnostics.moveVal = bestMove.IsInvalid() || !notationWriter ? "" : notationWriter(board, bestMove);
    PublishDiagnostics();
}

void Search::PublishDiagnostics() {
    auto record = std::make_shared<SearchDiagnostics>(draftDiagnostics);
    record->numPositionsEvaluated = numPositionsEvaluated;
    searchDiagnostics.Store(std::move(record));
}

int Search::SearchMoves(int depth, int plyFromRoot, int alpha, int beta) {
    if (Aborted()) return 0;
    if (stats.numNodes + stats.numQNodes >= nodeLimit) {
        EndSearch();
        return 0;
    }
    // Searching only some root moves, the root's table entry answers for other moves.
    const bool restrictedRoot = plyFromRoot == 0 && !rootMoves.empty();

    if (plyFromRoot > 0) {
        // Only positions of the game itself are in the history: the search's own moves are
        // made with inSearch set and never added.
        const auto& history = board.RepetitionPositionHistory;
        if (std::find(history.begin(), history.end(), board.ZobristKey) != history.end()) return 0;

        // A mate found nearer the root already beats anything this node could return.
        alpha = std::max(alpha, Score::MatedIn(plyFromRoot));
        beta = std::min(beta, Score::immediateMateScore - plyFromRoot);
        if (alpha >= beta) return alpha;
    }

    const int ttValue = restrictedRoot ? TranspositionTable::lookupFailed
                                       : tt.LookupEvaluation(board.ZobristKey, depth, plyFromRoot, alpha, beta);
    if (ttValue != TranspositionTable::lookupFailed) {
        stats.numTranspositions++;
        if (plyFromRoot == 0) {
            const TranspositionTable::Entry& entry = *tt.Probe(board.ZobristKey);
            bestMoveThisIteration = entry.move;
            bestEvalThisIteration = entry.value;
        }
        return ttValue;
    }

    if (depth <= 0) return QuiescenceSearch(alpha, beta);

    MoveList moves = moveGenerator.GenerateMoves(board, true);
    moveOrdering.OrderMoves(board, moves, settings.useTranspositionTable);
    if (restrictedRoot) KeepRootMoves(moves);
    if (moves.empty()) {
        // Checkmate (the nearer the worse) or stalemate.
        return moveGenerator.InCheck() ? Score::MatedIn(plyFromRoot) : 0;
    }

    int evalType = TranspositionTable::UpperBound;
    Move bestMoveInThisPosition = invalidMove;

    for (const Move move : moves) {
        board.MakeMove(move, true);
        const int eval = -SearchMoves(depth - 1, plyFromRoot + 1, -beta, -alpha);
        board.UnmakeMove(move, true);
        stats.numNodes++;

        if (eval >= beta) {
            // The scores of an abandoned search are not real scores: keep them out of the table.
            if (!Aborted() && !restrictedRoot) tt.StoreEvaluation(board.ZobristKey, depth, plyFromRoot, beta, TranspositionTable::LowerBound, move);
            stats.numCutoffs++;
            return beta;
        }
        if (eval > alpha) {
            // Of equally scored moves the first (best ordered) one stays.
            evalType = TranspositionTable::Exact;
            bestMoveInThisPosition = move;
            alpha = eval;
            if (plyFromRoot == 0) {
                bestMoveThisIteration = move;
                bestEvalThisIteration = eval;
            }
        }
    }

    if (!Aborted() && !restrictedRoot) tt.StoreEvaluation(board.ZobristKey, depth, plyFromRoot, alpha, evalType, bestMoveInThisPosition);
    return alpha;
}

int Search::QuiescenceSearch(int alpha, int beta) {
    // Standing pat: the side to move may decline every capture.
    int eval = evaluation.Evaluate(board);
    numPositionsEvaluated++;
    if (eval >= beta) return beta;
    if (eval > alpha) alpha = eval;

    MoveList moves = moveGenerator.GenerateMoves(board, false);
    moveOrdering.OrderMoves(board, moves, false);
    for (const Move move : moves) {
        board.MakeMove(move, true);
        eval = -QuiescenceSearch(-beta, -alpha);
        board.UnmakeMove(move, true);
        stats.numQNodes++;

        if (eval >= beta) {
            stats.numCutoffs++;
            return beta;
        }
        if (eval > alpha) alpha = eval;
    }
    return alpha;
}

Move Search::BestOrderedRootMove() {
    MoveList moves = moveGenerator.GenerateMoves(board, true);
    if (moves.empty()) return invalidMove;
    moveOrdering.OrderMoves(board, moves, settings.useTranspositionTable);
    KeepRootMoves(moves);
    return moves[0];
}

void Search::KeepRootMoves(MoveList& moves) const {
    if (rootMoves.empty()) return;
    MoveList kept;
    for (const Move move : moves) {
        if (std::find(rootMoves.begin(), rootMoves.end(), move) != rootMoves.end()) kept.push_back(move);
    }
    // None of them legal here: every move is searched.
    if (!kept.empty()) moves = kept;
}

std::vector<Move> Search::PrincipalVariation(int maxLength) {
    std::vector<Move> line;
    std::vector<std::uint64_t> keysSeen{board.ZobristKey};
    Move next = bestMove;
    while (!next.IsInvalid() && static_cast<int>(line.size()) < maxLength) {
        const MoveList legalMoves = moveGenerator.GenerateMoves(board, true);
        if (std::find(legalMoves.begin(), legalMoves.end(), next) == legalMoves.end()) break;
        board.MakeMove(next, true);
        line.push_back(next);
        if (std::find(keysSeen.begin(), keysSeen.end(), board.ZobristKey) != keysSeen.end()) break;
        keysSeen.push_back(board.ZobristKey);
        const TranspositionTable::Entry* entry = tt.Probe(board.ZobristKey);
        next = entry != nullptr ? entry->move : invalidMove;
    }
    for (auto move = line.rbegin(); move != line.rend(); ++move) board.UnmakeMove(*move, true);
    return line;
}

void Search::InitDebugInfo() {
    searchStopwatch.Restart();
    stats = Statistics();
}

void Search::LogDebugInfo() {
    AnnounceMate();
    std::ostringstream best;
    best << "Best move: " << bestMoveThisIteration.Name() << " Eval: " << bestEvalThisIteration
         << " Search time: " << searchStopwatch.ElapsedMilliseconds() << " ms.";
    DevLog::Log(best.str());
    std::ostringstream counts;
    counts << "Num nodes: " << stats.numNodes << " num Qnodes: " << stats.numQNodes
           << " num cutoffs: " << stats.numCutoffs << " num TThits " << stats.numTranspositions;
    DevLog::Log(counts.str());
}

void Search::AnnounceMate() {
    if (!Score::IsMateScore(bestEvalThisIteration)) return;
    const int numPlyToMate = Score::NumPlyToMateFromScore(bestEvalThisIteration);
    const int numMovesToMate = static_cast<int>(std::ceil(static_cast<float>(numPlyToMate) / 2.0f));
    const int perspective = board.WhiteToMove ? 1 : -1;
    const std::string sideWithMate = bestEvalThisIteration * perspective < 0 ? "Black" : "White";
    DevLog::Log(sideWithMate + " can mate in " + std::to_string(numMovesToMate) + " move" +
                (numMovesToMate > 1 ? "s" : ""));
}
