// A private X server for tests that open real windows: started on a free display number and
// stopped when the object goes away. DISPLAY points at it meanwhile.
#pragma once

#include <string>
#include <sys/types.h>

namespace platform::testing {

class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid_ > 0; }
    // Why it did not start, for the skip message.
    const std::string& failure() const { return failure_; }

private:
    pid_t pid_ = -1;
    std::string failure_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace platform::testing
