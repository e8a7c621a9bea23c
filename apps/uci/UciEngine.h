// The Universal Chess Interface over text lines: positions and options from a GUI or a match
// runner, searches on a background thread with the clock deciding when to stop them, and
// progress and best moves written back. Commands keep coming (isready, stop) while it thinks.
#pragma once

#include "core/Board.h"
#include "core/Stopwatch.h"
#include "engine/AISettings.h"
#include "engine/Book.h"
#include "engine/CancellableDelay.h"
#include "engine/Search.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

class UciEngine {
public:
    explicit UciEngine(std::ostream& out);
    // Stops a running search and waits for it.
    ~UciEngine();
    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    // One command line; false once the command was quit. A malformed command changes nothing
    // and is answered with an "info string error: ..." line.
    bool Handle(const std::string& line);
    // Waits until no search runs (a finished search has written its best move).
    void WaitForSearch();
    // Applies a settings file (as the game's AISettings.json) to the search, before the first
    // command. Throws std::invalid_argument as AISettings::LoadFromFile does.
    void LoadSettings(const std::string& path);

private:
    using Tokens = std::vector<std::string>;

    std::ostream& out;
    std::mutex outMutex;

    Board board;        // the position the GUI set
    Board searchBoard;  // the search's own copy while it thinks
    AISettings settings;
    std::unique_ptr<Search> search;
    int hashMegabytes = 1;
    bool ownBook = false;
    std::string bookFile;
    Book book;

    std::thread searchThread;
    std::unique_ptr<CancellableDelay> stopTimer;
    std::atomic<bool> searching{false};
    std::mutex searchStateMutex;
    bool holdBestMove = false;  // an infinite search answers only after stop
    std::optional<std::string> heldBestMove;
    Stopwatch goStopwatch;  // since the current go

    void Send(const std::string& line);
    void SendError(const std::string& what);

    void Uci();
    void NewGame();
    void SetOption(const Tokens& tokens);
    void Position(const Tokens& tokens);
    void Go(const Tokens& tokens);
    void Stop();
    void Bench(const Tokens& tokens);

    void CreateSearch();
    void SendIterationInfo(int depth);
    void FinishSearch();
    void JoinSearchThread();
    std::optional<Move> BookMove();
};
