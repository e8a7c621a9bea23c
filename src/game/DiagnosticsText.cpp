// Pawns with two decimals, mates in plies, colours as hex.
#include "game/DiagnosticsText.h"

#include "engine/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string DiagnosticsText::EvalText(const SearchDiagnostics& diagnostics, bool negate) {
    if (diagnostics.isBook) return "Book";
    if (Score::IsMateScore(diagnostics.eval)) {
        return "mate in " + std::to_string(Score::NumPlyToMateFromScore(diagnostics.eval)) + " ply";
    }
    const int centipawns = negate ? -diagnostics.eval : diagnostics.eval;
    // Written from the whole centipawns, so no rounding of a binary fraction can move the last
    // digit, and a score of zero never shows a minus sign.
    const int magnitude = std::abs(centipawns);
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d.%02d", centipawns < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

std::string DiagnosticsText::Text(const SearchDiagnostics& diagnostics, const Colours& colours, bool negate) {
    return "<color=#" + Hex(colours[3]) + ">Version 1.0\n" + "<color=#" + Hex(colours[0]) +
           ">Depth Searched: " + std::to_string(diagnostics.lastCompletedDepth) + "\n<color=#" + Hex(colours[1]) +
           ">Eval: " + EvalText(diagnostics, negate) + "\n<color=#" + Hex(colours[2]) + ">Move: " + diagnostics.moveVal;
}

std::string DiagnosticsText::Hex(platform::Color colour) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}
