/*
 * Takes the archive's file names at construction and parses a game only when it is needed, either
 * by index through At or in batches through ReadAhead. Both end in ReadEntry, which tries a file
 * once and leaves either a game or a problem text. Taken and ReadGames look at parsed entries
 * alone, so a caller that needs the whole archive repeats ReadAhead until AllRead holds.
 */
#include "game/archive/ArchiveShelf.h"

#include "core/DevLog.h"
#include "game/keeping/GameArchive.h"

#include <exception>
#include <stdexcept>

ArchiveShelf::ArchiveShelf(const OpeningNames* names) : names_(names) {
    for (std::string& name : GameArchive::Names()) entries_.push_back({std::move(name), nullptr, "", false});
}

void ArchiveShelf::ReadEntry(Entry& entry) {
    // Marked and counted before the attempt, so a file that fails counts as read too; otherwise
    // AllRead could not become true.
    entry.read = true;
    readCount_++;
    try {
        entry.game =
            std::make_shared<const ArchivedGame>(ArchivedGame::Read(entry.name, GameArchive::Read(entry.name), names_));
        return;
    } catch (const std::exception& error) {
        entry.problem = error.what();
    }
    // Kept as it was for whoever can mend it, out of the archive's way.
    try {
        entry.problem += "; moved aside as " + GameArchive::MoveAside(entry.name);
    } catch (const std::exception& error) {
        entry.problem += std::string("; it could not be moved aside: ") + error.what();
    }
    DevLog::Log("The archive's " + entry.name + " does not read: " + entry.problem);
}

const ArchiveShelf::Entry& ArchiveShelf::At(std::size_t index) {
    Entry& entry = entries_.at(index);
    if (!entry.read) ReadEntry(entry);
    return entry;
}

std::size_t ArchiveShelf::ReadAhead(std::size_t most) {
    std::size_t done = 0;
    // Entries before nextUnread_ are all read. Those At has read already are passed over without
    // using up the allowance: with 0 and 2 read, a call for 2 reads 1 and 3 and stops at 4.
    for (; nextUnread_ < entries_.size() && done < most; nextUnread_++) {
        if (entries_[nextUnread_].read) continue;
        ReadEntry(entries_[nextUnread_]);
        done++;
    }
    return done;
}

std::vector<std::size_t> ArchiveShelf::Taken(ArchiveFilter filter) const {
    std::vector<std::size_t> taken;
    for (std::size_t i = 0; i < entries_.size(); i++) {
        if (entries_[i].game && ArchiveFilterTakes(filter, *entries_[i].game)) taken.push_back(i);
    }
    return taken;
}

std::vector<std::shared_ptr<const ArchivedGame>> ArchiveShelf::ReadGames() const {
    std::vector<std::shared_ptr<const ArchivedGame>> games;
    for (const Entry& entry : entries_) {
        if (entry.game) games.push_back(entry.game);
    }
    return games;
}

void ArchiveShelf::Remove(std::size_t index) {
    Entry& entry = entries_.at(index);
    // Comes first because it may throw, and the counters and the entry must then be unchanged.
    if (entry.game || !entry.read) GameArchive::Remove(entry.name);  // one moved aside is gone already
    if (entry.read) readCount_--;
    // Erasing shifts later entries down by one, so the cursor follows its entry: at 5, removing 2
    // makes it 4.
    if (nextUnread_ > index) nextUnread_--;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}
