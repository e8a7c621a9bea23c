// The game executable end to end: scenes by name and index, screenshots without a display,
// and one clear line (exit status 2) for what cannot work.
#include "RunCommand.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::CommandResult;

// Runs the game without a display; arguments already quoted for the shell.
CommandResult RunQuillmate(const std::string& arguments) {
    return testing_support::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(QUILLMATE_BINARY_DIR) +
                                       "/apps/quillmate " + arguments);
}

int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(QuillmateCommand, WithoutADisplayItSaysSoInOneLineAndNamesScreenshot) {
    const CommandResult r = RunQuillmate("");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--screenshot"), std::string::npos) << r.out;
}

TEST(QuillmateCommand, AWindowThatCannotOpenIsOneErrorLine) {
    const CommandResult r = testing_support::RunCommand("DISPLAY=:31999 " + std::string(QUILLMATE_BINARY_DIR) +
                                                        "/apps/quillmate --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.out), 1) << r.out;
    EXPECT_EQ(r.out.rfind("error: cannot ", 0), 0u) << r.out;
}

TEST(QuillmateCommand, RunsScenesHeadlessByNameAndByIndex) {
    for (const char* scene : {"Perft", "5", "0", "MenuScene", "Ai2D"}) {
        const CommandResult r = RunQuillmate(std::string("--headless --frames 3 --scene ") + scene);
        EXPECT_EQ(r.status, 0) << scene << ": " << r.out;
    }
}

TEST(QuillmateCommand, AnUnknownSceneListsTheBuildList) {
    const CommandResult r = RunQuillmate("--headless --frames 1 --scene Nowhere");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find("error: no scene \"Nowhere\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("6 Perft"), std::string::npos) << r.out;
    EXPECT_EQ(RunQuillmate("--headless --frames 1 --scene 99").status, 2);
}

TEST(QuillmateCommand, ARefusedPositionIsOneErrorBeforeAnyWindow) {
    // No display and no --headless: the position is refused before a window is tried.
    const CommandResult r = RunQuillmate("--scene Ai2D --fen '8/8/8/8/8/8/8/4K3 w - - 0 1'");
    EXPECT_EQ(r.status, 2);
    // In a fresh data folder the developer log's "Create" (the random-number file is written
    // when the position is first read) may come before it.
    const std::size_t error = r.out.find("error: --fen \"8/8/8/8/8/8/8/4K3 w - - 0 1\" cannot be played");
    ASSERT_NE(error, std::string::npos) << r.out;
    EXPECT_TRUE(error == 0 || r.out.substr(0, error) == "Create\n") << r.out;
    EXPECT_EQ(r.out.find("no display"), std::string::npos) << r.out;
}

TEST(QuillmateCommand, AGameSceneStartedDirectlyPlaysWithTheMenusDefaults) {
    // Player 1 plays black, so the computer opens; counted frames follow the wall clock
    // while it thinks, so its book move (a quarter of a second) is made within a second.
    const CommandResult r = RunQuillmate("--headless --scene Ai2D --black --frames 60");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("On Move"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("P1 color::black P2 color::white"), std::string::npos) << r.out;
}

TEST(QuillmateCommand, AWindowTooSmallForABoardIsRefusedWithTheSmallest) {
    for (const char* size : {"8x8", "1x1", "16384x1"}) {
        const CommandResult r = RunQuillmate(std::string("--headless --window ") + size + " --scene 3");
        EXPECT_EQ(r.status, 2) << size << ": " << r.out;
        EXPECT_EQ(r.out.rfind(std::string("error: --window ") + size + " is smaller than the smallest window", 0), 0u)
            << r.out;
        EXPECT_NE(r.out.find("160x160"), std::string::npos) << r.out;
    }
}

TEST(QuillmateCommand, BadOptionsPrintTheUsage) {
    const CommandResult r = RunQuillmate("--frames -3");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out.rfind("error: --frames", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("usage: quillmate"), std::string::npos) << r.out;
}

TEST(QuillmateCommand, WritesAScreenshotWithoutADisplay) {
    const auto file = std::filesystem::temp_directory_path() / "quillmate-command-test.png";
    std::filesystem::remove(file);
    const CommandResult r = RunQuillmate("--scene Perft --window 640x360 --screenshot '" + file.string() + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    ASSERT_TRUE(std::filesystem::exists(file)) << r.out;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

TEST(QuillmateCommand, AScreenshotThatCannotBeWrittenIsAnError) {
    const CommandResult r = RunQuillmate("--frames 1 --screenshot /nonexistent-folder/shot.png");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("error: cannot write /nonexistent-folder/shot.png"), std::string::npos) << r.out;
}

TEST(QuillmateCommand, ContinueWithoutASavedGameSaysSo) {
    const CommandResult r = RunQuillmate("--headless --frames 1 --continue");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("error: --continue: there is no saved game to continue"), std::string::npos) << r.out;
}

}  // namespace
