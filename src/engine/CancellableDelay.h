// A delay on its own thread that ends early when cancelled, then runs its callback with
// whether the full time elapsed. Destroying it cancels the delay and waits for the callback,
// so no timer thread outlives its owner.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CancellableDelay {
public:
    using Callback = std::function<void(bool elapsed)>;

    CancellableDelay(std::chrono::milliseconds delay, Callback onEnd);
    ~CancellableDelay();
    CancellableDelay(const CancellableDelay&) = delete;
    CancellableDelay& operator=(const CancellableDelay&) = delete;

    // Ends the wait at once; the callback then runs with elapsed = false. Any thread but the
    // delay's own may call it, any number of times.
    void Cancel();
    bool IsCancelled() const;

private:
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
    std::thread thread;
};
