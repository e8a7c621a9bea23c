// Games brought into the archive from PGN text (pasted, or a file opened), a few at a time so
// a screen can show how far it has got: every game is read by our PGN reader, each that reads
// becomes an archive file of its own (its tags and moves written out again in the standard
// form, named by when it came in, in the text's order), and each that does not is listed with
// the reader's reason. Nothing already in the archive changes: games past the number the
// archive keeps are not brought in, and the report says so.
#pragma once

#include "game/GameRecord.h"
#include "notation/PGNCollectionReader.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class ArchiveImport {
public:
    struct Report {
        int added = 0;
        int leftOut = 0;  // games that read but found no room in the archive
        // One line per game that did not read ("Game 3 (Smith – Jones): " and the reader's
        // reason), or for a text that could not be taken in at all.
        std::vector<std::string> failures;

        // "Imported 998 games." and, when some were not, why: the first few failures a line each.
        std::string Summary(std::size_t failuresShown = 6) const;
    };

    ArchiveImport(std::string text, GameRecord::Clock::time_point now);
    // The text of a file; one that cannot be read is the report's one failure.
    static ArchiveImport OfFile(const std::string& path, GameRecord::Clock::time_point now);

    // Reads up to `most` games and writes those that read; false once the text is used up (or
    // a file could not be written, which stops the import and is its last failure).
    bool Step(std::size_t most);
    // The whole text at once.
    Report Run();

    std::size_t BytesRead() const { return reader_ ? reader_->BytesRead() : 0; }
    std::size_t Size() const { return text_->size(); }
    const Report& report() const { return report_; }

private:
    std::shared_ptr<const std::string> text_;  // the reader reads it in place
    std::unique_ptr<PGNCollectionReader> reader_;
    GameRecord::Clock::time_point now_;
    std::size_t room_ = 0;
    int number_ = 0;    // games met so far
    int nameFrom_ = 1;  // where the search for the next free name of `now_`'s second starts
    bool done_ = false;
    Report report_;
};
