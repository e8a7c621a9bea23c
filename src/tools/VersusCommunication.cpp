// Match files: written whole in place (peers watch for rewrites of the same file), read
// whole, and read once more when found empty because a writer had only just opened it.
#include "tools/VersusCommunication.h"

#include "core/DevLog.h"
#include "core/TextUtility.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace Chess::Testing {

namespace {

// Exchanges match state as JSON records in files of one shared folder. The watcher's callback,
// OnChanged, only queues a file name and raises a flag; Update later takes the queue and Handle
// reads each file and notifies the subscribers. The mutex guards the queue, so the callback may
// run on a different thread from Update. Writers truncate files in place, so a reader can meet an
// empty one, which Handle treats as a write still under way.
std::string ReadWhole(const std::string& path) {
    std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) {
        throw std::runtime_error("cannot open " + path);
    }
    return std::move(*text);
}

// True for a zero-length text too, since all_of holds on an empty range.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A file found empty twice is being rewritten: its writer has opened it and not yet written.
struct FileBeingWritten : std::runtime_error {
    explicit FileBeingWritten(const std::string& path) : std::runtime_error(path + " is empty") {}
};

// The second read follows at once, without a pause. A text still blank throws its own type, which
// Handle can tell from real errors; other callers can catch it as a runtime_error.
std::string ReadRecordText(const std::string& path) {
    std::string text = ReadWhole(path);
    if (IsBlankText(text)) {
        text = ReadWhole(path);
    }
    if (IsBlankText(text)) {
        throw FileBeingWritten(path);
    }
    return text;
}

void WriteWhole(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the one check below covers a failed open, write or flush.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

VersusCommunication::VersusCommunication(const std::string& workingFolder, FileWatcher::Mode watcherMode)
    : communicationPath((fs::path(workingFolder) / folderName).string()) {
    // Comes first so that the watcher is given a folder that exists; one already there is
    // accepted.
    fs::create_directories(communicationPath);
    communicationWatcher = std::make_unique<FileWatcher>(
        communicationPath, [this](const std::string& fileName) { OnChanged(fileName); }, watcherMode);
}

void VersusCommunication::OnChanged(const std::string& fileName) {
    std::lock_guard lock(communicationMutex);
    // Several reports of one file before the next Update lead to a single read, at the place of
    // the first report.
    if (std::find(communicationArgs.begin(), communicationArgs.end(), fileName) == communicationArgs.end()) {
        communicationArgs.push_back(fileName);
    }
    communicationAlert.store(true, std::memory_order_release);
}

void VersusCommunication::Update() {
    // The flag is cleared before the list is taken. A report arriving in between sets it again,
    // which at worst costs one pass over an empty list; clearing it afterwards could strand a
    // name.
    if (!communicationAlert.exchange(false, std::memory_order_acquire)) {
        return;
    }
    std::vector<std::string> changed;
    {
        // The lock covers only the swap, so new reports need not wait while files are read and
        // subscribers run.
        std::lock_guard lock(communicationMutex);
        changed.swap(communicationArgs);
    }
    for (const std::string& fileName : changed) {
        Handle(fileName);
    }
}

void VersusCommunication::Handle(const std::string& fileName) {
    const fs::path name(fileName);
    // Failures are caught for each file, so one bad file does not keep the rest of the queue from
    // being handled.
    try {
        if (name.stem() == managerFileName) {
            onManagerUpdated.Invoke(ReadManagerFile());
        }
        if (name.extension() == playerFileExtention) {
            onPlayerUpdated.Invoke(GetPlayerInfo((fs::path(communicationPath) / name).string()));
        }
    } catch (const FileBeingWritten&) {
        // the writer's close is reported next, and the file is read then
    } catch (const std::exception& error) {
        // A player file removed since its change was reported is a player that left.
        if (name.extension() == playerFileExtention && !fs::exists(fs::path(communicationPath) / name)) return;
        DevLog::LogError("Could not read " + fileName + ": " + error.what());
    }
}

void VersusCommunication::WriteManagerFile(const VersusInfo& info) { WriteWhole(ManagerFilePath(), info.ToJson()); }

VersusInfo VersusCommunication::ReadManagerFile() const {
    return VersusInfo::FromJson(ReadRecordText(ManagerFilePath()));
}

// This also empties a manager file that already exists; reading it then throws until
// WriteManagerFile fills it.
void VersusCommunication::CreateManagerFile() { WriteWhole(ManagerFilePath(), ""); }

bool VersusCommunication::ManagerFileExists() const { return fs::exists(ManagerFilePath()); }

std::vector<std::string> VersusCommunication::GetPlayerFiles() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(communicationPath)) {
        if (entry.path().extension() == playerFileExtention) {
            paths.push_back(entry.path().string());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

PlayerInfo VersusCommunication::GetPlayerInfo(const std::string& path) const {
    return PlayerInfo::FromJson(ReadRecordText(path));
}

void VersusCommunication::WritePlayerInfo(const PlayerInfo& playerInfo) {
    WriteWhole(PlayerFilePath(playerInfo), playerInfo.ToJson());
}

std::string VersusCommunication::ManagerFilePath() const {
    return (fs::path(communicationPath) / (std::string(managerFileName) + managerExtension)).string();
}

std::string VersusCommunication::PlayerFilePath(const PlayerInfo& playerInfo) const {
    // Checked before the name becomes part of a path. Name "alpha" with id 42 gives
    // "Player_alpha_42.player", so players sharing a name stay apart by id.
    if (!IsValidPlayerName(playerInfo.playerName)) {
        throw std::invalid_argument("player name \"" + playerInfo.playerName +
                                    "\" is refused: use letters, digits, \"-\" and \"_\" only");
    }
    const std::string fileName =
        "Player_" + playerInfo.playerName + "_" + std::to_string(playerInfo.id) + playerFileExtention;
    return (fs::path(communicationPath) / fileName).string();
}

bool VersusCommunication::IsValidPlayerName(const std::string& name) {
    // The empty test is needed because all_of accepts an empty name. The 0x80 limit keeps out
    // letters that a locale might add, and unsigned char keeps isalnum within its valid range.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '_';
    });
}

}  // namespace Chess::Testing
