// Reading the settings asset: the game's own file, defaults for missing keys, and errors that
// name the key and change nothing.
#include "engine/AISettings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Returns the message of a refused load, or an empty string when the load succeeds. Only
// std::invalid_argument is caught, so an error of another type escapes and fails the test.
// Relative book paths are resolved against the assets folder, and test.json is the name the
// messages must carry.
std::string ErrorOf(AISettings& settings, const std::string& json) {
    try {
        settings.LoadFromJson(json, QUILLMATE_SOURCE_DIR "/assets/settings", "test.json");
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(AISettings, DefaultsOfANewRecord) {
    const AISettings settings;
    EXPECT_EQ(settings.depth, 0);
    EXPECT_FALSE(settings.useIterativeDeepening);
    EXPECT_FALSE(settings.useTranspositionTable);
    EXPECT_FALSE(settings.useThreading);
    EXPECT_FALSE(settings.useFixedDepthSearch);
    EXPECT_EQ(settings.searchTimeMillis, 1000);
    EXPECT_FALSE(settings.endlessSearchMode);
    EXPECT_FALSE(settings.clearTTEachMove);
    EXPECT_FALSE(settings.useBook);
    EXPECT_FALSE(settings.book.has_value());
    EXPECT_EQ(settings.maxBookPly, 10);
    EXPECT_EQ(settings.promotionsToSearch, MoveGenerator::PromotionMode::All);
    // Null until a search has published something, so readers must check before they dereference.
    EXPECT_EQ(settings.diagnostics.Load(), nullptr);
}

TEST(AISettings, TheGamesOwnAsset) {
    AISettings settings;
    // This reads the real asset, so a change to its values has to be matched here.
    settings.LoadFromFile(QUILLMATE_SOURCE_DIR "/assets/settings/AISettings.json");
    EXPECT_TRUE(settings.useIterativeDeepening);
    EXPECT_TRUE(settings.useTranspositionTable);
    EXPECT_TRUE(settings.useThreading);
    EXPECT_FALSE(settings.useFixedDepthSearch);
    EXPECT_EQ(settings.searchTimeMillis, 1000);
    EXPECT_TRUE(settings.useBook);
    EXPECT_EQ(settings.maxBookPly, 10);
    ASSERT_TRUE(settings.book.has_value());
    // Compares the files themselves rather than the spelling of the paths, so a path that goes
    // through a parent folder still matches.
    EXPECT_TRUE(std::filesystem::equivalent(settings.book->path, QUILLMATE_SOURCE_DIR "/assets/book/book.txt"));
}

TEST(AISettings, MissingKeysKeepTheirValues) {
    AISettings settings;
    // A null book is accepted and means the same as no book, unlike a number, which is refused.
    settings.LoadFromJson(R"({"depth": 5, "promotionsToSearch": "QueenAndKnight", "book": null})", ".", "test.json");
    EXPECT_EQ(settings.depth, 5);
    EXPECT_EQ(settings.promotionsToSearch, MoveGenerator::PromotionMode::QueenAndKnight);
    EXPECT_EQ(settings.searchTimeMillis, 1000);
    EXPECT_FALSE(settings.useBook);
    EXPECT_FALSE(settings.book.has_value());
}

TEST(AISettings, BadFilesNameTheKeyAndChangeNothing) {
    struct Case {
        const char* json;
        // A part of the message that must appear; the rest of the wording is free.
        const char* mentions;
    };
    // The large numbers sit just past a boundary: 2147483648 is one more than an int holds,
    // 18446744073709551615 is the largest unsigned 64-bit value and the next is one above it, and
    // -9223372036854775809 is one below the smallest signed 64-bit value.
    const Case cases[] = {
        {R"({"depth": 3, "serchTimeMillis": 10})", "\"serchTimeMillis\" is not a setting"},
        {R"({"depth": "deep"})", "\"depth\" must be a whole number"},
        {R"({"depth": 2.5})", "\"depth\" must be a whole number"},
        {R"({"useBook": 1})", "\"useBook\" must be true or false"},
        {R"({"searchTimeMillis": -1})", "\"searchTimeMillis\" must be a whole number from 0 to 2147483647"},
        // Numbers that do not fit are refused, not wrapped, and always with the file's name.
        {R"({"depth": -1})", "\"depth\" must be a whole number from 0 to 2147483647"},
        {R"({"depth": 2147483648})", "\"depth\" must be a whole number from 0"},
        {R"({"depth": 18446744073709551615})", "\"depth\" must be a whole number from 0"},
        {R"({"depth": 18446744073709551616})", "\"depth\" must be a whole number from 0"},
        {R"({"maxBookPly": -9223372036854775809})", "\"maxBookPly\" must be a whole number from -2147483648"},
        {R"({"depth": 1e999})", "number overflow"},
        {R"({"depth": 3} x)", "parse error"},
        {R"({"promotionsToSearch": "Knights"})", "\"promotionsToSearch\" must be"},
        {R"({"book": "no/such/book.txt"})", "\"book\" cannot read text asset"},
        {R"({"book": 3})", "\"book\" must name the book text file"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"depth": )", "test.json"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so a value stored by one cannot hide in the next.
        AISettings settings;
        const std::string error = ErrorOf(settings, c.json);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " gave: " << error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file's name.
        EXPECT_EQ(error.rfind("test.json", 0), 0u) << error;
        // The first case holds a valid depth of 3 beside an unknown key, so a loader that stored
        // values as it went would leave 3 here instead of the default 0.
        EXPECT_EQ(settings.depth, 0) << c.json;
    }
}

TEST(AISettings, BookPathIsRelativeToTheSettingsFile) {
    const auto folder = std::filesystem::temp_directory_path() / "quillmate-settings-test";
    std::filesystem::create_directories(folder / "books");
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // settings are loaded.
    std::ofstream(folder / "books" / "mine.txt") << "1: 796 (2)\n";
    std::ofstream(folder / "settings.json") << R"({"useBook": true, "book": "books/mine.txt"})";
    AISettings settings;
    settings.LoadFromFile((folder / "settings.json").string());
    ASSERT_TRUE(settings.book.has_value());
    // The settings hold the book's text, not just its path, and the content shows that
    // books/mine.txt was looked up beside settings.json rather than in the working directory.
    EXPECT_EQ(settings.book->text, "1: 796 (2)\n");
    std::filesystem::remove_all(folder);
}

TEST(AISettings, RequestAbortSearchReachesEveryListener) {
    AISettings settings;
    // With no listeners yet, a request must simply do nothing.
    settings.RequestAbortSearch();
    int calls = 0;
    // Add returns the handle that Remove needs. The different steps show which listeners ran: both
    // give 1 + 10 = 11, then the second alone gives 21. A failed removal would give 22, and
    // removing the wrong one 12.
    const auto first = settings.requestAbortSearch.Add([&] { calls++; });
    settings.requestAbortSearch.Add([&] { calls += 10; });
    settings.RequestAbortSearch();
    EXPECT_EQ(calls, 11);
    settings.requestAbortSearch.Remove(first);
    settings.RequestAbortSearch();
    EXPECT_EQ(calls, 21);
}
