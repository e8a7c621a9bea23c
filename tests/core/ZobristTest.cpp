// The seeded generator, the random-number file (written once, read back, never repaired)
// and the key of a position.
#include "DevLogCapture.h"
#include "core/Board.h"
#include "core/SeededRandom.h"
#include "core/Zobrist.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that cannot
// be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on hand for the next reader. It creates no folders; the caller must do that first.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Draws the numbers in file order straight from the generator, giving the tests an expectation
// that does not pass through the file code.
std::vector<std::uint64_t> NumbersFromSeed() {
    SeededRandom prng(Zobrist::seed);
    std::vector<std::uint64_t> numbers;
    for (int i = 0; i < Zobrist::numbersInFile; i++) numbers.push_back(prng.RandomUnsigned64BitNumber());
    return numbers;
}

std::string Join(const std::vector<std::uint64_t>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); i++) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

// Gives each test its own folder, named after the test, and a path inside it. SetUp clears what an
// interrupted run may have left behind, and TearDown removes the folder even after a failed check.
class RandomNumbersFile : public ::testing::Test {
protected:
    fs::path folder;
    fs::path path;
    void SetUp() override {
        // Below the test's own data folder, so that builds testing side by side never meet.
        const char* dataFolder = std::getenv("QUILLMATE_DATA_DIR");
        folder = fs::path(dataFolder != nullptr ? dataFolder : fs::temp_directory_path().string()) /
                 ("zobrist-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        // The folder "sub" is deliberately not created here: loading a missing file has to create
        // its parent folders too.
        path = folder / "sub" / Zobrist::randomNumbersFileName;
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST(SeededRandom, ProducesTheKnownSubtractiveSequence) {
    // Several draws in a row check how the state advances as well as how it is seeded.
    SeededRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
}

TEST(SeededRandom, SixtyFourBitNumbersTakeTheLowByteOfEightSamplesLeastSignificantFirst) {
    // Each draw advances the state, so a second generator with the same seed is needed to compare
    // eight samples with one number.
    SeededRandom samples(Zobrist::seed);
    std::uint64_t expected = 0;
    // The cast comes before the shift because the last byte moves up by 56 bits, more than an int
    // holds.
    for (int byte = 0; byte < 8; byte++) expected |= static_cast<std::uint64_t>(samples.Next() & 0xFF) << (8 * byte);
    SeededRandom numbers(Zobrist::seed);
    EXPECT_EQ(numbers.RandomUnsigned64BitNumber(), expected);
}

TEST_F(RandomNumbersFile, AMissingFileIsWrittenFromTheSeedAndLogged) {
    // The capture must exist before the load, or the line would be missed.
    const testing_support::DevLogCapture log;
    const Zobrist::Numbers numbers = Zobrist::LoadNumbers(path.string());

    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Create"});
    const std::vector<std::uint64_t> expected = NumbersFromSeed();
    EXPECT_EQ(ReadText(path), Join(expected));  // commas only: no spaces, no trailing comma or line break
    // The colour varies fastest, then the piece type, then the square: the position in the file is
    // square * 16 + type * 2 + colour, so [7][1][63] is 1008 + 14 + 1 = 1023. Castling, en passant
    // and side numbers follow, 1050 in all.
    EXPECT_EQ(numbers.piecesArray[0][0][0], expected[0]);
    EXPECT_EQ(numbers.piecesArray[0][1][0], expected[1]);
    EXPECT_EQ(numbers.piecesArray[1][0][0], expected[2]);
    EXPECT_EQ(numbers.piecesArray[7][1][63], expected[1023]);
    EXPECT_EQ(numbers.castlingRights[0], expected[1024]);
    EXPECT_EQ(numbers.castlingRights[15], expected[1039]);
    EXPECT_EQ(numbers.enPassantFile[0], expected[1040]);
    EXPECT_EQ(numbers.enPassantFile[8], expected[1048]);
    EXPECT_EQ(numbers.sideToMove, expected[1049]);
}

TEST_F(RandomNumbersFile, ADeletedFileComesBackTheSame) {
    Zobrist::LoadNumbers(path.string());
    const std::string first = ReadText(path);
    fs::remove(path);
    Zobrist::LoadNumbers(path.string());
    EXPECT_EQ(ReadText(path), first);
}

TEST_F(RandomNumbersFile, AnExistingFileIsReadWhateverNumbersItHolds) {
    std::vector<std::uint64_t> numbers(Zobrist::numbersInFile);
    // Counting from 1 avoids zeros and repeats, which are refused, and differs from the seeded
    // numbers, so a regenerated file would show.
    for (std::size_t i = 0; i < numbers.size(); i++) numbers[i] = i + 1;
    fs::create_directories(path.parent_path());
    // A final line break is accepted, unlike a final comma.
    WriteText(path, Join(numbers) + "\n");
    const Zobrist::Numbers loaded = Zobrist::LoadNumbers(path.string());
    EXPECT_EQ(loaded.piecesArray[0][0][0], 1u);
    EXPECT_EQ(loaded.sideToMove, 1050u);
}

TEST_F(RandomNumbersFile, ADamagedFileIsAnErrorNamingFileAndFieldAndIsLeftAlone) {
    struct Case {
        std::string text;
        std::string mentions;
    };
    std::vector<std::uint64_t> numbers = NumbersFromSeed();
    // One number short, so that adding a bad field at either end brings the count back to 1050 and
    // the field itself is the only error.
    std::vector<std::uint64_t> shortList(numbers.begin(), numbers.end() - 1);
    std::string badField = Join(numbers);
    // Replacing the first comma puts "12x" in front of the second number, so field 2 is spoiled
    // and the count stays the same.
    badField.replace(badField.find(','), 1, ",12x");
    std::vector<std::uint64_t> withRepeat = numbers;
    withRepeat[2] = numbers[0];
    // Fields are counted from 1, so numbers[7] is field 8. Empty text counts as one empty field,
    // and a trailing comma as an empty field 1051. 18446744073709551616 is 2^64, one more than 64
    // bits can hold.
    const Case cases[] = {
        {Join(shortList), "holds 1049 numbers"},
        {badField, "field 2"},
        {Join(numbers) + ",", "field 1051"},
        // Numbers beyond those the keys use: not a file this program wrote.
        {Join(numbers) + ",7", "holds 1051 numbers, 1050 are needed, no more and no fewer"},
        {"-5," + Join(shortList), "field 1"},
        {"", "field 1"},
        {"18446744073709551616," + Join(shortList), "field 1"},
        // Zeros and repeats would give different positions the same key.
        {"0," + Join(shortList), "field 1 is 0"},
        {Join(shortList) + ",0", "field 1050 is 0"},
        {Join(shortList) + "," + std::to_string(numbers[7]),
         "field 1050 (" + std::to_string(numbers[7]) + ") repeats field 8"},
        {Join(withRepeat), "field 3 (" + std::to_string(numbers[0]) + ") repeats field 1"},
    };
    fs::create_directories(path.parent_path());
    for (const Case& c : cases) {
        WriteText(path, c.text);
        try {
            Zobrist::LoadNumbers(path.string());
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error for " << c.mentions;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
        // The load must not replace a damaged file with seeded numbers.
        EXPECT_EQ(ReadText(path), c.text);
    }
}

TEST(Zobrist, TheDataFolderComesFromTheEnvironment) {
    const char* dir = std::getenv("QUILLMATE_DATA_DIR");
    // Stops the test here, because building a path from a null pointer below would be undefined.
    ASSERT_NE(dir, nullptr) << "tests run with their own data folder";
    EXPECT_EQ(Zobrist::DataFolder(), dir);
    EXPECT_EQ(fs::path(Zobrist::RandomNumbersPath()), fs::path(dir) / "RandomNumbers.txt");
    // Loading has to come first, as it is what writes a missing file.
    Zobrist::Get();
    EXPECT_TRUE(fs::exists(Zobrist::RandomNumbersPath()));
}

// enPassantFile[0] is in every key, as in every position reached by moves from a loaded one
// (moves XOR in only a set file's number).
TEST(Zobrist, TheKeyIsTheXorOfPiecesSideCastlingAndEnPassantFile) {
    const Zobrist::Numbers& numbers = Zobrist::Get();
    Board board;
    board.LoadPosition("4k3/8/8/8/3pP3/8/8/4K2R b K e3 0 1");
    // The indices are type, colour (0 white, 1 black) and square, so the first term is the white
    // king on e1. The side number is included because black is to move, castlingRights[1] stands
    // for K alone, and files count from 1 here, making e the fifth.
    const std::uint64_t expected = numbers.piecesArray[1][0][4] ^ numbers.piecesArray[6][0][7] ^
                                   numbers.piecesArray[2][0][28] ^ numbers.piecesArray[2][1][27] ^
                                   numbers.piecesArray[1][1][60] ^ numbers.sideToMove ^ numbers.castlingRights[1] ^
                                   numbers.enPassantFile[0] ^ numbers.enPassantFile[5];
    EXPECT_EQ(Zobrist::CalculateZobristKey(board), expected);
    // The key stored by LoadPosition must equal the one computed afresh from the board.
    EXPECT_EQ(board.ZobristKey, expected);
}

}  // namespace
