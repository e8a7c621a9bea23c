// The Universal Chess Interface over text lines: positions and options from a GUI or a match
// runner, searches by the engine service with the go parameters as its limits, and progress
// and best moves written back. Commands keep coming (isready, stop, ponderhit) while it
// thinks.
#pragma once

#include "core/Board.h"
#include "engine/AISettings.h"
#include "engine/Book.h"
#include "engine/DifficultyLevels.h"
#include "engine/EngineService.h"
#include "engine/SearchLimits.h"

#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class UciEngine {
public:
    explicit UciEngine(std::ostream& out);
    // Stops a running search and waits for it.
    ~UciEngine();
    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    // One command line; false once the command was quit. A malformed command changes nothing
    // and is answered with an "info string error: ..." line (a malformed go, with a bestmove
    // too).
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
    int hashMegabytes = 1;  // before the engine, which is made with a table of this size
    EngineService engine;
    bool ownBook = false;
    int multiPV = 1;  // best moves reported a search (read by go, set while idle)
    std::string bookFile;
    // The outside engine's verdicts on the book's moves (empty: every book move is played).
    std::string bookCheckFile;
    Book book;

    // The game's levels, offered as Skill Level 1 to N and, by their ratings, as UCI_Elo.
    std::vector<DifficultyLevels::Level> levels;
    AISettingsValues ownSettings;  // what the search plays with at Skill Level 0
    int skillLevel = 0;
    int threadsOption = 0;  // the GUI's Threads; 0: the settings' own (Grandmaster: every core)
    bool limitStrength = false;
    int elo = 0;

    bool Dispatch(const std::string& line);
    // The book the engine plays from: the book file's popular moves checked to lose at most
    // the current settings' bookMaxLoss, or every move without a check file. Throws when a
    // file does not read.
    Book LoadOwnBook(const std::string& path, const std::string& checkPath) const;
    void Send(const std::string& line);
    void SendError(const std::string& what);

    void Uci();
    void NewGame();
    void SetOption(const Tokens& tokens);
    // Skill Level, UCI_LimitStrength or UCI_Elo; false when it is none of them.
    bool SetStrengthOption(const std::string& name, const std::string& value);
    // The settings of the level the strength options choose, or the engine's own.
    void ApplyStrength();
    void Position(const Tokens& tokens);
    void Go(const Tokens& tokens);
    void Bench(const Tokens& tokens);

    // The go parameters as limits; an error message instead when one cannot be read.
    std::optional<std::string> ReadLimits(const Tokens& tokens, SearchLimits& limits);
    void SendInfo(const EngineService::Report& report);
    // lineNumber 0: no multipv field.
    void SendInfoLine(const EngineService::Report& report, int score, const std::vector<Move>& line, int lineNumber);
    void SendBestMove(const EngineService::Report& report);
};
