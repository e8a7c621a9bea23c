// The search: iterative deepening over a fail-hard negamax with alpha-beta, the table, mate
// and repetition scores, and a captures-only quiescence search at the leaves; the extras of
// the stronger settings sit in the same nodes, each behind its setting.
#include "engine/Search.h"

#include "core/DevLog.h"
#include "core/InsufficientMaterial.h"
#include "core/Piece.h"
#include "engine/AISettings.h"
#include "engine/Attacks.h"
#include "engine/NaturalMoves.h"
#include "engine/StaticExchange.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Late moves are searched less deep the later they come and the deeper the node.
int LateMoveReduction(int depth, int moveIndex) {
    static const auto table = [] {
        std::array<std::array<int, 64>, 64> reductions{};
        for (int d = 1; d < 64; d++) {
            for (int m = 1; m < 64; m++) reductions[d][m] = static_cast<int>(0.75 + std::log(d) * std::log(m) / 2.25);
        }
        return reductions;
    }();
    return table[std::min(depth, 63)][std::min(moveIndex, 63)];
}

bool HasPiecesBesidesPawns(const Board& board, int colourIndex) {
    return board.knights[colourIndex].Count() + board.bishops[colourIndex].Count() + board.rooks[colourIndex].Count() +
               board.queens[colourIndex].Count() >
           0;
}

// Futility pruning: how near the horizon, and the margins per ply of depth left.
constexpr int futilityDepth = 4;
constexpr int reverseFutilityMargin = 90;
constexpr int futilityMargin = 110;
constexpr int lateMoveCount = 4;  // quiet moves tried at depth d before the rest are left: 4 + d * d
constexpr int deltaMargin = 200;

bool IsCaptureOrPromotion(const Board& board, Move move) {
    return board.Square[move.TargetSquare()] != Piece::None || move.IsPromotion() ||
           move.MoveFlag() == Move::Flag::EnPassantCapture;
}

}  // namespace

Search::Search(Board& board, const AISettings& settings, std::uint64_t tableSize)
    : board(board), settings(settings),
      ownTable(std::make_unique<TranspositionTable>(tableSize != 0 ? tableSize : settings.TranspositionTableEntries())),
      tt(*ownTable), moveOrdering(moveGenerator, tt), searchDiagnostics(std::make_shared<const SearchDiagnostics>()) {}

Search::Search(Board& board, const AISettings& settings, TranspositionTable& sharedTable, int depthOffset)
    : board(board), settings(settings), tt(sharedTable), helper(true), depthOffset(depthOffset),
      moveOrdering(moveGenerator, tt), searchDiagnostics(std::make_shared<const SearchDiagnostics>()) {}

