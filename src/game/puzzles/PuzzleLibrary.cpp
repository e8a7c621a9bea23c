// The puzzle files: read line by line through the importer's reader, written whole.
#include "game/puzzles/PuzzleLibrary.h"

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeptFile.h"
#include "puzzles/PuzzleCsv.h"

#include <fstream>
#include <stdexcept>
#include <unordered_set>

namespace {

namespace fs = std::filesystem;

// Moves puzzles between the disk and a PuzzleLibrary. The CSV files are read by
// PuzzleImport::Read, whose callback decides by a set of ids which puzzles are kept, and go back
// out through Text and WriteWhole. The player's record takes a separate path as JSON, up to the
// size limit below. Import is static and changes the imported file alone, so a library already in
// memory does not hold the new puzzles until Load runs again.
constexpr std::uintmax_t largestProgress = 4 * 1024 * 1024;

// The folder is made first, since a new player has none yet. A failure to create it throws, so
// callers that must carry on have to catch.
void WriteWhole(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    platform::KeptFile::Write(path, text);
}

// Moves a file that does not read aside, and says so in one line.
void MoveAside(const fs::path& path, const std::string& why) {
    std::string where;
    // A failed move only changes the end of the log line; loading goes on with the file left where
    // it was.
    try {
        where = "; it is kept as " + platform::KeptFile::MoveAside(path).string();
    } catch (const std::runtime_error& error) {
        where = std::string("; it could not be moved aside: ") + error.what();
    }
    platform::LogError(path.string() + " does not read (" + why + ")" + where);
}

// The puzzles of a file, each id once; a file with a line that does not read is moved aside
// (it was written whole by the game, so such a line means the file was damaged) and its
// puzzles are still used.
std::vector<Puzzle> ReadPuzzles(const fs::path& path, std::unordered_set<std::string>& ids, std::size_t most) {
    std::vector<Puzzle> read;
    platform::KeptFile::RemoveLeftOver(path);
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no puzzles and no log line: a player who has imported
    // nothing has no such file.
    if (!in) return read;
    const PuzzleImportCounts counts = PuzzleImport::Read(in, [&](Puzzle&& puzzle) {
        // The limit is tested first, so a puzzle turned away for lack of room does not leave its
        // id in the shared set.
        if (read.size() >= most || !ids.insert(puzzle.id).second) return false;
        read.push_back(std::move(puzzle));
        return true;
    });
    if (counts.unreadable + counts.illegal > 0) {
        // Windows does not let a file opened this way be renamed, so the stream is closed first.
        in.close();
        MoveAside(path, counts.firstProblems.front());
    }
    return read;
}

std::string Text(const std::vector<Puzzle>& puzzles) {
    std::string text = std::string(PuzzleCsv::header) + "\n";
    for (const Puzzle& puzzle : puzzles) text += PuzzleCsv::Line(puzzle) + "\n";
    return text;
}

fs::path ProgressFile() { return PuzzleLibrary::Folder() / "progress.json"; }
fs::path ImportedFile() { return PuzzleLibrary::Folder() / "imported.csv"; }
fs::path MistakesFile() { return PuzzleLibrary::Folder() / "mistakes.csv"; }

// An absent file gives a fresh record without a word. An exception from reading or parsing moves
// the file aside and gives a fresh record too, so the caller gets a usable one.
PuzzleProgress ReadProgress() {
    const fs::path path = ProgressFile();
    platform::KeptFile::RemoveLeftOver(path);
    try {
        const std::optional<std::string> text = platform::KeptFile::Read(path, largestProgress);
        return text ? PuzzleProgress::FromJson(*text) : PuzzleProgress();
    } catch (const std::exception& problem) {
        MoveAside(path, problem.what());
        return {};
    }
}

}  // namespace

std::string PuzzleLibrary::ShippedSet() { return std::string(QUILLMATE_ASSET_DIR) + "/puzzles/puzzles.csv"; }

fs::path PuzzleLibrary::Folder() { return platform::DataFolder::Path() / "puzzles"; }

