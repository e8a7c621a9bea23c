// The archive's folder: names by start time, atomic files, the oldest dropped past the limit.
#include "game/keeping/GameArchive.h"

#include "game/keeping/ArchivePgn.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeptFile.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

// Stores games as PGN files in one folder and finds them again by file name, with no index beside
// them. Add has AddText write the new file under a free name built by NameFor, and then
// KeepMostRecent deletes what lies past the limit. Names and KeepMostRecent rely on the
// newest-first order that SortKey gives, so the format of a name and its sorting must change
// together. The class holds no state of its own: the folder is listed afresh whenever the names
// are needed.
constexpr const char* kExtension = ".pgn";

bool IsGameFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // An entry whose type cannot be found out counts as no game, since the error form returns
    // false. A file set aside as "x.pgn.bad" has the extension ".bad" and so drops out as well.
    return entry.is_regular_file(error) && entry.path().extension() == kExtension;
}

// A name's place in time: its start stamp and the number that tells games of one second apart
// (1 for the first, which has none).
std::pair<std::string, long> SortKey(const std::string& name) {
    // The name must end in kExtension, which IsGameFile has made sure of for the names from
    // NamesIn; the subtraction would wrap on a shorter one.
    const std::string stem = name.substr(0, name.size() - std::char_traits<char>::length(kExtension));
    const std::size_t dash = stem.rfind('-');
    constexpr std::size_t kStampLength = 19;  // "2024-12-24_15-30-12"
    // The last dash of a plain stamp is at 16, so a dash at 19 marks an added number:
    // "2024-12-24_15-30-12-10" gives 10, which compares as a number and so comes after 9.
    if (stem.size() > kStampLength && dash == kStampLength) {
        const std::string number = stem.substr(dash + 1);
        // Eight digits at most, so std::stol cannot overflow; other endings fall through to the
        // whole stem with the number 1.
        if (!number.empty() && number.size() < 9 &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return {stem.substr(0, dash), std::stol(number)};
        }
    }
    return {stem, 1};
}

}  // namespace

std::filesystem::path GameArchive::Folder() {
    const std::filesystem::path folder = platform::DataFolder::Path() / folderName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the archive folder " + folder.string() + ": " + error.message());
    return folder;
}

std::string GameArchive::NameFor(GameRecord::Clock::time_point when) {
    const std::time_t seconds = GameRecord::Clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &parts);
    return std::string(text) + kExtension;
}

GameArchive::Added GameArchive::Add(const GameRecord& record, const std::vector<PGNGame::Tag>& moreTags) {
    // Written before anything is dropped, so a failed write costs no older game.
    const std::filesystem::path file = AddText(ArchivePgn::Write(record, moreTags), record.started);
    return {file, KeepMostRecent()};
}

std::filesystem::path GameArchive::AddText(const std::string& pgn, GameRecord::Clock::time_point named,
                                           int* numberFrom) {
    const std::filesystem::path folder = Folder();
    const std::string name = NameFor(named);
    const std::string stem = name.substr(0, name.size() - std::char_traits<char>::length(kExtension));
    // A start below 1 counts as 1, the name without a suffix. If the plain name and "-2" are
    // taken, the search stops at 3 and hands back 4 for the next call.
    int n = numberFrom ? std::max(1, *numberFrom) : 1;
    const auto named_n = [&](int number) {
        return folder / (number == 1 ? name : stem + "-" + std::to_string(number) + kExtension);
    };
    std::filesystem::path file = named_n(n);
    while (std::filesystem::exists(file)) file = named_n(++n);
    platform::KeptFile::Write(file, pgn);
    if (numberFrom) *numberFrom = n + 1;
    return file;
}

std::vector<std::string> GameArchive::Names() { return NamesIn(Folder()); }

std::vector<std::string> GameArchive::NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list here instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsGameFile(entry)) names.push_back(entry.path().filename().string());
    }
    // Newest first: "…_10-00-00-2.pgn" came after "…_10-00-00.pgn".
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return SortKey(a) > SortKey(b); });
    return names;
}

std::string GameArchive::Read(const std::string& name) {
    const std::optional<std::string> text = platform::KeptFile::Read(Folder() / name, largestFileBytes);
    if (!text) throw std::runtime_error("the archive has no game " + name);
    return *text;
}

void GameArchive::Remove(const std::string& name) {
    std::error_code error;
    // remove returns false without an error when the file is absent, which is why the message has
    // two endings.
    if (!std::filesystem::remove(Folder() / name, error) || error) {
        throw std::runtime_error("cannot remove " + name + " from the archive" +
                                 (error ? ": " + error.message() : ": it is not there"));
    }
}

std::string GameArchive::MoveAside(const std::string& name) {
    return platform::KeptFile::MoveAside(Folder() / name).filename().string();
}

std::size_t GameArchive::KeepMostRecent() {
    const std::vector<std::string> names = Names();
    std::size_t dropped = 0;
    // Names come newest first, so with 5002 of them the two at 5000 and 5001 go. A file that
    // cannot be removed is passed over and not counted.
    for (std::size_t i = mostKept; i < names.size(); i++) {
        std::error_code error;
        if (std::filesystem::remove(Folder() / names[i], error)) dropped++;
    }
    return dropped;
}
