// What an outside engine made of the opening book's moves: for each position, how many
// centipawns each checked move loses against the best move there. `bookbuilder check` writes
// it; the computer's book (ComputerBook) keeps only moves checked and found good enough.
#pragma once

#include "core/Move.h"
#include "engine/TextAsset.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class BookMoveChecks {
public:
    struct Check {
        Move move;
        int loss = 0;  // centipawns below the best move; 0 for the best itself
    };

    // The centipawns `move` loses at the position, or none when it was not checked.
    std::optional<int> Loss(std::uint64_t positionKey, Move move) const;
    void Add(std::uint64_t positionKey, Move move, int loss);
    std::size_t NumPositions() const { return checks.size(); }

    // One position a line, in key order: the key, ":", then " <move value> <loss>" joined by
    // ","; `header` goes first as a line starting with "#" (what checked the moves, how deep).
    std::string Text(const std::string& header) const;
    // Reads that text; lines starting with "#" are comments. Throws std::invalid_argument naming
    // the asset, the line and what does not parse.
    static BookMoveChecks Load(const TextAsset& asset);

private:
    std::map<std::uint64_t, std::vector<Check>> checks;
};