PuzzleLibrary::PuzzleLibrary(std::vector<Puzzle> puzzles, std::vector<Puzzle> mistakes, PuzzleProgress progress)
    : puzzles(std::move(puzzles)), mistakes(std::move(mistakes)), progress(std::move(progress)) {}

// One set of ids runs through all three reads, so the order decides who wins: a shipped puzzle
// beats an imported one with the same id, and both beat a mistake.
PuzzleLibrary PuzzleLibrary::Load() {
    PuzzleLibrary library;
    std::unordered_set<std::string> ids;
    std::ifstream shipped(ShippedSet(), std::ios::binary);
    if (!shipped) platform::LogError("the puzzle set " + ShippedSet() + " cannot be read");
    const PuzzleImportCounts counts = PuzzleImport::Read(shipped, [&](Puzzle&& puzzle) {
        // The id goes into the set before the puzzle is moved from, as it could not be relied on
        // afterwards.
        if (!ids.insert(puzzle.id).second) return false;
        library.puzzles.push_back(std::move(puzzle));
        return true;
    });
    if (counts.unreadable + counts.illegal > 0) {
        platform::LogError("the puzzle set " + ShippedSet() + ": " + counts.Summary() + ", " +
                           counts.firstProblems.front());
    }
    for (Puzzle& puzzle : ReadPuzzles(ImportedFile(), ids, mostImported)) library.puzzles.push_back(std::move(puzzle));
    library.mistakes = ReadPuzzles(MistakesFile(), ids, mostMistakes);
    library.progress = ReadProgress();
    return library;
}

PuzzleProgress PuzzleLibrary::KeptProgress() { return ReadProgress(); }

void PuzzleLibrary::SaveProgress() const { WriteWhole(ProgressFile(), progress.ToJson()); }

// Ids are checked against the mistakes alone, and against earlier entries of the same batch. Past
// the limit the oldest go: 998 kept and 5 new make 1003, the first 3 are erased, and the result is
// still 5.
std::size_t PuzzleLibrary::AddMistakes(const std::vector<Puzzle>& found) {
    std::unordered_set<std::string> ids;
    for (const Puzzle& puzzle : mistakes) ids.insert(puzzle.id);
    std::size_t added = 0;
    for (const Puzzle& puzzle : found) {
        if (!ids.insert(puzzle.id).second) continue;
        mistakes.push_back(puzzle);
        added++;
    }
    while (mistakes.size() > mostMistakes) mistakes.erase(mistakes.begin());
    if (added > 0) WriteWhole(MistakesFile(), Text(mistakes));
    return added;
}

PuzzleLibrary::ImportResult PuzzleLibrary::Import(const std::string& path,
                                                  const std::function<void(std::size_t)>& progress) {
    std::error_code error;
    // Some systems open a folder as a stream and fail only on reading. With the error code a
    // missing path does not throw here but falls through to the open check.
    if (fs::is_directory(path, error)) throw std::runtime_error("cannot read " + path + ": it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);

    const PuzzleLibrary library = Load();
    std::unordered_set<std::string> ids;
    for (const Puzzle& puzzle : library.puzzles) ids.insert(puzzle.id);
    for (const Puzzle& puzzle : library.mistakes) ids.insert(puzzle.id);
    // The imported puzzles' ids are already in the set above, which would reject them all, so this
    // read gets a set of its own.
    std::unordered_set<std::string> importedIds;
    std::vector<Puzzle> imported = ReadPuzzles(ImportedFile(), importedIds, mostImported);

    ImportResult result;
    result.counts = PuzzleImport::Read(
        in,
        [&](Puzzle&& puzzle) {
            // The id is noted before the limit is checked, so a puzzle repeated in the file counts
            // towards the limit once. With 99990 kept and 25 new ones, 10 are added and 15 are
            // over the limit.
            if (!ids.insert(puzzle.id).second) return false;
            if (imported.size() >= mostImported) {
                result.overLimit++;
                return true;
            }
            imported.push_back(std::move(puzzle));
            return true;
        },
        progress);
    result.kept = imported.size();
    WriteWhole(ImportedFile(), Text(imported));
    return result;
}
