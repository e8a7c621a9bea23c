// The folder watcher's two engines. inotify reports a file once its writer closes it, so a
// reader rarely sees half a file; polling compares modification times and sizes.
#include "tools/FileWatcher.h"

#include "core/TextUtility.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>

#if defined(__linux__)
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

// Runs one background thread that reports changed file names, using one of two loops chosen in the
// constructor. The inotify loop sleeps in poll on the folder's events and a pipe; the polling loop
// waits on a condition variable and compares each file's stamp with the recorded one. The
// destructor wakes the running loop, joins the thread and then closes the descriptors. The stamps
// need no lock: the constructor fills them before the thread starts, and afterwards only that
// thread touches them.
constexpr auto pollInterval = std::chrono::milliseconds(50);

// Two writes within one tick of a coarse file clock can leave time and size unchanged, so
// the content counts too.
std::size_t ContentHash(const std::filesystem::path& path) {
    // An unreadable file counts as empty.
    return std::hash<std::string>{}(TextUtility::ReadFile(path.string()).value_or(std::string()));
}

}  // namespace

FileWatcher::FileWatcher(std::string folder, Handler onChanged, Mode mode)
    : folder(std::move(folder)), onChanged(std::move(onChanged)) {
    if (mode == Mode::Automatic && StartInotify()) {
        thread = std::thread([this] { RunInotify(); });
    } else {
        // Records the files already present without reporting them; otherwise the thread's first
        // pass would announce each one as new.
        Scan(false);
        thread = std::thread([this] { RunPolling(); });
    }
}

FileWatcher::~FileWatcher() {
    {
        // Setting the flag under the mutex keeps the notification from falling between the loop's
        // check of the flag and its wait.
        std::lock_guard lock(stopMutex);
        stopRequested = true;
    }
    stopSignal.notify_all();
#if defined(__linux__)
    if (wakeDescriptors[1] >= 0) {
        const char wake = 1;
        // The inotify loop polls without a timeout and does not watch the condition variable, so
        // this byte is what wakes it.
        [[maybe_unused]] const auto written = write(wakeDescriptors[1], &wake, 1);
    }
#endif
    // The join comes before the closing, or the thread could still be using a descriptor that is
    // already closed.
    thread.join();
#if defined(__linux__)
    for (int descriptor : {inotifyDescriptor, wakeDescriptors[0], wakeDescriptors[1]}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
#endif
}

bool FileWatcher::StartInotify() {
#if defined(__linux__)
    inotifyDescriptor = inotify_init1(IN_CLOEXEC);
    if (inotifyDescriptor < 0) {
        return false;
    }
    if (inotify_add_watch(inotifyDescriptor, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0 ||
        pipe(wakeDescriptors) != 0) {
        close(inotifyDescriptor);
        // With -1 back in place UsesPolling returns true and the destructor does not close the
        // descriptor again.
        inotifyDescriptor = -1;
        return false;
    }
    return true;
#else
    return false;
#endif
}

void FileWatcher::RunInotify() {
#if defined(__linux__)
    alignas(inotify_event) char buffer[16 * 1024];
    pollfd descriptors[2] = {{inotifyDescriptor, POLLIN, 0}, {wakeDescriptors[0], POLLIN, 0}};
    while (true) {
        if (poll(descriptors, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (descriptors[1].revents != 0) {
            return;
        }
        const ssize_t length = read(inotifyDescriptor, buffer, sizeof buffer);
        // A failed read gives -1, which skips the loop.
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0) {
                onChanged(event->name);
            }
            // Events vary in size: len counts the name with its padding, and is 0 when there is no
            // name.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
#endif
}

void FileWatcher::RunPolling() {
    std::unique_lock lock(stopMutex);
    while (!stopSignal.wait_for(lock, pollInterval, [this] { return stopRequested; })) {
        // Unlocked during the scan, so the destructor can set the flag while a handler runs.
        lock.unlock();
        Scan(true);
        lock.lock();
    }
}

void FileWatcher::Scan(bool report) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) {
            continue;
        }
        const Stamp stamp{entry.last_write_time(entryError).time_since_epoch().count(), entry.file_size(entryError),
                          ContentHash(entry.path())};
        if (entryError) {
            continue;  // removed while we looked
        }
        const std::string name = entry.path().filename().string();
        auto [slot, added] = stamps.try_emplace(name, stamp);
        if (added || !(slot->second == stamp)) {
            slot->second = stamp;
            if (report) {
                onChanged(name);
            }
        }
    }
}
