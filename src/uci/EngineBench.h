// The search's benchmark: a fixed list of varied positions, each searched to one fixed depth
// with a fresh table. The node total is the search's signature: it changes only when the
// search's behaviour does.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

class EngineBench {
public:
    static constexpr int defaultDepth = 6;

    struct Result {
        int positions = 0;
        int depth = 0;
        std::int64_t nodes = 0;
        std::chrono::milliseconds time{0};
        std::int64_t NodesPerSecond() const;
    };

    // Writes a line per position to `progress` when it is given.
    static Result Run(int depth, std::ostream* progress);
    static void Print(const Result& result, std::ostream& out);
};
