// Reading the engine protocol's "info" lines: the last report of each line at the depth
// asked for, bound scores (from a search window that failed) skipped.
#include "tools/ReferenceEngine.h"

#include "tools/ArenaGame.h"

#include <chrono>
#include <sstream>
#include <stdexcept>

namespace Chess::Testing {

int ReferenceLine::Score() const {
    if (mateIn > 0) return mateScore - mateIn;
    if (mateIn < 0) return -mateScore - mateIn;
    return centipawns;
}

ReferenceEngine::ReferenceEngine(const ArenaEngine& engine, int lines) : name(engine.name), process(engine.command) {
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
        std::istringstream words(*text);
        std::string word;
        int lineDepth = 0, index = 1;
        bool scored = false, bound = false;
        ReferenceLine line;
        while (words >> word) {
            if (word == "depth") words >> lineDepth;
            else if (word == "multipv") words >> index;
            else if (word == "lowerbound" || word == "upperbound") bound = true;
            else if (word == "score") {
                std::string kind;
                int value = 0;
                words >> kind >> value;
                scored = kind == "cp" || kind == "mate";
                (kind == "mate" ? line.mateIn : line.centipawns) = value;
            } else if (word == "pv") {
                for (std::string move; words >> move;) line.moves.push_back(move);
            }
        }
        if (lineDepth != depth || !scored || bound || line.moves.empty() || index < 1) continue;
        if (static_cast<std::size_t>(index) > lines.size()) lines.resize(index);
        lines[index - 1] = line;
    }
    throw std::runtime_error(name + " did not answer at " + fen);
}

}  // namespace Chess::Testing
