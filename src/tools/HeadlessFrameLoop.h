// A frame loop without a window for the command-line tools: one call per frame at a fixed
// rate, until the frame says stop or the process is asked to end (Ctrl-C, SIGTERM).
#pragma once

#include <functional>

namespace Chess::Testing {

class HeadlessFrameLoop {
public:
    explicit HeadlessFrameLoop(int framesPerSecond = 60);

    // Calls `frame` once per frame while it returns true. Returns false when a signal ended
    // the loop.
    bool Run(const std::function<bool()>& frame) const;

private:
    int framesPerSecond;
};

}  // namespace Chess::Testing
