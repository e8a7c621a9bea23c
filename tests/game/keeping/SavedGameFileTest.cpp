// The saved game's file: what is written reads back, a save a killed process left half done
// does not count, and a file that does not read is moved aside whole, never written over.
#include "DevLogCapture.h"
#include "KeptGames.h"
#include "ScopedDataFolder.h"
#include "game/keeping/SavedGameFile.h"
#include "platform/storage/KeptFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SavedGameFiles : public ::testing::Test {
protected:
    testing_support::ScopedDataFolder folder;
    testing_support::DevLogCapture log;
    const SavedGame game{"Ai2D", keeping_testing::MidGame()};
};

TEST_F(SavedGameFiles, WhatIsWrittenReadsBackAndNothingIsLeftBeside) {
    EXPECT_FALSE(SavedGameFile::Read().game) << "none yet";
    SavedGameFile::Write(game);
    const SavedGameFile::Found found = SavedGameFile::Read();
    ASSERT_TRUE(found.game);
    EXPECT_EQ(*found.game, game);
    EXPECT_EQ(found.problem, "");
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
    SavedGameFile::Remove();
    EXPECT_FALSE(SavedGameFile::Exists());
}

TEST_F(SavedGameFiles, ASaveKilledHalfWayLeavesThePreviousOneToRead) {
    SavedGameFile::Write(game);
    const std::string whole = game.ToText();
    Put(platform::KeptFile::TemporaryFor(SavedGameFile::Path()), whole.substr(0, whole.size() / 3));
    const SavedGameFile::Found found = SavedGameFile::Read();
    ASSERT_TRUE(found.game);
    EXPECT_EQ(*found.game, game);
    EXPECT_FALSE(fs::exists(platform::KeptFile::TemporaryFor(SavedGameFile::Path())));
}

// Each kind of file that does not read is kept byte for byte beside, under its own name, and
// said once; the next save writes a new file.
TEST_F(SavedGameFiles, FilesThatDoNotReadAreMovedAsideWholeUnderNamesOfTheirOwn) {
    const std::string whole = game.ToText();
    const std::string huge(11 << 20, ' ');  // over ten megabytes: not read at all
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::vector<std::string> bad = {whole.substr(0, whole.size() - 10), "", huge, deep, whole + "x"};
    for (std::size_t i = 0; i < bad.size(); i++) {
        Put(SavedGameFile::Path(), bad[i]);
        const SavedGameFile::Found found = SavedGameFile::Read();
        EXPECT_FALSE(found.game) << i;
        const std::string aside = i == 0 ? "saved-game.json.bad" : "saved-game.json.bad." + std::to_string(i + 1);
        EXPECT_NE(found.problem.find("it is kept as " + aside), std::string::npos) << found.problem;
        EXPECT_EQ(Contents(folder.path / aside), bad[i]) << aside;
        EXPECT_FALSE(SavedGameFile::Exists());
    }
    EXPECT_EQ(log.Errors().size(), bad.size()) << "one line each";
    SavedGameFile::Write(game);
    EXPECT_EQ(*SavedGameFile::Read().game, game);
    EXPECT_EQ(Contents(folder.path / "saved-game.json.bad"), bad[0]) << "never written over";
}

}  // namespace
