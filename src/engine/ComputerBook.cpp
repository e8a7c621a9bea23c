// Keeping the computer to the popular, checked moves of the book.
#include "engine/ComputerBook.h"

#include "engine/AISettings.h"
#include "engine/BookReader.h"

#include <cstdint>

// Filters the opening book down to a new one: each entry must first be popular, then have a
// recorded loss within the limit. Both Playable overloads hand the work to KeepPlayable and differ
// only in how the result is seeded. ForSettings chooses between an empty book, the whole book with
// its rare moves, and the filtered one. The source book is only read.
bool ComputerBook::IsPopular(const BookPosition& position, const BookPosition::Entry& entry) {
    std::int64_t games = 0;
    for (const BookPosition::Entry& other : position.numTimesMovePlayed) games += other.numTimesPlayed;
    // Multiplying rather than dividing keeps the share exact: 3 plays pass among 300 games (300 >=
    // 300) but fail among 301.
    return entry.numTimesPlayed >= minimumGames &&
           static_cast<std::int64_t>(entry.numTimesPlayed) * 100 >= games * minimumSharePercent;
}

namespace {

void KeepPlayable(const Book& book, const BookMoveChecks& checks, int maxLoss, Book& playable) {
    for (const auto& [key, position] : book.bookPositions) {
        for (const BookPosition::Entry& entry : position.numTimesMovePlayed) {
            if (!ComputerBook::IsPopular(position, entry)) continue;
            const std::optional<int> loss = checks.Loss(key, entry.move);
            // A move without a recorded loss is left out too. A position enters the new book only
            // with its first kept move.
            if (loss && *loss <= maxLoss) playable.Add(key, entry.move, entry.numTimesPlayed);
        }
    }
}

}  // namespace

Book ComputerBook::Playable(const Book& book, const BookMoveChecks& checks, int maxLoss, std::uint32_t seed) {
    Book playable(seed);
    KeepPlayable(book, checks, maxLoss, playable);
    return playable;
}

Book ComputerBook::Playable(const Book& book, const BookMoveChecks& checks, int maxLoss) {
    Book playable;
    KeepPlayable(book, checks, maxLoss, playable);
    return playable;
}

Book ComputerBook::ForSettings(const AISettings& settings) {
    if (!settings.book) return Book();
    Book book = BookReader::LoadBookFromFile(*settings.book);
    if (!settings.bookCheck) return book;
    return Playable(book, BookMoveChecks::Load(*settings.bookCheck), settings.bookMaxLoss);
}
