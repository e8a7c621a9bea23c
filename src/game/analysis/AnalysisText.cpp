// Writing the analysis board's cards.
#include "game/analysis/AnalysisText.h"

#include "core/MoveGenerator.h"
#include "game/DiagnosticsText.h"
#include "notation/PGNCreator.h"
#include "review/ScoreText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::string Coloured(const std::string& text, platform::Color colour) {
    return "<color=#" + DiagnosticsText::Hex(colour) + ">" + text + "</color>";
}

// The marks around the move shown; no space inside them, so cutting at spaces keeps them whole.
const std::string kMarkStart = "\x01";
const std::string kMarkEnd = "\x02";

}  // namespace

// Millions are rounded to one decimal, so 1,234,567 gives "1.2M nodes". Thousands are cut by whole
// division, so 35,999 gives "35k nodes".
std::string AnalysisText::Nodes(std::int64_t nodes) {
    char text[32];
    if (nodes >= 1000000) {
        std::snprintf(text, sizeof text, "%.1fM nodes", static_cast<double>(nodes) / 1e6);
    } else if (nodes >= 1000) {
        std::snprintf(text, sizeof text, "%lldk nodes", static_cast<long long>(nodes / 1000));
    } else {
        std::snprintf(text, sizeof text, "%lld nodes", static_cast<long long>(nodes));
    }
    return text;
}

std::string AnalysisText::Lines(const Board& position, const LiveAnalysis::Snapshot& found, bool engineOn,
                                const ReviewText::Colours& colours) {
    Board board = position;
    MoveGenerator generator;
    // Checked before the engine's state, since a finished game has no lines to wait for. InCheck
    // is asked after the moves are generated and tells mate from stalemate.
    if (generator.GenerateMoves(board).size() == 0) {
        return generator.InCheck() ? "Checkmate: no legal move." : "Stalemate: no legal move.";
    }
    // The hint needs both conditions: an engine that was stopped after finding lines still has
    // them shown below, marked as stopped.
    if (!engineOn && found.lines.empty()) return Coloured("Tap Start to let the engine think here.", colours.quiet);
    if (found.lines.empty()) return Coloured("Thinking\u2026", colours.quiet);
    std::string text = Coloured(
        "Depth " + std::to_string(found.depth) + " \u00B7 " + Nodes(found.nodes) + (engineOn ? "" : " \u00B7 stopped"),
        colours.quiet);
    for (const PositionAnalysis::Line& line : found.lines) {
        // Copies the first lineMoves moves at most; the minimum keeps the end iterator inside a
        // shorter line.
        const std::vector<Move> moves(line.moves.begin(), line.moves.begin() + std::min(line.moves.size(), lineMoves));
        std::string written = PGNCreator::CreatePGN(position, moves);
        while (!written.empty() && written.back() == ' ') written.pop_back();
        text += "\n<b>" + ScoreText::FromWhite(line.score, position.WhiteToMove) + "</b>  ";
        text += written;
    }
    return text;
}

std::string AnalysisText::Moves(const MoveTree& tree, int shown, std::size_t most, const ReviewText::Colours& colours) {
    // A tree of one node holds just the start position, with no move to write.
    if (tree.Size() == 1) return Coloured("Move a piece to begin a line.", colours.quiet);
    std::string text = tree.Movetext(shown, kMarkStart, kMarkEnd);
    // A window of the text around the move shown, from and to a space.
    const std::size_t mark = text.find(kMarkStart);
    if (text.size() > most) {
        // Without a marked move the window falls on the end of the text. For 1000 characters, a
        // limit of 240 and a mark at 600, it starts at 480; a mark at 950 would give 830, which
        // the next line pulls back to 760 so the window stays full.
        const std::size_t centre = mark == std::string::npos ? text.size() : mark;
        std::size_t from = centre > most / 2 ? centre - most / 2 : 0;
        from = std::min(from, text.size() > most ? text.size() - most : 0);
        if (from > 0) {
            // The start moves forward to just after a space and the end moves back to one, so no
            // move is cut in half and the window can only shrink. Where no fitting space is found,
            // the plain cut stands.
            const std::size_t space = text.find(' ', from);
            from = space == std::string::npos ? from : space + 1;
        }
        std::size_t to = std::min(text.size(), from + most);
        if (to < text.size()) {
            const std::size_t space = text.rfind(' ', to);
            to = space == std::string::npos || space <= from ? to : space;
        }
        text = (from > 0 ? "\u2026 " : "") + text.substr(from, to - from) + (to < text.size() ? " \u2026" : "");
    }
    const std::string open = "<b><color=#" + DiagnosticsText::Hex(colours.accent) + ">";
    // Tags go in after the cut, so they neither count towards the limit nor get split by it. Each
    // loop ends because its replacement contains no mark.
    for (std::size_t at; (at = text.find(kMarkStart)) != std::string::npos;) text.replace(at, 1, open);
    for (std::size_t at; (at = text.find(kMarkEnd)) != std::string::npos;) text.replace(at, 1, "</color></b>");
    return text;
}
