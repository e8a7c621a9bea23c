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
    // The command line goes through a shell, so a FEN or a path with spaces needs its own quotes
    // from the caller.
    return testing_support::RunCommand(std::string(QUILLMATE_BINARY_DIR) + "/apps/perft " + arguments);
}

// In the test's own data folder, so that builds testing side by side never share a file.
std::filesystem::path TempFile(const std::string& name, const std::string& text) {
    // getenv returns null when the variable is unset; the file then goes into the current folder.
    const char* folder = std::getenv("QUILLMATE_DATA_DIR");
    const auto path = std::filesystem::path(folder != nullptr ? folder : ".") / ("perft-command-" + name);
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the tool opens it. Binary mode keeps line ends as they are.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(PerftCommand, CountsAndDivides) {
    CommandResult r = RunPerft("--depth 3");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Num nodes: 8902 at depth: 3 in ", 0), 0u) << r.out;

    r = RunPerft("--fen '8/4P3/8/8/8/8/k7/4K3 w - - 0 1' --depth 2 --divide");
    EXPECT_EQ(r.status, 0);
    // After the promotion the king on a2 has five moves: a1, b1, b2, b3 and a3. The leading "\n"
    // makes the match start at the beginning of a line.
    EXPECT_NE(r.out.find("\ne7e8n: 5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ne1d1: "), std::string::npos) << r.out;
}

// A breakdown that matches exits with 0, one that does not with 1, at depth 1 as deeper.
TEST(PerftCommand, ComparesWithExpectedCounts) {
    // An expected list may name just a few moves; the other root moves are then not reported. A
    // wrong count and a move that does not exist both give status 1.
    const struct {
        const char* depth;
        const char* expected;
        int status;
        const char* report;
    } cases[] = {
        {"2", "e2e4: 20\ne2e3: 20\n", 0, ""},
        {"2", "e2e4: 20\ne2e3: 19\n", 1, "e2e3: Expected 19 but had 20\nFen after this move: "},
        {"1", "e2e4: 1\ng1f3: 1\n", 0, ""},
        {"1", "e2e4: 1\ne2e5: 1\n", 1, "Expected move: e2e5, but was not found."},
        {"1", "e2e4: 2\n", 1, "e2e4: Expected 2 but had 1"},
    };
    for (const auto& c : cases) {
        const auto expected = TempFile("expected.txt", c.expected);
        const CommandResult r = RunPerft(std::string("--depth ") + c.depth + " --expected '" + expected.string() + "'");
        EXPECT_EQ(r.status, c.status) << c.expected << r.out;
        // An empty report is found in any text, so for the matching rows the status and the
        // breakdown are the real checks.
        EXPECT_NE(r.out.find(c.report), std::string::npos) << r.out;
        // One side is made a std::string so that the characters are compared; two `const char*`
        // would compare addresses. e2e4 leaves Black 20 replies at depth 2 and counts as 1 at
        // depth 1.
        EXPECT_NE(r.out.find("\ne2e4: " + std::string(c.depth == std::string("1") ? "1" : "20") + "\n"),
                  std::string::npos)
            << "the breakdown is printed: " << r.out;
        std::filesystem::remove(expected);
    }
}

TEST(PerftCommand, ASuiteWithAFailedTestExitsWithOne) {
    // The start position has 400 nodes at depth 2, so the first test passes and the second,
    // expecting 399, fails. One failure is enough to fail the suite, and the number printed is the
    // one generated, not the one expected.
    const auto suite = TempFile(
        "suite.txt", std::string("{\n2,400,") + FenUtility::startFen + "\n2,399," + FenUtility::startFen + "\n}\n");
    CommandResult r = RunPerft("--suite '" + suite.string() + "'");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Test 2/2 Failed. Generated 400 moves in "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Suite failed. Total time: "), std::string::npos) << r.out;
    std::filesystem::remove(suite);
}

// Status 2 keeps input that cannot be run apart from status 1, a run whose counts were wrong. No
// arguments at all are an error too, not a request for a default run.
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
        // The output has to begin with the error, so nothing may be printed before the input is
        // found bad. For the missing expected file this means it is opened before any count is
        // shown.
        EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << arguments << ": " << r.out;
    }
}

}  // namespace
