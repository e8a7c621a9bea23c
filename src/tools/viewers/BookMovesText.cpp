#include "tools/viewers/BookMovesText.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "notation/PGNCreator.h"

#include <algorithm>
#include <vector>

namespace Chess {
namespace {

// A space no line breaks at (U+00A0), so an entry stays on one line when they flow.
constexpr const char* kKeptTogether = "\u00A0";

}  // namespace

std::string BookMovesText::Lines(const Book& book, const Board& board, int maxMoves, const std::string& separator) {
    if (!book.HasPosition(board.ZobristKey)) return "Out of book";
    // Only moves legal here are listed: a key shared by two positions must not name a move
    // the notation writer cannot describe.
    Board position = board;
    MoveGenerator generator;
    const MoveList legal = generator.GenerateMoves(position, true);
    std::vector<BookPosition::Entry> entries;
    for (const auto& entry : book.GetBookPosition(board.ZobristKey).numTimesMovePlayed) {
        if (std::find(legal.begin(), legal.end(), entry.move) != legal.end()) entries.push_back(entry);
    }
    if (entries.empty()) return "Out of book";
    // The most played first; moves played as often keep the book's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.numTimesPlayed > b.numTimesPlayed; });
    long long total = 0;
    for (const auto& entry : entries) total += entry.numTimesPlayed;

    std::string text;
    const int shown = std::min(static_cast<int>(entries.size()), maxMoves);
    for (int i = 0; i < shown; i++) {
        const auto& entry = entries[static_cast<std::size_t>(i)];
        const long long percent = total > 0 ? (entry.numTimesPlayed * 100LL + total / 2) / total : 0;
        if (!text.empty()) text += separator;
        const std::string share = percent > 0 ? std::to_string(percent) + "%" : "<1%";
        text += PGNCreator::NotationFromMove(board, entry.move) + kKeptTogether + kKeptTogether + share;
    }
    const int rest = static_cast<int>(entries.size()) - shown;
    if (rest > 0) text += separator + "and" + kKeptTogether + std::to_string(rest) + kKeptTogether + "more";
    return text;
}

}  // namespace Chess
