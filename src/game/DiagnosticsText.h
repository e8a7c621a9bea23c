// The engine's diagnostics as the analysis board shows them, in rich text: the version, the
// depth searched, the evaluation and the best move, each line in its own colour.
#pragma once

#include "engine/SearchDiagnostics.h"
#include "platform/Math.h"

#include <array>
#include <string>

class DiagnosticsText {
public:
    // colours[0] the depth, [1] the evaluation, [2] the move, [3] the version line.
    using Colours = std::array<platform::Color, 4>;

    // "Book" for a book move; "mate in 5 ply" for a mate score; otherwise the score in pawns
    // with at least two integer digits and two decimals ("00.35", "-01.20", "12.00"), negated
    // with `negate` (to turn black's view of the score into white's).
    static std::string EvalText(const SearchDiagnostics& diagnostics, bool negate);
    // The four lines, each opened with its colour tag.
    static std::string Text(const SearchDiagnostics& diagnostics, const Colours& colours, bool negate);
    // A colour as six hexadecimal digits, RRGGBB (upper case).
    static std::string Hex(platform::Color colour);
};
