// Small helpers shared by the engine and notation tests: boards from FEN, legal moves by
// their squares, and a capture of the developer log.
#pragma once

#include "core/Board.h"
#include "core/DevLog.h"
#include "core/Zobrist.h"
#include "notation/LongAlgebraicNotation.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

inline Board BoardFromFen(const std::string& fen) {
    Board board;
    board.LoadPosition(fen);
    return board;
}

// The legal move in long algebraic notation ("e2e4", "e7e8q"); throws when there is none.
inline Move FindMove(Board& board, const std::string& squares) {
    const Move move = LongAlgebraicNotation::ToMove(board, squares);
    if (move.IsInvalid()) throw std::invalid_argument("no legal move " + squares);
    return move;
}

// Collects developer log lines while it lives, from any thread; the previous sink comes back
// afterwards.
class LogCapture {
public:
    LogCapture() {
        // The position keys are loaded first, so the one-time line of a fresh data folder
        // never lands in a capture.
        Zobrist::Get();
        previous = DevLog::SetSink([this](DevLog::Kind, const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        });
    }
    ~LogCapture() { DevLog::SetSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    DevLog::Sink previous;
};

}  // namespace testsupport
