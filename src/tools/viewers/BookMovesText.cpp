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

std::string BookMovesText::Lines(const Book& book, const Book& computerBook, const Board& board, int maxMoves,
                                 const std::string& separator) {
    if (!book.HasPosition(board.ZobristKey)) return "Out of book";
    // Only moves legal here are listed: a key shared by two positions must not name a move
    // the notation writer cannot describe.
    Board position = board;
    MoveGenerator generator;
    const MoveList legal = generator.GenerateMoves(position, true);
    struct Listed {
        Move move;
        int numTimesPlayed = 0;
        float chance = 0;  // of the computer playing it
    };
    std::vector<Listed> entries;
    for (const auto& entry : book.GetBookPosition(board.ZobristKey).numTimesMovePlayed) {
        if (std::find(legal.begin(), legal.end(), entry.move) != legal.end())
            entries.push_back({entry.move, entry.numTimesPlayed, 0});
    }
    if (entries.empty()) return "Out of book";
    if (computerBook.HasPosition(board.ZobristKey)) {
        const auto& played = computerBook.GetBookPosition(board.ZobristKey).numTimesMovePlayed;
        const std::vector<float> chances = computerBook.Chances(board.ZobristKey);
        for (Listed& entry : entries) {
            for (std::size_t i = 0; i < played.size(); i++) {
                if (played[i].move == entry.move) entry.chance = chances[i];
            }
        }
    }
    // The likeliest first, then the most played; ties keep the book's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Listed& a, const Listed& b) {
        return a.chance != b.chance ? a.chance > b.chance : a.numTimesPlayed > b.numTimesPlayed;
    });

    std::string text;
    const int shown = std::min(static_cast<int>(entries.size()), maxMoves);
    for (int i = 0; i < shown; i++) {
        const Listed& entry = entries[static_cast<std::size_t>(i)];
        const int percent = static_cast<int>(entry.chance * 100 + 0.5f);
        if (!text.empty()) text += separator;
        const std::string share = percent > 0 || entry.chance == 0 ? std::to_string(percent) + "%" : "<1%";
        text += PGNCreator::NotationFromMove(board, entry.move) + kKeptTogether + kKeptTogether + share;
    }
    const int rest = static_cast<int>(entries.size()) - shown;
    if (rest > 0) text += separator + "and" + kKeptTogether + std::to_string(rest) + kKeptTogether + "more";
    return text;
}

}  // namespace Chess
