// Collects the developer log's lines for the life of a test, from any thread, then puts the
// previous sink back.
#pragma once

#include "core/DevLog.h"
#include "core/Zobrist.h"

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

class DevLogCapture {
public:
    DevLogCapture() {
        // The position keys are loaded first, so the one-time line of a fresh data folder
        // never lands in a capture.
        Zobrist::Get();
        previous = DevLog::SetSink([this](DevLog::Kind kind, const std::string& line) {
            std::lock_guard lock(mutex);
            (kind == DevLog::Kind::Error ? errors : lines).push_back(line);
        });
    }
    ~DevLogCapture() { DevLog::SetSink(previous); }
    DevLogCapture(const DevLogCapture&) = delete;
    DevLogCapture& operator=(const DevLogCapture&) = delete;

    // Copies, so a test can read them while other threads still write.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }
    std::vector<std::string> Errors() const {
        std::lock_guard lock(mutex);
        return errors;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    DevLog::Sink previous;
};

}  // namespace testing_support
