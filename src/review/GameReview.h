// The review of one game: its positions analysed in the background (GameAnalysis), and each
// move judged as soon as the positions before and after it are in, so that the marks, the
// graph and the players' accuracy fill in while the rest is searched.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "review/GameAnalysis.h"
#include "review/MoveReview.h"
#include "review/PlayerReview.h"

#include <cstdint>
#include <optional>
#include <vector>

class Book;

class GameReview {
public:
    // Moves searched per position when nothing else is asked: the same on every device, so
    // that a phone and a desktop give the same marks.
    static constexpr std::int64_t defaultNodes = 150000;

    // Starts the analysis at once (see GameAnalysis). Moves are marked "book" while the game
    // is still in `book` (each position so far in it, and each move one of its moves there);
    // without a book, none is. The book must outlive the review.
    GameReview(const Board& start, std::vector<Move> moves, const Book* book, const GameAnalysis::Options& options,
               const GameAnalysis::AnalyserMaker& makeAnalyser);

    // Everything below: any thread, any time.
    void Stop() { analysis.Stop(); }
    const GameAnalysis& Analysis() const { return analysis; }
    int MoveCount() const { return static_cast<int>(moves.size()); }
    const std::vector<Move>& Moves() const { return moves; }

    // The move's review, once both of its positions are analysed.
    std::optional<MoveReview> ReviewOf(int ply) const;
    // Every move's, as far as the analysis has got.
    std::vector<std::optional<MoveReview>> Reviewed() const;
    PlayerReview Player(bool white) const { return PlayerReview::Of(Reviewed(), white); }
    // White's winning chance in position `index` (0: the start), once it is analysed.
    std::optional<double> WhiteChance(int index) const;
    bool FromBook(int ply) const { return ply >= 0 && ply < bookMoves; }

private:
    const std::vector<::Move> moves;
    const bool whiteMovesFirst;
    int bookMoves = 0;  // the game's first moves that were book moves
    GameAnalysis analysis;
};
