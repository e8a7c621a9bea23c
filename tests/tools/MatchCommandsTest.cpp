// Two match-player processes and a match-manager in a fresh folder play a short match: the
// manager's lines, the players' lines and the game records.
#include "TemporaryFolder.h"
#include "engine/TextAsset.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

using testing_support::TemporaryFolder;

// Runs the match-player and match-manager programs as real child processes that share a temporary
// folder, and judges them by their exit status, their logs and the game records. Process starts a
// program with this environment and sends its output to a log file. The tests wait for the manager
// to end or for a text to appear in the logs, then stop what still runs and collect it. Each
// Process is declared after the folder, so it is gone before the folder is.
extern char** environ;

namespace {

// A child process with its standard output and error in a file.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::string& outputFile) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in the order they are added. Standard output must point at
        // the file before standard error is made a copy of it; the other way round, errors would
        // still go where the test's own do.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // The pointers lead into the caller's strings, which outlive the call. The list must end
        // in a null pointer, and the cast is there only because the interface asks for char*
        // without const.
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // argv[0] is taken as a path, with no search through PATH. The call returns 0 on success
        // and an error number otherwise, so a failure is kept in started for the test to check.
        started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    // Covers a test that leaves early on a failed assertion: the child is killed outright and then
    // collected, so neither a running program nor a zombie remains. A child already waited for is
    // left alone, since the system may have given its pid to another process.
    ~Process() {
        if (started && !waited) {
            kill(pid, SIGKILL);
            Wait();
        }
    }
    // Two copies would both kill and collect the same child.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Started() const { return started; }
    // Only asks the program to end; Wait must follow to collect it. Call it only after Started has
    // been checked: pid is -1 until a child exists, and kill takes -1 to mean every process it may
    // signal.
    void Stop() const { kill(pid, SIGTERM); }
    // The exit status, or -1 when the process did not exit normally.
    int Wait() {
        // Blocks until the child ends. Call it once for each child: a second waitpid would find
        // nothing to collect and leave status at 0, which reads as a normal exit.
        int status = 0;
        waitpid(pid, &status, 0);
        waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid = -1;
    bool started = false;
    bool waited = false;
};

TEST(MatchCommands, TwoPlayersAndAManagerPlayAShortMatch) {
    TemporaryFolder folder;
    // A shallow fixed-depth search: each move still takes the player's one-second minimum.
    folder.Write("fast.json", R"({"depth": 2, "useIterativeDeepening": true, "useFixedDepthSearch": true,
                                   "useTranspositionTable": true, "book": null})");
    const std::string dir = folder.path.string();
    Process first({MATCH_PLAYER_COMMAND, "--name", "First", "--settings", folder.File("fast.json"), "--dir", dir},
                  folder.File("first.log"));
    // Gives First a head start, as the log lines below expect it to have White in game 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Process second({MATCH_PLAYER_COMMAND, "--name", "Second", "--settings", folder.File("fast.json"), "--dir", dir},
                   folder.File("second.log"));
    // Three plies cannot decide these games, so both are cut off and scored as draws, which gives
    // the +0 =2 -0 checked below. Two games let each player have White once.
    Process manager(
        {MATCH_MANAGER_COMMAND, "--dir", dir, "--games", "2", "--max-plies", "3", "--pgn", folder.File("match.pgn")},
        folder.File("manager.log"));
    ASSERT_TRUE(first.Started() && second.Started() && manager.Started());

    // The manager ends by itself after its two games, so it is waited for without a signal. The
    // players run on until they are stopped, and must then exit with 0.
    EXPECT_EQ(manager.Wait(), 0) << folder.Read("manager.log");
    first.Stop();
    second.Stop();
    EXPECT_EQ(first.Wait(), 0) << folder.Read("first.log");
    EXPECT_EQ(second.Wait(), 0) << folder.Read("second.log");

    const std::string managerLog = folder.Read("manager.log");
    EXPECT_NE(managerLog.find("Game 1 started: First (white) vs Second (black)"), std::string::npos) << managerLog;
    EXPECT_NE(managerLog.find("Game 2 started: Second (white) vs First (black)"), std::string::npos) << managerLog;
    // Two draws are a score of one half, an Elo difference of 0. Both results being equal, there
    // is no spread either, so the margin is 0.0 too.
    EXPECT_NE(managerLog.find("Match over: First vs Second: +0 =2 -0, Elo difference +0.0 +/- 0.0"), std::string::npos)
        << managerLog;
    EXPECT_EQ(managerLog.find("error"), std::string::npos) << managerLog;

    const std::string firstLog = folder.Read("first.log");
    // With White, First begins to think at ply 0; with Black in game 2 its first turn comes after
    // one move, at ply 1.
    for (const char* line :
         {"Game 1 started. Playing as White", "Started thinking... ply = 0",
          "Submitted Move (move = ", "Game 2 started. Playing as Black", "Started thinking... ply = 1"}) {
        EXPECT_NE(firstLog.find(line), std::string::npos) << line << "\n" << firstLog;
    }
    EXPECT_EQ(firstLog.find("error"), std::string::npos) << firstLog;

    const TextAsset record = TextAsset::Load(folder.File("match.pgn"));
    PGNCollectionReader reader(record.text);
    PGNGame game;
    for (const char* white : {"First", "Second"}) {
        ASSERT_TRUE(reader.Next(game)) << record.text;
        EXPECT_EQ(game.TagValue("White"), white);
        EXPECT_EQ(game.Result(), "1/2-1/2");
        EXPECT_EQ(PGNLoader::MovesFromPGN(game.BareMoveText()).size(), 3u) << game.BareMoveText();
    }
    // The players leave no files behind for a later manager to pair with.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path / "Communication"),
                            std::filesystem::directory_iterator()),
              1);
}

