// Small helpers shared by the engine and notation tests: boards from FEN, legal moves by
// their squares, and a capture of the developer log.
#pragma once

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"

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

// The legal move written as start and target square, with the promotion letter for a
// promotion ("e2e4", "e7e8q"). Throws when the position has no such move.
inline Move FindMove(Board& board, const std::string& squares) {
    MoveGenerator generator;
    for (const Move move : generator.GenerateMoves(board)) {
        std::string name = BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                           BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
        switch (move.MoveFlag()) {
            case Move::Flag::PromoteToQueen: name += 'q'; break;
            case Move::Flag::PromoteToKnight: name += 'n'; break;
            case Move::Flag::PromoteToRook: name += 'r'; break;
            case Move::Flag::PromoteToBishop: name += 'b'; break;
            default: break;
        }
        if (name == squares) return move;
    }
    throw std::invalid_argument("no legal move " + squares);
}

// Collects developer log lines while it lives; the previous sink comes back afterwards.
class LogCapture {
public:
    LogCapture() {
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
