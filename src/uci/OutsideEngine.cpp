// The conversation with an outside engine: the handshake, then for each position the game's
// moves, a search of so many nodes, and the last info line of each principal variation.
#include "uci/OutsideEngine.h"

#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "engine/Score.h"
#include "notation/LongAlgebraicNotation.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using Clock = UciProcess::Clock;

// The whole of `text` as a number.
bool ReadNumber(const std::string& text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The protocol's "mate N" (moves, negative when the side to move is mated) as a mate score.
int MateScore(long long moves) {
    if (moves > 0) return Score::immediateMateScore - static_cast<int>(std::min(moves, 400LL) * 2 - 1);
    return Score::MatedIn(static_cast<int>(std::min(-moves, 400LL) * 2));
}

// One "info" line of a principal variation, as far as it could be read.
struct InfoLine {
    int depth = 0;
    int lineNumber = 1;
    int score = 0;
    std::int64_t nodes = 0;
    std::vector<Move> moves;
};

// Reads an info line with a score; lines without one (current move, strings) and bounds
// (the score of an interrupted window, not the line's) give nothing.
std::optional<InfoLine> ReadInfo(const std::string& text, const Board& position) {
    std::istringstream words(text);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    InfoLine info;
    bool scored = false;
    for (std::size_t i = 1; i < tokens.size(); i++) {
        const std::string& key = tokens[i];
        if (key == "string" || key == "lowerbound" || key == "upperbound") return std::nullopt;
        long long value = 0;
        const bool numberFollows = i + 1 < tokens.size() && ReadNumber(tokens[i + 1], value);
        if (key == "depth" && numberFollows) {
            info.depth = static_cast<int>(value);
        } else if (key == "multipv" && numberFollows) {
            info.lineNumber = static_cast<int>(value);
        } else if (key == "nodes" && numberFollows) {
            info.nodes = value;
        } else if (key == "score" && i + 2 < tokens.size()) {
            if (!ReadNumber(tokens[i + 2], value)) return std::nullopt;
            if (tokens[i + 1] == "cp") info.score = static_cast<int>(std::clamp(value, -30000LL, 30000LL));
            else if (tokens[i + 1] == "mate") info.score = MateScore(value);
            else return std::nullopt;
            scored = true;
            i += 2;
        } else if (key == "pv") {
            Board board = position;
            for (i++; i < tokens.size(); i++) {
                const Move move = LongAlgebraicNotation::ToMove(board, tokens[i]);
                if (move.IsInvalid()) break;
                info.moves.push_back(move);
                board.MakeMove(move, true);
            }
        }
    }
    if (!scored || info.moves.empty()) return std::nullopt;
    return info;
}

}  // namespace

OutsideEngine::OutsideEngine(const std::string& enginePath, std::chrono::milliseconds answer)
    : path(enginePath), answerTime(answer), process({enginePath}), name(enginePath) {
    Handshake();
}

void OutsideEngine::Handshake() {
    const auto deadline = Clock::now() + answerTime;
    if (!process.Send("uci")) throw std::runtime_error(path + " does not answer as a chess engine: it has stopped");
    while (auto line = process.ReadLine(deadline)) {
        if (line->rfind("id name ", 0) == 0) name = line->substr(8);
        if (line->rfind("option name MultiPV ", 0) == 0) offersMultiPV = true;
        if (*line == "uciok") return;
    }
    throw std::runtime_error(path + " does not answer as a chess engine (no \"uciok\" after \"uci\" within " +
                             std::to_string(answerTime.count()) + " ms)");
}

void OutsideEngine::Expect(const std::string& answer, Clock::time_point deadline, const std::string& after) {
    if (!process.WaitFor(answer, deadline)) {
        throw std::runtime_error(name + " stopped answering (no \"" + answer + "\" after \"" + after + "\")");
    }
}

PositionAnalysis OutsideEngine::Analyse(const Board& start, std::span<const Move> moves, int lines,
                                        std::int64_t nodes) {
    Board position = start;
    std::string command = "position fen " + FenUtility::CurrentFen(start);
    if (!moves.empty()) command += " moves";
    for (const Move move : moves) {
        command += ' ';
        command += LongAlgebraicNotation::FromMove(move);
        position.MakeMove(move, false);
    }

    PositionAnalysis analysis;
    MoveGenerator generator;
    if (generator.GenerateMoves(position).empty()) {
        analysis.score = generator.InCheck() ? Score::MatedIn(0) : 0;
        return analysis;
    }

    const int wanted = offersMultiPV ? std::max(1, lines) : 1;
    if (wanted != linesAsked) {
        process.Send("setoption name MultiPV value " + std::to_string(wanted));
        linesAsked = wanted;
    }
    // Each position on its own, as our engine does: nothing learnt from the last one.
    process.Send("ucinewgame");
    process.Send(command);
    process.Send("isready");
    Expect("readyok", Clock::now() + answerTime, "isready");
    process.Send("go nodes " + std::to_string(nodes));

    // A search of so many nodes ends by itself; one that does not is stopped after a minute
    // (or when the review is stopped), and must then still give its move.
    std::map<int, InfoLine> found;
    auto stopAt = Clock::now() + std::chrono::minutes(1);
    bool stopSent = false;
    for (;;) {
        if (!stopSent && (stopRequested.load(std::memory_order_relaxed) || Clock::now() >= stopAt)) {
            process.Send("stop");
            stopSent = true;
            stopAt = Clock::now() + answerTime;
        }
        const std::optional<std::string> line =
            process.ReadLine(std::min(stopAt, Clock::now() + std::chrono::milliseconds(100)));
        if (!line) {
            if (!process.Alive()) throw std::runtime_error(name + " has stopped");
            if (stopSent && Clock::now() >= stopAt) throw std::runtime_error(name + " does not end its search");
            continue;
        }
        if (line->rfind("bestmove", 0) == 0) break;
        if (line->rfind("info ", 0) != 0) continue;
        if (std::optional<InfoLine> info = ReadInfo(*line, position)) {
            if (info->lineNumber >= 1 && info->lineNumber <= wanted) found[info->lineNumber] = std::move(*info);
        }
    }
    stopRequested.store(false, std::memory_order_relaxed);
    if (found.empty()) throw std::runtime_error(name + " gave no line for " + FenUtility::CurrentFen(position));

    for (const auto& [number, info] : found) {
        analysis.lines.push_back({info.moves[0], info.score, info.moves});
        analysis.nodes = std::max(analysis.nodes, info.nodes);
    }
    analysis.score = analysis.lines[0].score;
    analysis.depth = found.begin()->second.depth;
    return analysis;
}
