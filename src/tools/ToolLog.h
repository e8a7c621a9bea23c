// The developer log for the command-line match tools: errors to standard error, the rest
// (the search's statistics, the board's notes) dropped, so the tools' own lines stand out.
#pragma once

#include "core/DevLog.h"

#include <cstdio>
#include <string>

namespace Chess::Testing::ToolLog {

inline void ShowErrorsOnly() {
    DevLog::SetSink([](DevLog::Kind kind, const std::string& line) {
        if (kind == DevLog::Kind::Error) {
            std::fprintf(stderr, "error: %s\n", line.c_str());
        }
    });
}

}  // namespace Chess::Testing::ToolLog