void Search::StartSearch(PendingAbort pendingAbort, const SearchLimits& searchLimits) {
    InitDebugInfo();
    nodeLimit = searchLimits.nodes > 0 ? searchLimits.nodes : std::numeric_limits<std::int64_t>::max();
    rootMoves = searchLimits.searchMoves;
    linesWanted = std::max(1, searchLimits.multiPV);

    bestEvalThisIteration = bestEval = 0;
    bestMoveThisIteration = bestMove = invalidMove;
    if (!helper) {
        tt.enabled = settings.useTranspositionTable;
        tt.twoTier = settings.useTwoTierTable;
        if (settings.clearTTEachMove) tt.Clear();
        if (onTableReady) onTableReady();
    }
    moveGenerator.promotionsToGenerate = settings.promotionsToSearch;

    extras = settings.usePrincipalVariationSearch || settings.useAspirationWindows || settings.useNullMovePruning ||
             settings.useLateMoveReductions || settings.useKillerMoves || settings.useHistoryHeuristic ||
             settings.useCheckExtensions || settings.useStaticExchange || settings.detectRepetitionsInSearch ||
             settings.useFutilityPruning || settings.moveChoiceMargin > 0 || settings.useCounterMoves ||
             settings.useAdaptiveNullMove || settings.useQuiescenceTable || settings.useContinuationHistory ||
             settings.useSingularExtensions;
    fullerOrdering = settings.useKillerMoves || settings.useHistoryHeuristic || settings.useStaticExchange ||
                     settings.useCounterMoves || settings.useContinuationHistory;
    if (fullerOrdering && scoresByPly.empty()) scoresByPly.resize(SearchPath::maxPly + 1);
    killers.Clear();
    history.Age();
    path.Enter(0, board.ZobristKey, true);
    rootScores.clear();
    completedRootScores.clear();

    currentIterativeSearchDepth = 0;
    if (pendingAbort == PendingAbort::Clear) ClearAbortRequest();
    draftDiagnostics = SearchDiagnostics();
    numPositionsEvaluated = 0;
    PublishDiagnostics();

    if (!settings.useIterativeDeepening) {
        SearchIteration(searchLimits.depth > 0 ? std::min(settings.depth, searchLimits.depth) : settings.depth);
        bestMove = bestMoveThisIteration;
        bestEval = bestEvalThisIteration;
        completedRootScores = rootScores;
    } else {
        const int targetDepth = TargetDepth(searchLimits);
        for (int searchDepth = 1; searchDepth <= targetDepth; searchDepth++) {
            SearchIteration(std::min(searchDepth + depthOffset, targetDepth));
            // An interrupted iteration is thrown away: the last completed one stands.
            if (Aborted()) break;
            bestEval = bestEvalThisIteration;
            currentIterativeSearchDepth = searchDepth;
            bestMove = bestMoveThisIteration;
            completedRootScores = rootScores;
            RecordCompletedIteration(searchDepth);
            onIterationComplete.Invoke(searchDepth);
            // A forced mate was found; searching deeper cannot change the verdict once the
            // depth reaches the mate, since any nearer mate was then in reach too. A mate read
            // from the table at a smaller depth (an earlier search left it) may not be the
            // nearest one.
            const bool mateCovered =
                Score::IsMateScore(bestEval) && searchDepth >= Score::NumPlyToMateFromScore(bestEval);
            if (mateCovered && !settings.endlessSearchMode) break;
            if (searchDepth == INT_MAX) break;
        }
    }
    if (ChoosesLikeAPerson()) ChooseLikeAPerson();
    else if (settings.moveChoiceMargin > 0) ChooseAmongNearBestMoves();
    PublishDiagnostics();

    if (onSearchComplete.HasHandlers()) onSearchComplete.Invoke(bestMove);

    if (helper) return;
    DevLog::Log(std::string("settings::") + (settings.useThreading ? "True" : "False"));
    if (!settings.useThreading) LogDebugInfo();
}

