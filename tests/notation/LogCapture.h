// Collects the developer log's lines for the life of a test, then puts the old sink back.
#pragma once

#include "core/DevLog.h"
#include "core/Zobrist.h"

#include <string>
#include <vector>

class LogCapture {
public:
    // The Zobrist numbers are loaded first, so the one-time line of a fresh data folder never
    // lands in a test's capture.
    LogCapture()
        : loaded((Zobrist::Get(), true)),
          previous(DevLog::SetSink([this](DevLog::Kind kind, const std::string& line) {
              (kind == DevLog::Kind::Error ? errors : lines).push_back(line);
          })) {}
    ~LogCapture() { DevLog::SetSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    bool loaded;
    DevLog::Sink previous;
};
