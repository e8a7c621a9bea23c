// The perft command: its output, its exit status for failures, and "error: ..." for bad input.
#include "RunCommand.h"
#include "core/FenUtility.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::CommandResult;

// Runs the tool with arguments already quoted for the shell.
CommandResult RunPerft(const std::string& arguments) {
    return testing_support::RunCommand(std::string(QUILLMATE_BINARY_DIR) + "/apps/perft " + arguments);
}

// In the test's own data folder, so that builds testing side by side never share a file.
std::filesystem::path TempFile(const std::string& name, const std::string& text) {
    const char* folder = std::getenv("QUILLMATE_DATA_DIR");
    const auto path = std::filesystem::path(folder != nullptr ? folder : ".") / ("perft-command-" + name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(PerftCommand, CountsAndDivides) {
    CommandResult r = RunPerft("--depth 3");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Num nodes: 8902 at depth: 3 in ", 0), 0u) << r.out;

    r = RunPerft("--fen '8/4P3/8/8/8/8/k7/4K3 w - - 0 1' --depth 2 --divide");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\ne7e8n: 5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ne1d1: "), std::string::npos) << r.out;
}

TEST(PerftCommand, ComparesWithExpectedCounts) {
    const auto expected = TempFile("expected.txt", "e2e4: 20\ne2e3: 19\n");
    const CommandResult r = RunPerft("--depth 2 --expected '" + expected.string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("e2e3: Expected 19 but had 20\nFen after this move: "), std::string::npos) << r.out;
    std::filesystem::remove(expected);
}

TEST(PerftCommand, ASuiteWithAFailedTestExitsWithOne) {
    const auto suite = TempFile(
        "suite.txt", std::string("{\n2,400,") + FenUtility::startFen + "\n2,399," + FenUtility::startFen + "\n}\n");
    CommandResult r = RunPerft("--suite '" + suite.string() + "'");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Test 2/2 Failed. Generated 400 moves in "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Suite failed. Total time: "), std::string::npos) << r.out;
    std::filesystem::remove(suite);
}

TEST(PerftCommand, BadInputIsAnErrorWithStatusTwo) {
    const char* cases[] = {
        "--fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1' --depth 2",
        // A promotion here would have written an eleventh knight past its list.
        "--fen '7k/1P6/8/8/8/8/5NNN/NNNNKNNN w - - 0 1' --depth 4",
        "--fen '3qk3/3P1P2/8/8/8/8/8/4K3 b - - 0 1' --depth 2",
        "--fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra' --depth 2",
        "--depth 0",
        "--depth",
        "--suite /nonexistent/suite.txt",
        "--frobnicate",
        "",
        "--depth 2 --suite x",
        "--depth 2 --expected /nonexistent/expected.txt",
    };
    for (const char* arguments : cases) {
        const CommandResult r = RunPerft(arguments);
        EXPECT_EQ(r.status, 2) << arguments << ": " << r.out;
        EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << arguments << ": " << r.out;
    }
}

}  // namespace
