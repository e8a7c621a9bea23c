// A record shared between threads and replaced whole: a writer publishes a finished copy, and
// readers get the latest complete one, never a half-written field.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

template <typename T>
class PublishedRecord {
public:
    explicit PublishedRecord(std::shared_ptr<const T> initial = nullptr) : record(std::move(initial)) {}
    PublishedRecord(const PublishedRecord&) = delete;
    PublishedRecord& operator=(const PublishedRecord&) = delete;

    std::shared_ptr<const T> Load() const {
        std::lock_guard lock(mutex);
        return record;
    }

    void Store(std::shared_ptr<const T> next) {
        std::lock_guard lock(mutex);
        record.swap(next);
        // The old record (in `next`) is released after the lock, outside the critical section.
    }

private:
    mutable std::mutex mutex;
    std::shared_ptr<const T> record;
};
