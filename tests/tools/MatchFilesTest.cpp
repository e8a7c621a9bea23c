// The match folder: the two files' JSON, refused player names, and the watcher, which hands
// every changed file to the main thread and keeps running after a file it cannot read.
#include "DevLogCapture.h"
#include "FramesUntil.h"
#include "TemporaryFolder.h"
#include "tools/PlayerInfo.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusInfo.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using testing_support::DevLogCapture;
using testing_support::TemporaryFolder;

using namespace Chess::Testing;

namespace {

// Runs frames until `done` holds, for at most `limit`.
bool FramesUntil(VersusCommunication& communication, const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // Update runs on the calling test's own thread, once per frame, so the handlers below can
    // write to local variables without a lock. The result says whether `done` held in time. Tests
    // use it both ways: ASSERT_TRUE waits for something to happen, and EXPECT_FALSE with a short
    // limit checks that nothing does.
    return testing_support::FramesUntil([&] { communication.Update(); }, done, limit);
}

// The whole text is compared, so a renamed member, another order or an added space fails. The
// record stands in parentheses because the preprocessor splits macro arguments at commas inside
// braces.
TEST(MatchFiles, RecordsAreCompactJsonInFieldOrder) {
    EXPECT_EQ((PlayerInfo{"A", 5230, 0, 0}.ToJson()), R"({"playerName":"A","id":5230,"lastMovePly":0,"lastMove":0})");
    EXPECT_EQ((VersusInfo{17, -4, true, 3, 12, 1350}.ToJson()),
              R"({"whiteID":17,"blackID":-4,"gameInProgress":true,"gameNumber":3,"numPly":12,"lastMove":1350})");
}

// Members may come in another order, and unknown ones such as "extra" are passed over even when
// they hold an array. Members that are absent keep zero. 65535 is the largest lastMove that is
// read; the next test shows 65536 refused.
TEST(MatchFiles, ReadingFillsTheMembersPresent) {
    const PlayerInfo player = PlayerInfo::FromJson(R"({ "lastMove": 65535, "playerName": "B", "extra": [1] })");
    EXPECT_EQ(player.playerName, "B");
    EXPECT_EQ(player.lastMove, 65535);
    EXPECT_EQ(player.id, 0);
    const VersusInfo info = VersusInfo::FromJson(R"({"gameInProgress":true,"numPly":7})");
    EXPECT_TRUE(info.gameInProgress);
    EXPECT_EQ(info.numPly, 7);
    EXPECT_EQ(info.gameNumber, 0);
}

TEST(MatchFiles, ReadingRefusesWhatDoesNotFit) {
    // The numbers sit just past the range of their field: 65536 is one more than sixteen bits
    // hold, -1 is below zero, and 2147483648 is one more than a signed 32-bit integer holds.
    // "[1,2]" is valid JSON but not an object, and the string "7" is not converted to a number.
    for (const char* text : {"", "{", "[1,2]", R"({"lastMove":65536})", R"({"lastMove":-1})", R"({"id":"7"})",
                             R"({"id":2147483648})", R"({"playerName":5})"}) {
        EXPECT_THROW(PlayerInfo::FromJson(text), std::runtime_error) << text;
    }
    // A number does not count as a boolean, not even 1.
    EXPECT_THROW(VersusInfo::FromJson(R"({"gameInProgress":1})"), std::runtime_error);
    // Values nested without end are refused before they are parsed (copying or writing them
    // out would recurse as deep as they nest); others are named by their kind, not written out.
    const std::string deep(200000, '[');
    // The braces are balanced around an innermost 1, so the text is well formed and its depth is
    // the only reason to refuse it.
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < 200000; i++) text += "{\"a\":";
        return text + "1" + std::string(200000, '}');
    }();
    // Each text is paired with its full message. The unclosed `deep` still gets the depth message,
    // so depth is judged before syntax. Three levels pass that check and reach the one for the
    // field's type. A short string such as "x" is quoted, while the long one is given by its
    // length. 1e999 is too large for a double and fails as JSON; 18446744073709551616 is 2^64, one
    // more than an unsigned 64-bit integer holds, so it arrives as a floating-point value and is
    // printed as one.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"id":)" + deep + std::string(200000, ']') + R"(,"lastMove":1})", "nested deeper than 64 levels"},
        {R"({"id":)" + deepObject + "}", "nested deeper than 64 levels"},
        {deep + std::string(200000, ']'), "nested deeper than 64 levels"},
        {deep, "nested deeper than 64 levels"},
        {R"({"id":[[[1]]]})", R"(member "id" does not fit its field: an array)"},
        {R"({"id":{"a":{"b":1}}})", R"(member "id" does not fit its field: an object)"},
        {R"({"playerName":"[[[[{{{{", "id":"x"})", R"(member "id" does not fit its field: "x")"},
        {R"({"id":")" + std::string(100000, '7') + R"("})",
         R"(member "id" does not fit its field: a string of 100000 characters)"},
        {R"({"id":1e999})", "not valid JSON"},
        {R"({"id":18446744073709551616})", R"(member "id" does not fit its field: 1.8446744073709552e+19)"},
    };
    for (const auto& [text, message] : refused) {
        try {
            // The failure on the next line is reached only when nothing was thrown. It prints 40
            // characters, because some of these texts are hundreds of thousands long.
            PlayerInfo::FromJson(text);
            ADD_FAILURE() << "read: " << text.substr(0, 40);
        } catch (const std::runtime_error& error) {
            // `message` is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
    try {
        PlayerInfo::FromJson(R"({"lastMove":"e2e4"})");
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("lastMove"), std::string::npos) << error.what();
    }
}

// The name becomes part of a file name: nothing but letters, digits, "-" and "_" may pass.
TEST(MatchFiles, PlayerNamesThatCouldLeaveTheFolderAreRefused) {
    TemporaryFolder folder;
    VersusCommunication communication(folder.path.string());
    // The last name is UTF-8, whose bytes above 127 do not count as letters. Its hex escape ends
    // at the "l", which is no hex digit.
    for (const std::string name :
         {"../escape", "..", "a/b", "a\\b", "", "two words", "dot.name", "tab\t", "M\xC3\xBCller"}) {
        EXPECT_FALSE(VersusCommunication::IsValidPlayerName(name)) << name;
        // The writer has to refuse the name itself and not rely on its caller having asked
        // IsValidPlayerName.
        EXPECT_THROW(communication.WritePlayerInfo(PlayerInfo{name, 1, 0, 0}), std::invalid_argument) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path / "escape_1.player"));
    // A default-constructed directory_iterator is the end, so the distance is the number of
    // entries, and no refused write may leave a file behind. The folder itself must exist by now,
    // since iterating over a missing one throws.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(communication.CommunicationPath()),
                            std::filesystem::directory_iterator()),
              0);
    for (const std::string name : {"A", "engine-2_b", "Z9"}) {
        EXPECT_TRUE(VersusCommunication::IsValidPlayerName(name)) << name;
    }
    communication.WritePlayerInfo(PlayerInfo{"engine-2_b", 77, 0, 0});
    // The file name joins "Player_", the name, "_" and the id, here engine-2_b and 77. The name
    // may itself contain the "_" that separates the parts. GetPlayerFiles gives paths that include
    // the folder, not bare file names.
    EXPECT_EQ(
        communication.GetPlayerFiles(),
        (std::vector<std::string>{
            (std::filesystem::path(communication.CommunicationPath()) / "Player_engine-2_b_77.player").string()}));
}

// The fixture holds nothing; it only carries the watching mode, so each test below runs once per
// mode.
class Watcher : public testing::TestWithParam<FileWatcher::Mode> {};

TEST_P(Watcher, ReportsEveryChangedFileOnTheMainThread) {
    TemporaryFolder folder;
    VersusCommunication communication(folder.path.string(), GetParam());
    // For Automatic this demands that the watcher did not fall back to polling, so the machine
    // running the test must support change notification.
    EXPECT_EQ(communication.UsesPolling(), GetParam() == FileWatcher::Mode::Polling);
    std::vector<std::string> players;
    std::vector<int> managerPlies;
    const auto mainThread = std::this_thread::get_id();
    communication.onPlayerUpdated.Add([&](const PlayerInfo& info) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        players.push_back(info.playerName);
    });
    communication.onManagerUpdated.Add([&](const VersusInfo& info) { managerPlies.push_back(info.numPly); });

    // Three files changed within one frame: none of them is lost.
    communication.WritePlayerInfo(PlayerInfo{"A", 1, 0, 0});
    communication.WritePlayerInfo(PlayerInfo{"B", 2, 0, 0});
    communication.WriteManagerFile(VersusInfo{1, 2, true, 1, 0, 0});
    // The counts are compared with ==, so a file reported twice within the same frame also runs
    // into the time limit. ASSERT stops the test here, before later checks build on missing
    // notifications.
    ASSERT_TRUE(FramesUntil(communication, [&] { return players.size() == 2 && managerPlies.size() == 1; }));
    // The order in which files changed in the same frame are reported is left open, so the names
    // are sorted before they are compared.
    std::sort(players.begin(), players.end());
    EXPECT_EQ(players, (std::vector<std::string>{"A", "B"}));
    // Any file named Manager is read as the manager file.
    folder.Write("Communication/Manager.txt", "ignored");
    // The text of Manager.txt is not JSON, so the second notification cannot have been filled from
    // it. The change only triggers a read of the manager file written earlier.
    ASSERT_TRUE(FramesUntil(communication, [&] { return managerPlies.size() == 2; }));
}

TEST_P(Watcher, AFileThatIsNotJsonIsLoggedAndTheWatcherKeepsRunning) {
    TemporaryFolder folder;
    // Declared before `communication` and therefore destroyed after it, so the capture is still in
    // place while the watcher shuts down.
    DevLogCapture log;
    VersusCommunication communication(folder.path.string(), GetParam());
    std::vector<int> managerPlies;
    communication.onManagerUpdated.Add([&](const VersusInfo& info) { managerPlies.push_back(info.numPly); });

    folder.Write("Communication/Manager.json", R"({"whiteID":1,"blackID":2,"gameInPro)");  // half written
    ASSERT_TRUE(FramesUntil(communication, [&] { return !log.Errors().empty(); }));
    // rfind with position 0 tests for a prefix. What follows it is the reader's own message and is
    // left open.
    EXPECT_EQ(log.Errors().front().rfind("Could not read Manager.json: ", 0), 0u) << log.Errors().front();
    // whiteID and blackID were complete in the broken text, yet a failed read must not hand on a
    // partly filled record.
    EXPECT_TRUE(managerPlies.empty());

    // Five plies tell this record from a default one, whose numPly would be 0.
    communication.WriteManagerFile(VersusInfo{1, 2, true, 1, 5, 0});  // the rest arrives
    ASSERT_TRUE(FramesUntil(communication, [&] { return !managerPlies.empty(); }));
    EXPECT_EQ(managerPlies, (std::vector<int>{5}));
}

// An empty file is one whose writer has just opened it: no error, and no notification until
// the content arrives.
TEST_P(Watcher, AnEmptyFileIsWaitedForQuietly) {
    TemporaryFolder folder;
    DevLogCapture log;
    VersusCommunication communication(folder.path.string(), GetParam());
    int updates = 0;
    communication.onManagerUpdated.Add([&](const VersusInfo&) { updates++; });
    communication.CreateManagerFile();
    EXPECT_TRUE(communication.ManagerFileExists());
    // Either outcome ends the wait early: a notification for the empty file, or an error about it.
    // Passing therefore takes the full 300 ms.
    EXPECT_FALSE(FramesUntil(
        communication, [&] { return updates > 0 || !log.Errors().empty(); }, std::chrono::milliseconds(300)));
    // A default record is enough, because the test counts notifications and does not look at their
    // content.
    communication.WriteManagerFile(VersusInfo{});
    EXPECT_TRUE(FramesUntil(communication, [&] { return updates == 1; }));
    EXPECT_TRUE(log.Errors().empty());
}

// A player file removed before its change is read is a player that left (it removes its file
// when it stops): nothing to log.
TEST_P(Watcher, APlayerFileRemovedBeforeItIsReadIsNoError) {
    TemporaryFolder folder;
    DevLogCapture log;
    VersusCommunication communication(folder.path.string(), GetParam());
    int updates = 0;
    communication.onPlayerUpdated.Add([&](const PlayerInfo&) { updates++; });
    communication.WritePlayerInfo(PlayerInfo{"Gone", 3, 0, 0});
    // No frame runs between the write and the removal, so Update first gets to see the change when
    // the file is already gone.
    std::filesystem::remove(folder.path / "Communication" / "Player_Gone_3.player");
    // The message is evaluated only if the expectation fails, which means that an error was
    // logged, so front() is not called on an empty list.
    EXPECT_FALSE(FramesUntil(
        communication, [&] { return !log.Errors().empty(); }, std::chrono::milliseconds(300)))
        << log.Errors().front();
    EXPECT_EQ(updates, 0);
}

// The last argument names the instances, giving for example
// MatchFiles/Watcher.AnEmptyFileIsWaitedForQuietly/Polling. GoogleTest requires these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(MatchFiles, Watcher, testing::Values(FileWatcher::Mode::Automatic, FileWatcher::Mode::Polling),
                         [](const testing::TestParamInfo<FileWatcher::Mode>& info) {
                             return std::string(info.param == FileWatcher::Mode::Polling ? "Polling" : "Inotify");
                         });

}  // namespace
