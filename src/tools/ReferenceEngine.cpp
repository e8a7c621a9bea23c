// The last report of each line at the depth asked for; bound scores (from a search window
// that failed) are skipped.
#include "tools/ReferenceEngine.h"

#include "tools/ArenaGame.h"

#include <chrono>
#include <stdexcept>

namespace Chess::Testing {

// Runs a UCI engine that reports several lines per search and turns its text into scored move
// lines. The constructor starts the process and prepares it with the wanted number of lines; each
// Lines call then sends a position and a search, and collects reports until the engine names its
// move. Mates are coded as scores close to mateScore, so Mates must hold before MateIn means
// anything.
bool ReferenceLine::Mates() const { return score > UciInfoLine::mateScore - 1000; }

int ReferenceLine::MateIn() const { return UciInfoLine::mateScore - score; }

ReferenceEngine::ReferenceEngine(const ArenaEngine& engine, int lines) : name(engine.name), process(engine.command) {
    // Works on a copy, so the caller's options do not gain the MultiPV entry.
    ArenaEngine withLines = engine;
    withLines.options.emplace_back("MultiPV", std::to_string(lines));
    ArenaGame::Prepare(process, withLines);
}

void ReferenceEngine::NewGame() { process.Send("ucinewgame"); }

std::vector<ReferenceLine> ReferenceEngine::Lines(const std::string& fen, const std::vector<std::string>& moves,
                                                  int depth) {
    std::string position = "position fen " + fen;
    if (!moves.empty()) position += " moves";
    for (const std::string& move : moves) position += " " + move;
    process.Send(position);
    process.Send("go depth " + std::to_string(depth));
    std::vector<ReferenceLine> lines;
    const auto deadline = UciProcess::Clock::now() + std::chrono::minutes(10);
    while (const auto text = process.ReadLine(deadline)) {
        if (text->rfind("bestmove", 0) == 0) return lines;
        const std::optional<UciInfoLine> info = UciInfoLine::Parse(*text);
        if (!info || info->depth != depth || info->multiPv < 1) continue;
        // Line numbers in the reports start at 1. A later report for the same number replaces the
        // earlier one, so the last one stands.
        if (static_cast<std::size_t>(info->multiPv) > lines.size()) lines.resize(info->multiPv);
        lines[info->multiPv - 1] = {*info->score, info->line};
    }
    throw std::runtime_error(name + " did not answer at " + fen);
}

}  // namespace Chess::Testing
