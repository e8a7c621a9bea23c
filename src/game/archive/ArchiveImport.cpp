// Each game is checked whole (its start position and every move) before it is written.
#include "game/archive/ArchiveImport.h"

#include "game/keeping/GameArchive.h"
#include "notation/PGNGameMoves.h"
#include "notation/PGNGameWriter.h"
#include "platform/storage/KeptFile.h"

#include <exception>
#include <stdexcept>

namespace {

// The largest PGN file opened for an import: a collection of some tens of thousands of games.
constexpr std::uintmax_t kLargestImport = 64u << 20;

// Names the players for a failure line. With both tags missing it adds nothing; with one missing a
// question mark stands in, as in " (Smith – ?)".
std::string Who(const PGNGame& game) {
    const std::string white = game.TagValue("White"), black = game.TagValue("Black");
    if (white.empty() && black.empty()) return "";
    std::string who = " (";
    who.append(white.empty() ? "?" : white).append(" \u2013 ").append(black.empty() ? "?" : black).append(")");
    return who;
}

}  // namespace

ArchiveImport::ArchiveImport(std::string text, GameRecord::Clock::time_point now)
    : text_(std::make_shared<const std::string>(std::move(text))), now_(now) {
    // The reader gets the string behind the shared pointer, whose address stays the same when the
    // import object is moved, as ArchiveScreen::Import does.
    reader_ = std::make_unique<PGNCollectionReader>(*text_);
    const std::size_t kept = GameArchive::Names().size();
    // These are unsigned numbers: a full archive has to be caught before the subtraction, which
    // would otherwise wrap to a huge room.
    room_ = kept >= GameArchive::mostKept ? 0 : GameArchive::mostKept - kept;
}

ArchiveImport ArchiveImport::OfFile(const std::string& path, GameRecord::Clock::time_point now) {
    std::string problem;
    try {
        if (std::optional<std::string> text = platform::KeptFile::Read(path, kLargestImport)) {
            return ArchiveImport(std::move(*text), now);
        }
        problem = "There is no file " + path + ".";
    } catch (const std::exception& error) {
        problem = error.what();
    }
    ArchiveImport nothing("", now);
    // Finished before it starts: Step then returns false at once, and the empty text does not add
    // a second failure about holding no game.
    nothing.done_ = true;
    nothing.report_.failures.push_back(problem);
    return nothing;
}

bool ArchiveImport::Step(std::size_t most) {
    PGNGame game;
    // Games that fail or find no room count towards `most` too, which bounds the work of one call.
    for (std::size_t n = 0; !done_ && n < most; n++) {
        if (!reader_->Next(game)) {
            done_ = true;
            if (number_ == 0) report_.failures.push_back("There is no game in the text.");
            break;
        }
        number_++;
        std::string pgn;
        // Nothing is written until the game has been read and turned back into PGN, so an error
        // here costs this one game and the loop goes on.
        try {
            const PGNGameMoves read = PGNGameMoves::Read(game);
            pgn = PGNGameWriter::WriteKept(game.tags, read.start, read.moves, {}, game.Result());
        } catch (const std::exception& error) {
            report_.failures.push_back("Game " + std::to_string(number_) + Who(game) + ": " + error.what());
            continue;
        }
        // Checked after the reading, so leftOut counts only games that read, and the rest of the
        // text is still searched for failures.
        if (room_ == 0) {
            report_.leftOut++;
            continue;
        }
        try {
            GameArchive::AddText(pgn, now_, &nameFrom_);
        } catch (const std::runtime_error& error) {
            report_.failures.push_back(std::string("The import stopped: ") + error.what());
            done_ = true;
            break;
        }
        room_--;
        report_.added++;
    }
    return !done_;
}

ArchiveImport::Report ArchiveImport::Run() {
    // A text of exactly 1000 games takes two calls: the first stops at `most` and returns true,
    // the second meets the end.
    while (Step(1000)) {
    }
    return report_;
}

std::string ArchiveImport::Report::Summary(std::size_t failuresShown) const {
    std::string text = "Imported ";
    text.append(std::to_string(added)).append(added == 1 ? " game." : " games.");
    if (leftOut > 0) {
        text.append(" ")
            .append(std::to_string(leftOut))
            .append(" more did not fit: the archive keeps the most recent ");
        text.append(std::to_string(GameArchive::mostKept)).append(" games.");
    }
    if (failures.empty()) return text;
    text.append("\n").append(std::to_string(failures.size()));
    text.append(failures.size() == 1 ? " was not imported:" : " were not imported:");
    // With nine failures and six to show, six lines follow and then "… and 3 more."
    for (std::size_t i = 0; i < failures.size() && i < failuresShown; i++) text.append("\n").append(failures[i]);
    if (failures.size() > failuresShown) {
        text.append("\n\u2026 and ").append(std::to_string(failures.size() - failuresShown)).append(" more.");
    }
    return text;
}
