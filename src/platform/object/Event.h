// Multicast notifications: subscribers add a handler and keep the token to remove it again.
// `Event` is for the main thread; `LockedEvent` may be added to, removed from and raised on any
// thread (handlers then run on the raising thread).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct NoLock {
    void lock() {}
    void unlock() {}
};
}  // namespace detail

template <class Mutex, class... Args>
class BasicEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    BasicEvent() = default;
    // A copy starts with no handlers, so an object copied from a template (Instantiate) never
    // calls into the template's tree or its collaborators. A component whose handlers belong
    // to its own tree adds them to the copy in OnCloned, through the CloneMap; whoever else
    // wants to hear from a copy subscribes to it after Instantiate.
    BasicEvent(const BasicEvent&) {}
    BasicEvent& operator=(const BasicEvent&) = delete;

    // `owner` lets a subscriber drop all its handlers at once with RemoveOwner.
    Token Add(Handler handler, const void* owner = nullptr) {
        std::lock_guard lock(mutex_);
        entries_.push_back({++nextToken_, owner, std::move(handler)});
        return nextToken_;
    }
    bool Remove(Token token) {
        std::lock_guard lock(mutex_);
        return Erase([token](const Entry& e) { return e.token == token; });
    }
    bool RemoveOwner(const void* owner) {
        std::lock_guard lock(mutex_);
        return Erase([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return entries_.empty();
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

    // Handlers run in the order they were added. A handler may add or remove handlers; the
    // change applies from the next Invoke.
    void Invoke(Args... args) const {
        for (const Entry& e : Snapshot()) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        const void* owner;
        Handler handler;
    };

    std::vector<Entry> Snapshot() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    template <class Pred>
    bool Erase(Pred pred) {
        auto end = std::remove_if(entries_.begin(), entries_.end(), pred);
        bool removed = end != entries_.end();
        entries_.erase(end, entries_.end());
        return removed;
    }

    mutable Mutex mutex_;
    std::vector<Entry> entries_;
    Token nextToken_ = 0;
};

template <class... Args>
using Event = BasicEvent<detail::NoLock, Args...>;

template <class... Args>
using LockedEvent = BasicEvent<std::mutex, Args...>;

}  // namespace platform
