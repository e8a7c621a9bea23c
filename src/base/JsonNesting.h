// How deep the brackets and braces of a JSON text nest, counted on the text before it is
// parsed: copying, printing or comparing a parsed value recurses as deep as it nests, so a
// file nested without end would overflow the stack at its first save. The standard library
// only, so the match files (tools) and the preferences (platform) share it.
#pragma once

#include <string_view>

struct JsonNesting {
    // The plain records kept in files (match files, preferences) are flat; this leaves room.
    static constexpr int deepest = 64;

    // Whether the brackets and braces outside strings nest deeper than `limit`.
    static bool DeeperThan(std::string_view text, int limit);
};
