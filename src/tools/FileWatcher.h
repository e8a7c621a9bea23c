// Watches one folder for files that are created or rewritten and reports their names on a
// background thread: through inotify on Linux, by polling the folder elsewhere (or when
// inotify cannot be had).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class FileWatcher {
public:
    enum class Mode { Automatic, Polling };
    using Handler = std::function<void(const std::string& fileName)>;

    // Starts watching at once; `onChanged` runs on the watcher's thread with the name of a
    // file (no folder) that was written and closed, or moved into the folder.
    FileWatcher(std::string folder, Handler onChanged, Mode mode = Mode::Automatic);
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    bool UsesPolling() const { return inotifyDescriptor < 0; }

private:
    struct Stamp {
        std::int64_t modified = 0;
        std::uintmax_t size = 0;
        std::size_t contentHash = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    std::string folder;
    Handler onChanged;
    int inotifyDescriptor = -1;
    int wakeDescriptors[2] = {-1, -1};

    std::map<std::string, Stamp> stamps;
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopRequested = false;
    std::thread thread;

    bool StartInotify();
    void RunInotify();
    void RunPolling();
    // Records the folder's files; reports those that are new or changed when `report` is set.
    void Scan(bool report);
};
