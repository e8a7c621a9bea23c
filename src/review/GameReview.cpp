// The book moves found once, at the start; the moves judged from the analyses on demand.
#include "review/GameReview.h"

#include "engine/Book.h"
#include "review/WinningChance.h"

#include <algorithm>

namespace {

// How many of the game's first moves were book moves.
int CountBookMoves(const Board& start, const std::vector<Move>& moves, const Book* book) {
    if (book == nullptr) return 0;
    Board board = start;
    int count = 0;
    for (const Move move : moves) {
        // Asked first, so that the lookup below is made only for a position the book has.
        if (!book->HasPosition(board.ZobristKey)) break;
        const auto& listed = book->GetBookPosition(board.ZobristKey).numTimesMovePlayed;
        // The count ends at the first move outside the book, even if later moves lead back into
        // it, because FromBook takes the book moves to be an unbroken run from ply 0.
        if (std::none_of(listed.begin(), listed.end(), [&](const auto& entry) { return entry.move == move; })) break;
        // Played on the copy so that the next key belongs to the position the next move is made
        // in.
        board.MakeMove(move, false);
        count++;
    }
    return count;
}

}  // namespace

// Members are initialised in the order they are declared: `moves` copies gameMoves before
// `analysis` takes it over, and the analysis, which starts threads, comes last.
GameReview::GameReview(const Board& start, std::vector<::Move> gameMoves, const Book* book,
                       const GameAnalysis::Options& options, const GameAnalysis::AnalyserMaker& makeAnalyser)
    : moves(gameMoves), whiteMovesFirst(start.WhiteToMove), bookMoves(CountBookMoves(start, moves, book)),
      analysis(start, std::move(gameMoves), options, makeAnalyser) {}

std::optional<MoveReview> GameReview::ReviewOf(int ply) const {
    if (ply < 0 || ply >= MoveCount()) return std::nullopt;
    const std::optional<PositionAnalysis> before = analysis.Position(ply);
    const std::optional<PositionAnalysis> after = analysis.Position(ply + 1);
    if (!before || !after) return std::nullopt;
    // Even plies belong to the side that began: if Black did, ply 0 is Black's and ply 1 White's.
    const bool byWhite = (ply % 2 == 0) == whiteMovesFirst;
    return MoveReview::Judge(ply, moves[ply], byWhite, *before, *after, FromBook(ply));
}

// Keeps one entry per ply, empty where a position is still missing, so an index into the list is
// the ply.
std::vector<std::optional<MoveReview>> GameReview::Reviewed() const {
    std::vector<std::optional<MoveReview>> reviewed;
    reviewed.reserve(moves.size());
    for (int ply = 0; ply < MoveCount(); ply++) reviewed.push_back(ReviewOf(ply));
    return reviewed;
}

std::optional<double> GameReview::WhiteChance(int index) const {
    const std::optional<PositionAnalysis> position = analysis.Position(index);
    if (!position) return std::nullopt;
    const bool whiteToMove = (index % 2 == 0) == whiteMovesFirst;
    const double chance = WinningChance::FromScore(position->score);
    // The score is from the side to move, so with Black to move a chance of 30 becomes 70 for
    // White.
    return whiteToMove ? chance : 100.0 - chance;
}
