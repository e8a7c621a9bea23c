// An outside engine for the review on the desktop: a program the player names that speaks the
// Universal Chess Interface, started without a shell, checked by the protocol's handshake,
// and given each position with the game's moves and a node budget.
#pragma once

#include "review/PositionAnalyser.h"
#include "uci/UciProcess.h"

#include <atomic>
#include <chrono>
#include <string>

class OutsideEngine : public PositionAnalyser {
public:
    // Starts the program (a name without a slash is looked up on PATH; the path is the one
    // argument it gets, never read by a shell) and waits up to `answerTime` for the handshake
    // ("uci", answered "uciok"). Throws std::runtime_error saying what went wrong: it cannot
    // be started, or it does not answer as an engine.
    explicit OutsideEngine(const std::string& path,
                           std::chrono::milliseconds answerTime = std::chrono::milliseconds(5000));

    // The name the engine gave itself ("id name …"), else its path.
    const std::string& Name() const { return name; }

    // Throws std::runtime_error when the engine stops answering or its search does not end.
    PositionAnalysis Analyse(const Board& start, std::span<const Move> moves, int lines, std::int64_t nodes) override;
    void Stop() override { stopRequested.store(true, std::memory_order_relaxed); }

private:
    std::string path;
    std::chrono::milliseconds answerTime;
    UciProcess process;
    std::string name;
    bool offersMultiPV = false;
    int linesAsked = 1;
    std::atomic<bool> stopRequested{false};

    void Handshake();
    void Expect(const std::string& answer, UciProcess::Clock::time_point deadline, const std::string& after);
};
