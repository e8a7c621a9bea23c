// The names of openings, by position: a table of Zobrist keys with the opening's ECO code and
// name, one "KEY ECO Name" per line. Built from a collection of named opening lines
// (bookbuilder names), keeping only the positions an opening book knows, so a game shows the
// name of the deepest book position it reached.
#pragma once

#include "core/Move.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Board;
class Book;

class OpeningNames {
public:
    struct Name {
        std::string eco;   // "C50"
        std::string name;  // "Italian Game: Giuoco Piano"

        friend bool operator==(const Name&, const Name&) = default;
    };

    // Throws std::invalid_argument naming the line that does not read as a key, a code and a
    // name.
    static OpeningNames FromText(const std::string& text);
    // The table for every line of the collection (games with an Opening tag, read from their
    // start to their last move) whose final position the book holds; the first line to reach
    // a position names it. Lines that do not read are left out.
    static std::string Build(const std::string& collection, const Book& book);

    const Name* Find(std::uint64_t key) const;
    // The name of the deepest position of the game (after any of its moves) the table knows.
    std::optional<Name> Deepest(const Board& start, const std::vector<Move>& moves) const;
    std::size_t size() const { return names_.size(); }

private:
    std::unordered_map<std::uint64_t, Name> names_;
};
