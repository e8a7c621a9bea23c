// Static scores already worked out, by position key: one slot per key modulo the size, the
// newest store winning. The tapered evaluation is costly, and the quiescence search meets
// the same positions again and again.
#pragma once

#include <cstdint>
#include <vector>

class EvaluationCache {
public:
    static constexpr std::uint64_t size = 1 << 16;

    EvaluationCache() : entries(size) {}

    // The score stored for the key, when there is one.
    bool Probe(std::uint64_t key, int& score) const {
        const Entry& entry = entries[key & (size - 1)];
        if (entry.key != key) return false;
        score = entry.score;
        return true;
    }
    void Store(std::uint64_t key, int score) { entries[key & (size - 1)] = {key, score}; }

private:
    struct Entry {
        std::uint64_t key = 0;
        int score = 0;
    };
    std::vector<Entry> entries;
};
