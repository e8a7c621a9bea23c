// The archive's games for its screen, read lazily: the names come at once (newest first),
// a game's file is read the first time its row is asked for, and the rest a few at a time
// (ReadAhead) for what needs every game (a filter, the statistics). A file that does not read
// is moved aside as ".bad" and its row says why.
#pragma once

#include "game/archive/ArchiveFilter.h"
#include "game/archive/ArchivedGame.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class OpeningNames;

class ArchiveShelf {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<const ArchivedGame> game;  // none until read, or when it did not read
        std::string problem;                       // why it did not read, and where it went
        bool read = false;
    };

    // The archive folder's games, none read yet. `names` (the openings the book knows) may be
    // null; it must outlive the shelf.
    explicit ArchiveShelf(const OpeningNames* names = nullptr);

    std::size_t Count() const { return entries_.size(); }
    // Game `index` (0: the newest), read now if it was not yet.
    const Entry& At(std::size_t index);
    // Reads up to `most` games not read yet, newest first; returns how many it read.
    std::size_t ReadAhead(std::size_t most);
    std::size_t ReadCount() const { return readCount_; }
    bool AllRead() const { return readCount_ == entries_.size(); }
    // The indices of the games read so far that the filter takes, newest first.
    std::vector<std::size_t> Taken(ArchiveFilter filter) const;
    // Every game read so far.
    std::vector<std::shared_ptr<const ArchivedGame>> ReadGames() const;
    // Deletes game `index`'s file and its entry. Throws std::runtime_error when it cannot
    // (the entry stays).
    void Remove(std::size_t index);

private:
    const OpeningNames* names_;
    std::vector<Entry> entries_;
    std::size_t readCount_ = 0;
    std::size_t nextUnread_ = 0;

    void ReadEntry(Entry& entry);
};