// Any file in the shared folder gives the programs at most a logged error: a file nested
// without end (once a stack overflow while the error was being written), one that is not
// JSON, one that is not text. Both run on until they are stopped.
TEST(MatchCommands, DamagedFilesInTheFolderAreLoggedAndTheProgramsRunOn) {
    TemporaryFolder folder;
    const std::string dir = folder.path.string();
    Process player({MATCH_PLAYER_COMMAND, "--name", "Solo", "--dir", dir}, folder.File("player.log"));
    Process manager({MATCH_MANAGER_COMMAND, "--dir", dir}, folder.File("manager.log"));
    ASSERT_TRUE(player.Started() && manager.Started());
    // Polls up to 200 times with 50 milliseconds between, about ten seconds in all, and returns as
    // soon as the condition holds. The final call gives it one more chance after the last pause.
    const auto eventually = [](const std::function<bool()>& done) {
        for (int tries = 0; tries < 200 && !done(); tries++) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return done();
    };
    // Both logs are read afresh on each try, because the programs are still adding to them.
    const auto bothSay = [&](const std::string& text) {
        return eventually([&] {
            return folder.Read("player.log").find(text) != std::string::npos &&
                   folder.Read("manager.log").find(text) != std::string::npos;
        });
    };
    // Both watch the folder once they have said so.
    ASSERT_TRUE(eventually([&] {
        return folder.Read("player.log").find("is waiting in") != std::string::npos &&
               folder.Read("manager.log").find("Waiting for two players") != std::string::npos;
    })) << folder.Read("player.log")
        << folder.Read("manager.log");

    // The brackets balance, so the text is well-formed JSON and only its depth, 300000 against a
    // limit of 64, is a reason to refuse it.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    folder.Write("Communication/Manager.json", R"({"whiteID":)" + deep + R"(,"blackID":)" + deep + "}");
    folder.Write("Communication/Player_Deep_1.player", R"({"id":)" + deep + R"(,"lastMove":1})");
    EXPECT_TRUE(bothSay("Could not read Manager.json: nested deeper than 64 levels"))
        << folder.Read("player.log") << folder.Read("manager.log");
    // The bytes FF and FE occur nowhere in valid UTF-8. Writing over the same file also shows that
    // both programs are still watching it after the first error.
    folder.Write("Communication/Manager.json", "\xff\xfe{");
    EXPECT_TRUE(bothSay("Could not read Manager.json: not valid JSON")) << folder.Read("player.log");

    player.Stop();
    manager.Stop();
    EXPECT_EQ(player.Wait(), 0) << folder.Read("player.log");
    // Stopped before any match was played, the manager ends with 130, unlike the 0 it returns
    // after a finished match.
    EXPECT_EQ(manager.Wait(), 130) << folder.Read("manager.log");
    // Only the manager is held to reporting the player's file. Its log is read after Wait, when
    // nothing more can be added to it.
    EXPECT_NE(folder.Read("manager.log").find("Could not read Player_Deep_1.player: nested deeper than 64 levels"),
              std::string::npos)
        << folder.Read("manager.log");
}

}  // namespace
