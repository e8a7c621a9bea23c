// The match folder "Communication": the manager's file, one file per player, and a watcher
// whose reports are handled on the main thread, once per frame.
#pragma once

#include "engine/Notification.h"
#include "tools/FileWatcher.h"
#include "tools/PlayerInfo.h"
#include "tools/VersusInfo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Chess::Testing {

class VersusCommunication {
public:
    static constexpr const char* folderName = "Communication";
    static constexpr const char* playerFileExtention = ".player";
    static constexpr const char* managerFileName = "Manager";
    static constexpr const char* managerExtension = ".json";

    // Raised from Update with the content of a changed file.
    Notification<const PlayerInfo&> onPlayerUpdated;
    Notification<const VersusInfo&> onManagerUpdated;

    // Creates "Communication" inside `workingFolder` if needed and starts watching it.
    explicit VersusCommunication(const std::string& workingFolder = ".",
                                 FileWatcher::Mode watcherMode = FileWatcher::Mode::Automatic);

    // Every frame: reads each file that changed since the last frame, in the order of the
    // changes, and raises its notification. A file that cannot be read (not JSON, a member
    // of the wrong type, half written) is logged as an error; its next change reads it again.
    // A file found empty is being rewritten and waits for that quietly.
    void Update();

    void WriteManagerFile(const VersusInfo& info);
    VersusInfo ReadManagerFile() const;
    void CreateManagerFile();  // an empty file
    bool ManagerFileExists() const;
    std::vector<std::string> GetPlayerFiles() const;  // paths, sorted
    PlayerInfo GetPlayerInfo(const std::string& path) const;
    void WritePlayerInfo(const PlayerInfo& playerInfo);

    std::string CommunicationPath() const { return communicationPath; }
    std::string ManagerFilePath() const;
    // "Player_" + name + "_" + id + ".player" in the folder; throws std::invalid_argument for
    // a name that is not a plain file-name part (see IsValidPlayerName).
    std::string PlayerFilePath(const PlayerInfo& playerInfo) const;

    // Letters, digits, "-" and "_" only, and not empty: a name that can never reach outside
    // the folder.
    static bool IsValidPlayerName(const std::string& name);
    bool UsesPolling() const { return communicationWatcher->UsesPolling(); }

private:
    std::string communicationPath;
    std::atomic<bool> communicationAlert{false};
    std::mutex communicationMutex;
    std::vector<std::string> communicationArgs;         // names of the files changed since the last frame
    std::unique_ptr<FileWatcher> communicationWatcher;  // declared last: stopped first

    void OnChanged(const std::string& fileName);
    void Handle(const std::string& fileName);
};

}  // namespace Chess::Testing
