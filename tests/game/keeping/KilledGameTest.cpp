// The game killed at any instant comes back: a real quillmate process plays a clocked game
// against the computer (player 1's moves made for them, --autoplay), and is killed with
// SIGKILL at seeded instants, some of them the moment a save's temporary file appears, so
// during the save itself; the next start goes back into the saved game (--continue). After
// every kill the save reads (never a broken file), holds the last move made or the one before
// (the moves are counted from the "On Move" lines the process wrote before making each), keeps
// every move of the game it came back from, and its clocks hold together and are neither older
// than the newest save seen before the kill nor ahead of the time that passed. That the save is
// never more than a second behind the running clock is the autosave's own test; here it is
// what was saved last that must survive. Four games run side by side, fifty kills each.
#include "game/keeping/GameArchive.h"
#include "game/keeping/SavedGame.h"
#include "game/keeping/SavedGameFile.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNGameMoves.h"
#include "platform/storage/KeptFile.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

constexpr int kChains = 4;
constexpr int kKillsEach = 50;
constexpr double kBaseSeconds = 600;

std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double Spent(const GameRecord& record) { return record.clock(true).spent + record.clock(false).spent; }

// One game played, killed and started again, in a data folder of its own.
class KilledGame {
public:
    KilledGame(fs::path folder, std::uint32_t seed) : folder_(std::move(folder)), random_(seed) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The weakest level answers at once, so a game goes far in the time the test has.
        std::ofstream(folder_ / "preferences.json") << "{\"level\": \"Beginner\"}\n";
    }

    // Runs, kills and checks; failures say which kill of which game.
    void Run(int kills) {
        for (kill_ = 1; kill_ <= kills; kill_++) {
            SCOPED_TRACE(folder_.filename().string() + ", kill " + std::to_string(kill_));
            RunOnce();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    int killsDuringASave = 0;
    int gamesFinished = 0;

private:
    fs::path folder_;
    std::mt19937 random_;
    int kill_ = 0;
    std::optional<GameRecord> before_;  // what the last run left saved

    fs::path Save() const { return folder_ / SavedGameFile::fileName; }

    pid_t Spawn(const std::vector<std::string>& arguments, const fs::path& log) const {
        std::vector<std::string> environment = {"QUILLMATE_DATA_DIR=" + folder_.string()};
        for (char** entry = environ; *entry; entry++) {
            if (std::string(*entry).rfind("QUILLMATE_DATA_DIR=", 0) != 0 &&
                std::string(*entry).rfind("DISPLAY=", 0) != 0)
                environment.push_back(*entry);
        }
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        return failed ? -1 : pid;
    }

    void RunOnce() {
        const bool resuming = fs::exists(Save());
        std::vector<std::string> arguments = {QUILLMATE_BINARY_DIR "/apps/quillmate", "--headless", "--autoplay",
                                              std::to_string(random_())};
        if (resuming) {
            arguments.push_back("--continue");
        } else {
            for (const char* word : {"--scene", "Ai2D", "--clock"}) arguments.push_back(word);
            before_.reset();
        }
        const std::size_t archivedBefore = GameArchive::NamesIn(folder_ / GameArchive::folderName).size();
        // The instant: a wall-clock delay, or the moment the n-th save has written its temporary file.
        const bool duringASave = random_() % 3 == 0;
        const int saveToCatch = 1 + static_cast<int>(random_() % 4);
        const auto delay = std::chrono::milliseconds(20 + random_() % 1200);

        const int watch = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        inotify_add_watch(watch, folder_.c_str(), IN_CREATE | IN_MOVED_TO);
        const fs::path log = folder_.parent_path() / (folder_.filename().string() + ".log");
        const auto started = WallClock::now();
        const pid_t pid = Spawn(arguments, log);
        ASSERT_GT(pid, 0);

        std::optional<GameRecord> seen;  // the newest save read before the kill
        // When it was written at the earliest: the look at the folder before the one that saw
        // it (the test may see a save long after it was made on a loaded machine).
        WallClock::time_point seenAt;
        WallClock::time_point lookedBefore = started;
        int temporaries = 0;
        const auto deadline = started + (duringASave ? std::chrono::milliseconds(4000) : delay);
        bool caught = false;
        while (!caught && WallClock::now() < deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now());
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0) continue;
            alignas(inotify_event) char buffer[4096];
            const auto writtenAfter = lookedBefore;
            lookedBefore = WallClock::now();
            const ssize_t got = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string name = event->len ? event->name : "";
                if ((event->mask & IN_CREATE) &&
                    name == platform::KeptFile::TemporaryFor(SavedGameFile::fileName).string() && duringASave &&
                    ++temporaries == saveToCatch) {
                    ::kill(pid, SIGKILL);
                    caught = true;
                }
                if (!caught && (event->mask & IN_MOVED_TO) && name == SavedGameFile::fileName) {
                    try {
                        seen = SavedGame::FromText(Text(Save())).record;
                        seenAt = writtenAfter;
                    } catch (const std::exception& error) {
                        ADD_FAILURE() << "a save read while the game ran: " << error.what();
                    }
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        ::kill(pid, SIGKILL);
        const auto killedAt = WallClock::now();
        int status = 0;
        waitpid(pid, &status, 0);
        close(watch);
        const double ran = std::chrono::duration<double>(killedAt - started).count();

        const std::string written = Text(log);
        std::size_t made = 0;
        for (std::size_t at = written.find("On Move\n"); at != std::string::npos;
             at = written.find("On Move\n", at + 1))
            made++;
        ASSERT_EQ(written.find("error"), std::string::npos) << written;
        if (fs::exists(platform::KeptFile::TemporaryFor(Save()))) killsDuringASave++;
        const std::size_t movesBefore = before_ ? before_->moves.size() : 0;
        const std::size_t total = movesBefore + made;

        if (!fs::exists(Save())) {
            const std::size_t archived = GameArchive::NamesIn(folder_ / GameArchive::folderName).size();
            if (archived > archivedBefore) {
                gamesFinished++;  // it ended: the archive has it, whole
                const std::string newest = GameArchive::NamesIn(folder_ / GameArchive::folderName).front();
                const std::string archived = Text(folder_ / GameArchive::folderName / newest);
                PGNCollectionReader reader(archived);
                PGNGame game;
                ASSERT_TRUE(reader.Next(game));
                try {
                    EXPECT_EQ(PGNGameMoves::Read(game).moves.size(), total) << newest;
                } catch (const std::invalid_argument& error) {
                    ADD_FAILURE() << newest << " does not read: " << error.what();
                }
            } else {
                EXPECT_LE(total, 1u) << "no save, yet moves were made";
            }
            before_.reset();
            return;
        }
        GameRecord after;
        try {
            after = SavedGame::FromText(Text(Save())).record;
        } catch (const std::exception& error) {
            FAIL() << "the save after the kill does not read: " << error.what();
        }
        EXPECT_TRUE(after.moves.size() == total || after.moves.size() + 1 == total)
            << after.moves.size() << " moves saved, " << total << " made";
        if (before_) {
            ASSERT_GE(after.moves.size(), before_->moves.size());
            EXPECT_TRUE(std::equal(before_->moves.begin(), before_->moves.end(), after.moves.begin()))
                << "a move of the game it came back from was lost";
            EXPECT_GE(Spent(after) + 1e-9, Spent(*before_)) << "time went back";
            EXPECT_LE(Spent(after), Spent(*before_) + ran + 0.05) << "time while closed was counted";
        }
        for (const bool white : {true, false}) {
            EXPECT_NEAR(after.clock(white).remaining + after.clock(white).spent, kBaseSeconds, 1e-6)
                << "the clocks hold together";
        }
        if (seen && seen->id == after.id) {
            EXPECT_GE(Spent(after) + 1e-9, Spent(*seen)) << "older than a save seen before the kill";
            // Within the second a game comes back to: on a loaded machine a save's clocks were
            // seen a tenth of a second ahead of the time between the looks.
            EXPECT_LE(Spent(after), Spent(*seen) + std::chrono::duration<double>(killedAt - seenAt).count() + 1.0);
        }
        before_ = after;
    }
};

TEST(KilledGame, EveryKillComesBackToTheLastSavedMoveOrTheOneBefore) {
    const fs::path base = fs::temp_directory_path() / ("quillmate-killed-" + std::to_string(::getpid()));
    std::vector<KilledGame> games;
    for (int i = 0; i < kChains; i++) games.emplace_back(base / ("game" + std::to_string(i)), 1000 + i);
    std::vector<std::thread> running;
    for (KilledGame& game : games) running.emplace_back([&game] { game.Run(kKillsEach); });
    for (std::thread& thread : running) thread.join();
    int duringASave = 0, finished = 0;
    for (const KilledGame& game : games) {
        duringASave += game.killsDuringASave;
        finished += game.gamesFinished;
    }
    std::printf("%d kills, %d of them during a save (its temporary file left behind), %d games finished\n",
                kChains * kKillsEach, duringASave, finished);
    fs::remove_all(base);
}

}  // namespace
