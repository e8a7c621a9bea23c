// A multicast callback that subscribers add and remove by the token they got when adding.
// Safe to use from any thread: once Remove has returned, the handler is not running and will
// not be called again, so a subscriber may be destroyed right after unsubscribing.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

template <typename... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    Token Add(Handler handler) {
        std::lock_guard lock(mutex);
        const Token token = ++lastToken;
        handlers.emplace_back(token, std::move(handler));
        return token;
    }

    void Remove(Token token) {
        std::lock_guard lock(mutex);
        std::erase_if(handlers, [token](const auto& entry) { return entry.first == token; });
    }

    bool HasHandlers() const {
        std::lock_guard lock(mutex);
        return !handlers.empty();
    }

    // Handlers run on the calling thread, in the order they were added. A handler may add or
    // remove handlers of this notification; one removed during the call is skipped.
    void Invoke(Args... args) const {
        std::lock_guard lock(mutex);
        const auto snapshot = handlers;
        for (const auto& [token, handler] : snapshot) {
            if (IsSubscribed(token)) handler(args...);
        }
    }

private:
    // Recursive so that a handler can touch the notification it is being called from, while
    // another thread's Remove still waits for a running call to finish.
    mutable std::recursive_mutex mutex;
    std::vector<std::pair<Token, Handler>> handlers;
    Token lastToken = 0;

    bool IsSubscribed(Token token) const {
        for (const auto& entry : handlers) {
            if (entry.first == token) return true;
        }
        return false;
    }
};