int Search::TargetDepth(const SearchLimits& searchLimits) const {
    int targetDepth = settings.useFixedDepthSearch ? settings.depth : INT_MAX;
    if (searchLimits.depth > 0) targetDepth = std::min(targetDepth, searchLimits.depth);
    // A mate in n moves is n + n - 1 plies away and seen by a search one ply deeper.
    if (searchLimits.mate > 0)
        targetDepth = std::min(targetDepth, searchLimits.mate > INT_MAX / 2 ? INT_MAX : 2 * searchLimits.mate);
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

void Search::ChooseAmongNearBestMoves() {
    PlayInstead(MoveChoice::Pick(completedRootScores, settings.moveChoiceMargin, settings.moveChoiceSpread, random));
}

// The search's result becomes the chosen root move (with its score), if it is another one.
void Search::PlayInstead(Move chosen) {
    if (chosen.IsInvalid() || chosen == bestMove) return;
    for (const ScoredMove& scored : completedRootScores) {
        if (scored.move == chosen) bestEval = scored.score;
    }
    bestMove = chosen;
    draftDiagnostics.move = bestMove.Name();
    draftDiagnostics.eval = bestEval;
    draftDiagnostics.moveVal = notationWriter ? notationWriter(board, bestMove) : "";
}

bool Search::ChoosesLikeAPerson() const {
    return settings.humanChoiceSpread > 0 &&
           (settings.hopeChessPercent > 0 || settings.capturesOnlyPercent > 0 || settings.naturalMoves);
}

// How good a move looks to a player who does not search: the position just after it, or
// after the captures that follow (with a mate at once seen).
int Search::LooksAfterMove(Move move, bool capturesOnly) {
    board.MakeMove(move, true);
    int score = 0;
    if (!capturesOnly) {
        score = -Evaluate();
    } else if (moveGenerator.GenerateMoves(board, true).empty()) {
        score = moveGenerator.InCheck() ? -Score::MatedIn(1) : 0;
    } else {
        score = -QuiescenceSearch(Score::negativeInfinity, Score::positiveInfinity, 1);
    }
    board.UnmakeMove(move, true);
    return score;
}

void Search::ChooseLikeAPerson() {
    if (completedRootScores.empty()) return;
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    const bool hopeChess = roll < settings.hopeChessPercent;
    const bool capturesOnly = !hopeChess && roll < settings.hopeChessPercent + settings.capturesOnlyPercent;
    std::vector<ScoredMove> looks;
    for (const ScoredMove& scored : completedRootScores) {
        int score = hopeChess || capturesOnly ? LooksAfterMove(scored.move, capturesOnly) : scored.score;
        if (settings.naturalMoves && !Score::IsMateScore(score)) score += NaturalMoves::Bonus(board, scored.move);
        looks.push_back({scored.move, score});
    }
    // Every move is in reach of the choice: how bad it looks decides how rare it is.
    PlayInstead(MoveChoice::Pick(looks, Score::positiveInfinity, settings.humanChoiceSpread, random));
}

int Search::SearchIteration(int depth) {
    if (settings.moveChoiceMargin > 0 || linesWanted > 1) return SearchRootMoveByMove(depth);
    if (settings.useAspirationWindows) return SearchWithAspiration(depth);
    return SearchMoves(depth, 0, Score::negativeInfinity, Score::positiveInfinity);
}

// A window round the last depth's score cuts off more; a score outside it is searched again
// in a window widened on that side, until it falls inside or the window is the full one.
int Search::SearchWithAspiration(int depth) {
    constexpr int firstDepth = 4;
    constexpr int initialWidth = 35;
    constexpr int widestWidth = 1000;
    if (depth < firstDepth || Score::IsMateScore(bestEval)) {
        return SearchMoves(depth, 0, Score::negativeInfinity, Score::positiveInfinity);
    }
    int width = initialWidth;
    int alpha = bestEval - width;
    int beta = bestEval + width;
    for (;;) {
        const int score = SearchMoves(depth, 0, alpha, beta);
        if (Aborted()) return score;
        const bool failedLow = score <= alpha && alpha > Score::negativeInfinity;
        const bool failedHigh = score >= beta && beta < Score::positiveInfinity;
        if (!failedLow && !failedHigh) return score;
        width *= 2;
        if (failedLow)
            alpha = width > widestWidth ? Score::negativeInfinity : std::max(score - width, Score::negativeInfinity);
        if (failedHigh)
            beta = width > widestWidth ? Score::positiveInfinity : std::min(score + width, Score::positiveInfinity);
    }
}

// Every root move is searched with a window that reaches down to the floor, so that each
// move above it (within the choice margin of the best so far, or among the lines wanted) gets
// its exact score; a move at or below the floor gets the floor, a bound.
int Search::SearchRootMoveByMove(int depth) {
    rootScores.clear();
    MoveList moves = moveGenerator.GenerateMoves(board, true);
    OrderMoves(moves, 0);
    KeepRootMoves(moves);
    if (linesWanted > 1) OrderRootByLastDepth(moves);
    if (moves.empty()) return moveGenerator.InCheck() ? Score::MatedIn(0) : 0;

    int best = Score::negativeInfinity;
    Move bestMoveHere = invalidMove;
    for (const Move move : moves) {
        const int floor = RootFloor(best);
        MakeSearchMove(move, 0);
        const int eval = -SearchMoves(depth - 1, 1, Score::negativeInfinity, -floor);
        board.UnmakeMove(move, true);
        stats.numNodes++;
        if (Aborted()) return 0;
        rootScores.push_back({move, eval});
        if (eval > best) {
            best = eval;
            bestMoveHere = move;
            bestMoveThisIteration = move;
            bestEvalThisIteration = eval;
        }
    }
    // Searching only some root moves, the root's entry would not stand for the position.
    if (rootMoves.empty())
        tt.StoreEvaluation(board.ZobristKey, depth, 0, best, TranspositionTable::Exact, bestMoveHere);
    return best;
}

// The score a root move must beat to be scored exactly: the lowest of the margin below the
// best so far and the score of the last of the lines wanted (none while fewer are scored).
int Search::RootFloor(int best) const {
    if (best == Score::negativeInfinity) return Score::negativeInfinity;
    int floor = settings.moveChoiceMargin > 0 ? best - settings.moveChoiceMargin : best;
    if (linesWanted > 1) {
        if (static_cast<int>(rootScores.size()) < linesWanted) return Score::negativeInfinity;
        std::vector<int> scores;
        scores.reserve(rootScores.size());
        for (const ScoredMove& scored : rootScores) scores.push_back(scored.score);
        std::nth_element(scores.begin(), scores.begin() + (linesWanted - 1), scores.end(), std::greater<int>());
        floor = std::min(floor, scores[linesWanted - 1]);
    }
    return floor;
}

// The last depth's best moves first, so that the floor rises early.
void Search::OrderRootByLastDepth(MoveList& moves) const {
    if (completedRootScores.empty()) return;
    auto lastScore = [this](Move move) {
        for (const ScoredMove& scored : completedRootScores) {
            if (scored.move == move) return scored.score;
        }
        return Score::negativeInfinity;
    };
    std::stable_sort(moves.begin(), moves.end(), [&](Move a, Move b) { return lastScore(a) > lastScore(b); });
}

std::vector<ScoredMove> Search::Lines() const {
    if (bestMove.IsInvalid()) return {};
    if (linesWanted == 1 || completedRootScores.empty()) return {{bestMove, bestEval}};
    std::vector<ScoredMove> lines = completedRootScores;
    // Stable: a move that failed low got the floor, and the move whose score set the floor
    // was scored before it.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ScoredMove& a, const ScoredMove& b) { return a.score > b.score; });
    if (static_cast<int>(lines.size()) > linesWanted) lines.resize(linesWanted);
    return lines;
}

int Search::SearchMoves(int depth, int plyFromRoot, int alpha, int beta, bool nullMoveAllowed) {
    if (Aborted()) return 0;
    // A level's own budget of moves searched counts only once a first depth stands.
    const std::int64_t searched = stats.numNodes + stats.numQNodes;
    if (searched >= nodeLimit ||
        (settings.searchNodes > 0 && searched >= settings.searchNodes && currentIterativeSearchDepth > 0)) {
        EndSearch();
        return 0;
    }
    // Searching only some root moves, the root's table entry answers for other moves; so does
    // it while one move is left out.
    const Move excluded = excludedAtPly[plyFromRoot];
    const bool restrictedRoot = (plyFromRoot == 0 && !rootMoves.empty()) || !excluded.IsInvalid();

    if (plyFromRoot > 0) {
        // Only positions of the game itself are in the history: the search's own moves are
        // made with inSearch set and never added.
        const auto& history = board.RepetitionPositionHistory;
        if (std::find(history.begin(), history.end(), board.ZobristKey) != history.end()) return 0;
        if (settings.detectRepetitionsInSearch && path.Repeats(plyFromRoot)) return 0;
        if (DrawnByRule()) return 0;

        // A mate found nearer the root already beats anything this node could return.
        alpha = std::max(alpha, Score::MatedIn(plyFromRoot));
        beta = std::min(beta, Score::immediateMateScore - plyFromRoot);
        if (alpha >= beta) return alpha;
    }
    // The extras keep the line by ply; a line this long is only ever checks and recaptures.
    if (extras && plyFromRoot >= SearchPath::maxPly) return Evaluate();

    TranspositionTable::Entry answered;
    const int ttValue = restrictedRoot
                            ? TranspositionTable::lookupFailed
                            : tt.LookupEvaluation(board.ZobristKey, depth, plyFromRoot, alpha, beta, &answered);
    if (ttValue != TranspositionTable::lookupFailed) {
        stats.numTranspositions++;
        if (plyFromRoot == 0) {
            bestMoveThisIteration = answered.move;
            bestEvalThisIteration = answered.value;
        }
        return ttValue;
    }

    if (depth <= 0) return QuiescenceSearch(alpha, beta, plyFromRoot);

    const bool inCheck = extras && Attacks::SideToMoveInCheck(board);
    if (inCheck && settings.useCheckExtensions) depth++;
    // Without a table move to try first, a deep node is searched a ply less.
    if (settings.useLateMoveReductions && depth >= 4 && excluded.IsInvalid() && !tt.Probe(board.ZobristKey)) depth--;
    if (settings.useNullMovePruning && nullMoveAllowed && excluded.IsInvalid() && plyFromRoot > 0 && !inCheck &&
        depth >= 3 && NullMoveCutsOff(depth, plyFromRoot, beta)) {
        return beta;
    }
    // Near the horizon, in a node expected to fail one way or the other (a null window), a
    // static score far above beta stands for the node, and quiet moves that could not bring
    // it up to alpha, or that come late, are not searched.
    const bool futility = settings.useFutilityPruning && plyFromRoot > 0 && !inCheck && beta - alpha == 1 &&
                          !Score::IsMateScore(alpha) && !Score::IsMateScore(beta) && depth <= futilityDepth;
    const int staticEval = futility ? Evaluate() : 0;
    if (futility && staticEval - reverseFutilityMargin * depth >= beta) return beta;

    Move singularMove = invalidMove;
    if (settings.useSingularExtensions && plyFromRoot > 0 && !restrictedRoot) {
        const Singular singular = TableMoveIsSingular(depth, plyFromRoot, beta, singularMove);
        if (singular == Singular::CutOff) return beta;
        if (singular == Singular::No) singularMove = invalidMove;
    }

    MoveList moves = moveGenerator.GenerateMoves(board, true);
    if (plyFromRoot == 0 && !rootMoves.empty()) KeepRootMoves(moves);
    int* scores = fullerOrdering ? scoresByPly[plyFromRoot].data() : nullptr;
    if (scores) moveOrdering.ScoreMoves(board, moves, Hints(plyFromRoot), scores);
    else OrderMoves(moves, plyFromRoot);
    if (moves.empty()) {
        // Checkmate (the nearer the worse) or stalemate.
        return moveGenerator.InCheck() ? Score::MatedIn(plyFromRoot) : 0;
    }

    int evalType = TranspositionTable::UpperBound;
    Move bestMoveInThisPosition = invalidMove;
    std::array<Move, 64> quietsTried;
    int numQuietsTried = 0;

    for (int moveIndex = 0; moveIndex < moves.size(); moveIndex++) {
        const Move move = scores ? MoveOrdering::PickMove(board, moves, scores, moveIndex, settings.useStaticExchange)
                                 : moves[moveIndex];
        if (move == excluded) continue;
        const bool quiet = fullerOrdering && !IsCaptureOrPromotion(board, move);
        int eval;
        if (!extras) {
            board.MakeMove(move, true);
            eval = -SearchMoves(depth - 1, plyFromRoot + 1, -beta, -alpha);
        } else {
            const bool captureOrPromotion = IsCaptureOrPromotion(board, move);
            const bool reducible = !inCheck && !captureOrPromotion && !killers.Contains(plyFromRoot, move);
            const bool prunable =
                futility && !captureOrPromotion && moveIndex > 0 &&
                (moveIndex >= lateMoveCount + depth * depth || staticEval + futilityMargin * (depth + 1) <= alpha);
            if (prunable && !Attacks::GivesCheck(board, move)) continue;
            MakeSearchMove(move, plyFromRoot);
            const int extension = move == singularMove ? 1 : 0;
            eval = SearchAfterMove(depth + extension, plyFromRoot, alpha, beta, moveIndex, reducible, move);
        }
        board.UnmakeMove(move, true);
        stats.numNodes++;

        if (eval >= beta) {
            // The scores of an abandoned search are not real scores: keep them out of the table.
            if (!Aborted() && !restrictedRoot)
                tt.StoreEvaluation(board.ZobristKey, depth, plyFromRoot, beta, TranspositionTable::LowerBound, move);
            stats.numCutoffs++;
            if (quiet && !Aborted()) RememberCutoff(move, plyFromRoot, depth, quietsTried.data(), numQuietsTried);
            return beta;
        }
        if (quiet && numQuietsTried < static_cast<int>(quietsTried.size())) quietsTried[numQuietsTried++] = move;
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

    if (!Aborted() && !restrictedRoot)
        tt.StoreEvaluation(board.ZobristKey, depth, plyFromRoot, alpha, evalType, bestMoveInThisPosition);
    return alpha;
}

// The score of a move just made at a node of `depth`: the first move in the full window;
// later ones, with principal-variation search, in a null window first (they are expected not
// to beat alpha) and again in the full one when they do; late quiet moves shallower first,
// and again at full depth when they beat alpha.
int Search::SearchAfterMove(int depth, int plyFromRoot, int alpha, int beta, int moveIndex, bool reducible,
                            Move lastMove) {
    const int childPly = plyFromRoot + 1;
    int reduction = 0;
    if (settings.useLateMoveReductions && reducible && depth >= 3 && moveIndex >= 3 &&
        !Attacks::SideToMoveInCheck(board)) {
        reduction = LateMoveReduction(depth, moveIndex) - (beta - alpha > 1 ? 1 : 0);
        if (settings.useHistoryHeuristic)
            reduction -= history.Score(1 - board.ColourToMoveIndex, lastMove) / (HistoryTable::maximum / 2);
        reduction = std::clamp(reduction, 0, depth - 2);
    }
    if (moveIndex == 0 || (!settings.usePrincipalVariationSearch && reduction == 0)) {
        return -SearchMoves(depth - 1, childPly, -beta, -alpha);
    }
    const int windowBeta = settings.usePrincipalVariationSearch ? alpha + 1 : beta;
    int eval = -SearchMoves(depth - 1 - reduction, childPly, -windowBeta, -alpha);
    if (reduction > 0 && eval > alpha) eval = -SearchMoves(depth - 1, childPly, -windowBeta, -alpha);
    if (windowBeta != beta && eval > alpha && eval < beta) eval = -SearchMoves(depth - 1, childPly, -beta, -alpha);
    return eval;
}

// The table's move is singular when a search of every other move, half as deep, stays below
// its stored score less a margin: it is then searched a ply deeper (Extend). When even the
// other moves reach beta, the node cuts off with several refutations (CutOff). `tableMove`
// receives the move.
Search::Singular Search::TableMoveIsSingular(int depth, int plyFromRoot, int beta, Move& tableMove) {
    constexpr int minimumDepth = 8;
    if (depth < minimumDepth) return Singular::No;
    const std::optional<TranspositionTable::Entry> entry = tt.Probe(board.ZobristKey);
    if (!entry || entry->move.IsInvalid() || entry->nodeType == TranspositionTable::UpperBound ||
        static_cast<int>(entry->depth) < depth - 3 || Score::IsMateScore(entry->value)) {
        return Singular::No;
    }
    tableMove = entry->move;
    const int singularBeta = entry->value - 2 * depth;
    excludedAtPly[plyFromRoot] = tableMove;
    const int score = SearchMoves((depth - 1) / 2, plyFromRoot, singularBeta - 1, singularBeta, false);
    excludedAtPly[plyFromRoot] = invalidMove;
    if (Aborted()) return Singular::No;
    if (score < singularBeta) return Singular::Extend;
    return singularBeta >= beta ? Singular::CutOff : Singular::No;
}

// If the side to move could pass and a shallower search still held beta, a real move will
// too. Not when the side has only pawns (zugzwang is common there) or beta is a mate.
bool Search::NullMoveCutsOff(int depth, int plyFromRoot, int beta) {
    if (Score::IsMateScore(beta) || !HasPiecesBesidesPawns(board, board.ColourToMoveIndex)) return false;
    const int staticEval = Evaluate();
    if (staticEval < beta) return false;
    // The further the static score stands above beta, the surer the pass holds, and a deep
    // node has depth to spare.
    const int reduction = settings.useAdaptiveNullMove ? 3 + depth / 4 + std::min((staticEval - beta) / 200, 3)
                          : depth >= 7                 ? 3
                                                       : 2;
    board.MakeNullMove();
    moveAtPly[plyFromRoot] = invalidMove;
    pieceToAtPly[plyFromRoot] = -1;
    path.Enter(plyFromRoot + 1, board.ZobristKey, true);
    const int eval = -SearchMoves(depth - 1 - reduction, plyFromRoot + 1, -beta, -beta + 1, false);
    board.UnmakeNullMove();
    return eval >= beta && !Aborted();
}

int Search::QuiescenceSearch(int alpha, int beta, int plyFromRoot) {
    if (settings.useQuiescenceTable) {
        const int stored = tt.LookupEvaluation(board.ZobristKey, 0, plyFromRoot, alpha, beta);
        if (stored != TranspositionTable::lookupFailed) {
            stats.numTranspositions++;
            return stored;
        }
    }
    // A side in check may not stand pat: it must answer the check, and may be mated.
    const bool evading =
        settings.useCheckExtensions && plyFromRoot < SearchPath::maxPly && Attacks::SideToMoveInCheck(board);
    const int alphaAtEntry = alpha;
    int standPat = 0;
    if (!evading) {
        // Standing pat: the side to move may decline every capture.
        standPat = Evaluate();
        if (standPat >= beta) return beta;
        if (standPat > alpha) alpha = standPat;
        if (extras && plyFromRoot >= SearchPath::maxPly) return alpha;
    }

    MoveList moves = moveGenerator.GenerateMoves(board, evading);
    if (evading && moves.empty()) return Score::MatedIn(plyFromRoot);
    if (evading) OrderMoves(moves, plyFromRoot);
    else moveOrdering.OrderMoves(board, moves, false);
    for (const Move move : moves) {
        if (settings.useStaticExchange && !evading && StaticExchange::LosesMaterial(board, move)) continue;
        // Delta pruning: even the captured piece and a margin would not reach alpha.
        if (settings.useFutilityPruning && !evading && !move.IsPromotion() &&
            standPat + MoveOrdering::GetPieceValue(Piece::PieceType(board.Square[move.TargetSquare()])) + deltaMargin <=
                alpha &&
            move.MoveFlag() != Move::Flag::EnPassantCapture) {
            continue;
        }
        board.MakeMove(move, true);
        const int eval = -QuiescenceSearch(-beta, -alpha, plyFromRoot + 1);
        board.UnmakeMove(move, true);
        stats.numQNodes++;

        if (eval >= beta) {
            stats.numCutoffs++;
            if (settings.useQuiescenceTable && !Aborted())
                tt.StoreEvaluation(board.ZobristKey, 0, plyFromRoot, beta, TranspositionTable::LowerBound, move);
            return beta;
        }
        if (eval > alpha) alpha = eval;
    }
    if (settings.useQuiescenceTable && !Aborted()) {
        tt.StoreEvaluation(board.ZobristKey, 0, plyFromRoot, alpha,
                           alpha > alphaAtEntry ? TranspositionTable::Exact : TranspositionTable::UpperBound,
                           invalidMove);
    }
    return alpha;
}

// Fifty moves without a capture or a pawn move draw, unless the last of them mated; so does
// material that cannot mate (and every position after it, which has no more).
bool Search::DrawnByRule() {
    if (InsufficientMaterial::On(board)) return true;
    if (board.fiftyMoveCounter < 100) return false;
    return !Attacks::SideToMoveInCheck(board) || !moveGenerator.GenerateMoves(board).empty();
}

int Search::Evaluate() {
    numPositionsEvaluated++;
    // A capture in the quiescence search can leave material that cannot mate.
    if (InsufficientMaterial::On(board)) return 0;
    if (!settings.useTaperedEvaluation) return evaluation.Evaluate(board);
    int score = 0;
    if (evaluationCache.Probe(board.ZobristKey, score)) return score;
    score = taperedEvaluation.Evaluate(board);
    evaluationCache.Store(board.ZobristKey, score);
    return score;
}

void Search::OrderMoves(MoveList& moves, int plyFromRoot) {
    if (!fullerOrdering) {
        moveOrdering.OrderMoves(board, moves, settings.useTranspositionTable);
        return;
    }
    moveOrdering.OrderMoves(board, moves, Hints(plyFromRoot));
}

OrderingHints Search::Hints(int plyFromRoot) const {
    OrderingHints hints;
    if (settings.useTranspositionTable) hints.hashMove = tt.GetStoredMove(board.ZobristKey);
    if (settings.useKillerMoves && plyFromRoot < KillerMoves::maxPly) {
        hints.killers[0] = killers.First(plyFromRoot);
        hints.killers[1] = killers.Second(plyFromRoot);
    }
    if (settings.useHistoryHeuristic) hints.history = &history;
    if (settings.useCounterMoves && plyFromRoot > 0) hints.counterMove = counterMoves.Of(moveAtPly[plyFromRoot - 1]);
    if (settings.useContinuationHistory) {
        for (int back = 1; back <= 2 && back <= plyFromRoot; back++) {
            const int earlier = pieceToAtPly[plyFromRoot - back];
            if (earlier >= 0) hints.continuation[back - 1] = continuation.RowOf(earlier);
        }
    }
    hints.rankCapturesByExchange = settings.useStaticExchange;
    return hints;
}

void Search::MakeSearchMove(Move move, int plyFromRoot) {
    const bool irreversible = IsCaptureOrPromotion(board, move) ||
                              Piece::PieceType(board.Square[move.StartSquare()]) == Piece::Pawn ||
                              move.MoveFlag() == Move::Flag::Castling;
    pieceToAtPly[plyFromRoot] = ContinuationHistory::PieceTo(board.Square[move.StartSquare()], move.TargetSquare());
    board.MakeMove(move, true);
    moveAtPly[plyFromRoot] = move;
    if (plyFromRoot + 1 <= SearchPath::maxPly) path.Enter(plyFromRoot + 1, board.ZobristKey, irreversible);
}

void Search::RememberCutoff(Move move, int plyFromRoot, int depth, const Move* quietsTried, int numQuietsTried) {
    if (settings.useKillerMoves && plyFromRoot < KillerMoves::maxPly) killers.Add(plyFromRoot, move);
    if (settings.useCounterMoves && plyFromRoot > 0) counterMoves.Set(moveAtPly[plyFromRoot - 1], move);
    if (settings.useContinuationHistory) {
        const auto pieceTo = [this](Move quiet) {
            return ContinuationHistory::PieceTo(board.Square[quiet.StartSquare()], quiet.TargetSquare());
        };
        for (int back = 1; back <= 2 && back <= plyFromRoot; back++) {
            const int earlier = pieceToAtPly[plyFromRoot - back];
            if (earlier < 0) continue;
            continuation.Reward(earlier, pieceTo(move), depth);
            for (int i = 0; i < numQuietsTried; i++) continuation.Penalise(earlier, pieceTo(quietsTried[i]), depth);
        }
    }
    if (!settings.useHistoryHeuristic) return;
    const int colourIndex = board.ColourToMoveIndex;
    history.Reward(colourIndex, move, depth);
    for (int i = 0; i < numQuietsTried; i++) history.Penalise(colourIndex, quietsTried[i], depth);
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

std::vector<Move> Search::LineFrom(Move first, int maxLength) {
    std::vector<Move> line;
    std::vector<std::uint64_t> keysSeen{board.ZobristKey};
    Move next = first;
    while (!next.IsInvalid() && static_cast<int>(line.size()) < maxLength) {
        const MoveList legalMoves = moveGenerator.GenerateMoves(board, true);
        if (std::find(legalMoves.begin(), legalMoves.end(), next) == legalMoves.end()) break;
        board.MakeMove(next, true);
        line.push_back(next);
        if (std::find(keysSeen.begin(), keysSeen.end(), board.ZobristKey) != keysSeen.end()) break;
        keysSeen.push_back(board.ZobristKey);
        const std::optional<TranspositionTable::Entry> entry = tt.Probe(board.ZobristKey);
        next = entry ? entry->move : invalidMove;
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
