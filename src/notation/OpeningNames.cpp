// The table's text both ways, and the walk along a game's positions.
#include "notation/OpeningNames.h"

#include "core/Board.h"
#include "engine/Book.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNGameMoves.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

// Reads and writes a table that maps position keys to opening names, and looks games up in it.
// Build replays each named line and writes text that FromText can parse again, and Deepest asks
// Find about every position of a game. In FromText, "12 C50 Italian Game" has its spaces at 2 and
// 6, giving key 12, code C50 and the rest as the name.
OpeningNames OpeningNames::FromText(const std::string& text) {
    OpeningNames table;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        std::uint64_t key = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + std::min(first, line.size()), key);
        // The missing second space is tested first, so the pointer comparison runs only when the
        // first space exists. The key must fill the whole first field, and neither the code nor
        // the name may be empty.
        if (second == std::string::npos || error != std::errc() || end != line.data() + first || second == first + 1 ||
            second + 1 >= line.size()) {
            throw std::invalid_argument("opening names, line " + std::to_string(number) +
                                        ": not a position key, an ECO code and a name: \"" + line + "\"");
        }
        // emplace leaves an existing entry alone, so the first line for a key wins.
        table.names_.emplace(key, Name{line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return table;
}

std::string OpeningNames::Build(const std::string& collection, const Book& book) {
    PGNCollectionReader reader(collection);
    OpeningNames table;
    std::string text;
    for (PGNGame game; reader.Next(game);) {
        const std::string name = game.TagValue("Opening");
        if (name.empty()) continue;
        Board board;
        try {
            const PGNGameMoves read = PGNGameMoves::Read(game);
            board = read.start;
            for (const Move move : read.moves) board.MakeMove(move);
        } catch (const std::invalid_argument&) {
            // A line that cannot be replayed to its end has no dependable final position, so it is
            // skipped and the rest still build.
            continue;
        }
        const std::uint64_t key = board.ZobristKey;
        // The table is filled alongside the text just to spot positions already named.
        if (!book.HasPosition(key) || table.Find(key)) continue;
        // An empty code would leave two spaces in a row, which FromText rejects; the "?" keeps the
        // field filled.
        const std::string eco = game.TagValue("ECO").empty() ? "?" : game.TagValue("ECO");
        table.names_.emplace(key, Name{eco, name});
        text += std::to_string(key) + " " + eco + " " + name + "\n";
    }
    return text;
}

const OpeningNames::Name* OpeningNames::Find(std::uint64_t key) const {
    const auto it = names_.find(key);
    return it == names_.end() ? nullptr : &it->second;
}

// Each hit overwrites the one before, so the last known position wins even if later ones are
// unknown. The start position counts too.
std::optional<OpeningNames::Name> OpeningNames::Deepest(const Board& start, const std::vector<Move>& moves) const {
    Board board = start;
    std::optional<Name> deepest;
    if (const Name* name = Find(board.ZobristKey)) deepest = *name;
    for (const Move move : moves) {
        board.MakeMove(move);
        if (const Name* name = Find(board.ZobristKey)) deepest = *name;
    }
    return deepest;
}
