// The player's puzzle files in the data folder: an import adds the puzzles of a file in the
// public layout (counting the lines left out and the puzzles already there) and keeps them
// across starts; the player's own puzzles are kept the same way; a file that does not read
// is moved aside, never overwritten.
#include "ScopedDataFolder.h"
#include "game/puzzles/PuzzleLibrary.h"
#include "platform/Log.h"
#include "puzzles/PuzzleCsv.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kGood = "a1,6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,,";

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The test's own puzzles among all the library has (the shipped set's ids are six characters).
std::size_t Imported(const PuzzleLibrary& library) {
    std::size_t count = 0;
    for (const Puzzle& puzzle : library.Puzzles()) count += puzzle.id == "a1" || puzzle.id == "a2" || puzzle.id == "b1";
    return count;
}

TEST(PuzzleLibrary, AnImportIsCountedAndKeptAcrossStarts) {
    testing_support::ScopedDataFolder folder;
    platform::LogCapture log;
    const fs::path file = folder.path / "download.csv";
    Write(file, std::string(PuzzleCsv::header) + "\n" + kGood + "\n" +
                    "a2,6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c4 d4d2,900,80,0,0,,,\n" + "not a puzzle\n" + kGood + "\n");
    const PuzzleLibrary::ImportResult first = PuzzleLibrary::Import(file.string());
    EXPECT_EQ(first.counts.read, 1u);
    EXPECT_EQ(first.counts.known, 1u);
    EXPECT_EQ(first.counts.illegal, 1u);
    EXPECT_EQ(first.counts.unreadable, 1u);
    EXPECT_EQ(first.kept, 1u);

    // Imported again with one more: the first is already there.
    Write(file, kGood + "\nb1,r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 b - - 0 1,a8b8 d2d8 b8d8 d1d8,1100,80,0,0,,,\n");
    const PuzzleLibrary::ImportResult second = PuzzleLibrary::Import(file.string());
    EXPECT_EQ(second.counts.read, 1u);
    EXPECT_EQ(second.counts.known, 1u);
    EXPECT_EQ(second.kept, 2u);
    EXPECT_EQ(Imported(PuzzleLibrary::Load()), 2u) << "a new start has both";
}

TEST(PuzzleLibrary, AnImportOfWhatCannotBeReadSaysSo) {
    testing_support::ScopedDataFolder folder;
    EXPECT_THROW(PuzzleLibrary::Import((folder.path / "missing.csv").string()), std::runtime_error);
    EXPECT_THROW(PuzzleLibrary::Import(folder.path.string()), std::runtime_error);
}

TEST(PuzzleLibrary, OwnPuzzlesAreKeptOnceEach) {
    testing_support::ScopedDataFolder folder;
    PuzzleLibrary library = PuzzleLibrary::Load();
    const Puzzle own = PuzzleCsv::Read("own1,6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,,");
    EXPECT_EQ(library.AddMistakes({own, own}), 1u);
    EXPECT_EQ(library.AddMistakes({own}), 0u);
    ASSERT_EQ(PuzzleLibrary::Load().Mistakes().size(), 1u);
    EXPECT_EQ(PuzzleLibrary::Load().Mistakes().front(), own);
}

TEST(PuzzleLibrary, AFileThatDoesNotReadIsMovedAside) {
    testing_support::ScopedDataFolder folder;
    platform::LogCapture log;
    const fs::path puzzles = folder.path / "puzzles";
    Write(puzzles / "progress.json", "{ not json");
    Write(puzzles / "mistakes.csv", kGood + "\nbroken line\n");
    const PuzzleLibrary library = PuzzleLibrary::Load();
    EXPECT_EQ(library.Progress().Rating(), 1500) << "a fresh record";
    EXPECT_EQ(library.Mistakes().size(), 1u) << "what still reads is used";
    EXPECT_TRUE(fs::exists(puzzles / "progress.json.bad"));
    EXPECT_TRUE(fs::exists(puzzles / "mistakes.csv.bad"));
    EXPECT_EQ(log.Errors().size(), 2u);
    // Saving the fresh record does not touch what was moved aside.
    library.SaveProgress();
    std::ifstream bad(puzzles / "progress.json.bad");
    std::string text;
    std::getline(bad, text);
    EXPECT_EQ(text, "{ not json");
}

}  // namespace
