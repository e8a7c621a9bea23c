// The timer thread of a cancellable delay.
#include "engine/CancellableDelay.h"

#include <utility>

// A flag and a condition variable let the timer thread sleep for the full delay or wake early, and
// the destructor sets that flag before joining.
CancellableDelay::CancellableDelay(std::chrono::milliseconds delay, Callback onEnd) {
    thread = std::thread([this, delay, onEnd = std::move(onEnd)] {
        bool elapsed;
        {
            std::unique_lock lock(mutex);
            elapsed = !wake.wait_for(lock, delay, [this] { return cancelled; });
        }
        // Runs after the lock is released, so a callback that asks IsCancelled does not deadlock.
        onEnd(elapsed);
    });
}

CancellableDelay::~CancellableDelay() {
    Cancel();
    thread.join();
}

void CancellableDelay::Cancel() {
    {
        std::lock_guard lock(mutex);
        cancelled = true;
    }
    wake.notify_all();
}

bool CancellableDelay::IsCancelled() const {
    std::lock_guard lock(mutex);
    return cancelled;
}
