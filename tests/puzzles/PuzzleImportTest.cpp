// The importer over the reader corpus put together in one file (as a player's download might
// mix good and bad lines), and over input a file should never hold.
#include "puzzles/PuzzleCsv.h"
#include "puzzles/PuzzleImport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PuzzleImport, CountsEveryLineOfTheCorpus) {
    std::string all;
    std::size_t goodLines = 0, badLines = 0, illegalLines = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QUILLMATE_SOURCE_DIR) / "tests/corpus/puzzle-lines")) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::string content = text.str();
        if (content.rfind("\xEF\xBB\xBF", 0) == 0) content = content.substr(3);  // a mark only leads a file
        const std::string name = entry.path().filename().string();
        std::size_t lines = 0;
        std::istringstream in(content);
        for (std::string line; std::getline(in, line);) lines += line.rfind("PuzzleId,", 0) != 0;
        if (name.rfind("good-", 0) == 0) goodLines += lines;
        else if (name.rfind("bad-illegal-", 0) == 0) illegalLines += lines;
        else badLines += lines;
        all += content;
    }
    std::set<std::string> ids;
    std::istringstream in(all);
    const PuzzleImportCounts counts =
        PuzzleImport::Read(in, [&](Puzzle&& puzzle) { return ids.insert(puzzle.id).second; });
    EXPECT_EQ(counts.read, goodLines);
    EXPECT_EQ(counts.unreadable, badLines);
    EXPECT_EQ(counts.illegal, illegalLines);
    EXPECT_EQ(counts.lines, goodLines + badLines + illegalLines);
    EXPECT_EQ(counts.firstProblems.size(), PuzzleImport::problemsKept);
    EXPECT_EQ(ids.size(), goodLines);
}

TEST(PuzzleImport, PuzzlesAlreadyThereAndTheSummary) {
    const std::string line = "a1,6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,,\n";
    std::istringstream in(std::string(PuzzleCsv::header) + "\n" + line + "\n" + line + "bad line\n");
    std::set<std::string> ids;
    const PuzzleImportCounts counts =
        PuzzleImport::Read(in, [&](Puzzle&& puzzle) { return ids.insert(puzzle.id).second; });
    EXPECT_EQ(counts.read, 1u);
    EXPECT_EQ(counts.known, 1u);
    EXPECT_EQ(counts.unreadable, 1u);
    EXPECT_EQ(counts.firstProblems, (std::vector<std::string>{"line 5: a puzzle has 10 columns, this line 1"}));
    EXPECT_EQ(counts.Summary(),
              "1 puzzle read (1 already there); 1 line that does not read and 0 with illegal moves left out");
}

TEST(PuzzleImport, ALineWithoutEndIsReadOnlyAsFarAsAPuzzleCanBe) {
    // Twenty megabytes without a line break, then a good line: the first is refused as too
    // long without being held whole, the second still read.
    std::string text(20 * 1024 * 1024, 'x');
    text += "\na1,6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,,";
    std::istringstream in(text);
    std::size_t progressed = 0;
    const PuzzleImportCounts counts = PuzzleImport::Read(
        in, [](Puzzle&&) { return true; }, [&](std::size_t) { progressed++; });
    EXPECT_EQ(counts.unreadable, 1u);
    EXPECT_EQ(counts.read, 1u);
    EXPECT_EQ(progressed, 0u);  // two lines are not a hundred thousand
}

TEST(PuzzleImport, ProgressEveryHundredThousandLines) {
    std::string text;
    for (int i = 0; i < 250000; i++) text += "\n";
    std::istringstream in(text);
    std::vector<std::size_t> heard;
    PuzzleImport::Read(
        in, [](Puzzle&&) { return true; }, [&](std::size_t lines) { heard.push_back(lines); });
    EXPECT_EQ(heard, (std::vector<std::size_t>{100000, 200000}));
}

}  // namespace
