// The data folder and stored preferences: round trips, atomic saves and unreadable files.
#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// Gives the whole content, or an empty string when the file cannot be opened.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every test gets an empty data folder of its own.
struct Storage : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        // The process id and the test's name keep runs at the same time, and tests within one run,
        // out of each other's folders.
        folder = fs::temp_directory_path() / ("quillmate-storage-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        ::setenv("QUILLMATE_DATA_DIR", folder.c_str(), 1);
        // Comes after the variable is set, so that values held from an earlier test are dropped
        // and the next read uses this folder.
        Preferences::Reload();
    }
    void TearDown() override {
        Preferences::Reload();
        fs::remove_all(folder);
    }
    fs::path file() const { return folder / "preferences.json"; }
};

TEST_F(Storage, TheDataFolderComesFromTheEnvironmentInOrder) {
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(fs::is_directory(folder));

    ::unsetenv("QUILLMATE_DATA_DIR");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), folder / "xdg" / "quillmate");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_EQ(DataFolder::Path(), fs::path(std::getenv("HOME")) / ".local" / "share" / "quillmate");
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ::setenv("QUILLMATE_DATA_DIR", folder.c_str(), 1);
}

TEST_F(Storage, PreferencesRoundTripThroughTheFile) {
    EXPECT_EQ(Preferences::GetInt("reward"), 0);
    EXPECT_EQ(Preferences::GetInt("reward", 3), 3);
    Preferences::SetInt("reward", 4);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "Magnus");
    // No save was asked for, so the values below show that the setters wrote the file themselves.
    Preferences::Reload();  // read back from disk
    EXPECT_EQ(Preferences::GetInt("reward"), 4);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Magnus");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);  // another type gives the default
    EXPECT_TRUE(Preferences::HasKey("reward"));
    Preferences::DeleteKey("reward");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("reward"));
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));  // the temporary file was renamed
}

// Whole numbers that do not fit an int are not read as ints (4294967301 would wrap to 5).
TEST_F(Storage, AWholeNumberThatDoesNotFitAnIntGivesTheDefault) {
    const std::pair<const char*, int> cases[] = {
        {"4294967301", -1},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"18446744073709551615", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-5", -5},
        {"5", 5},
    };
    fs::create_directories(folder);
    for (const auto& [stored, expected] : cases) {
        std::ofstream(file()) << "{\"reward\": " << stored << "}";
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("reward", -1), expected) << stored;
    }
}

TEST_F(Storage, AnUnreadableFileGivesDefaultsIsKeptAsBadAndIsLoggedOnce) {
    fs::create_directories(folder);
    // A value nested a hundred thousand deep parses, but saving it would recurse as deep.
    const std::string deep = "{\"reward\": 5, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& content : {std::string("{\"reward\": 5,"), std::string("[1, 2]"), deep}) {
        SCOPED_TRACE(content.substr(0, 20));
        std::ofstream(file()) << content;
        Preferences::Reload();
        LogCapture log;
        EXPECT_EQ(Preferences::GetInt("reward"), 0);
        EXPECT_EQ(Preferences::GetInt("reward"), 0);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("preferences.json.bad"), std::string::npos);
        Preferences::SetInt("reward", 1);  // a new file, the old one untouched beside it
        EXPECT_NE(ReadFile(file()).find("\"reward\": 1"), std::string::npos);
    }
    // The second unreadable file did not replace the first.
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad"), "{\"reward\": 5,");
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad.2"), "[1, 2]");
    EXPECT_EQ(ReadFile(folder / "preferences.json.bad.3"), deep);
}

}  // namespace
}  // namespace platform::testing
