// The "Archive" scene on the headless backend: the list of kept games (only the rows in view
// read), a filter and the statistics, a game opened from the list and stepped through by the
// buttons and by a tap on a move, Copy PGN, Delete after its question, "Play from here", a
// hand-off to another screen, and the game's panels beside the board on every screen.
#include "KeptGames.h"
#include "PanelsBesideTheBoard.h"
#include "ScopedDataFolder.h"
#include "ScreenCentre.h"
#include "ScreenShapes.h"
#include "TestApp.h"
#include "choices/Globals.h"
#include "core/FenUtility.h"
#include "game/archive/ArchiveGameView.h"
#include "game/archive/ArchiveList.h"
#include "game/archive/ArchiveScene.h"
#include "game/archive/ArchiveScreen.h"
#include "game/keeping/GameArchive.h"
#include "game/keeping/NextGame.h"
#include "game/review/ReviewedGames.h"
#include "platform/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Keeps an archive in a data folder of its own and works the screen by taps on objects found by
// name. A test adds its games first and then calls Open, which builds the scene over them; the
// taps need Open to have run, as there is no app before it.
class ArchiveScene : public ::testing::Test {
protected:
    // Declared before the app, so it is destroyed after it: the folder is still there while the
    // app shuts down.
    testing_support::ScopedDataFolder folder;
    std::unique_ptr<platform::testing::TestApp> t;
    // The name and position of each game handed to another screen, filled by the callback that
    // Open passes in, so a hand-off can be checked without that screen.
    std::vector<std::pair<std::string, int>> handedOff;

    // Games a minute apart: the fool's mate between two people, and every third a game lost to
    // the computer.
    void AddGames(int count) {
        for (int i = 0; i < count; i++) {
            GameRecord record = keeping_testing::FoolsMate();
            // This takes i = 0, 3, 6 and so on: 20 of 60 games are lost to the computer and the
            // other 40 are fool's mates.
            if (i % 3 == 0) {
                record = keeping_testing::Played(FenUtility::startFen,
                                                 {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"},
                                                 keeping_testing::AgainstComputer("Beginner"));
                // Player one gets black, and the seven half-moves end with white's mate on f7, so
                // the game counts as lost.
                record.seats.one.white = false;
                record.seats.two.white = true;
                record.result = Result::BlackIsMated;
            }
            // Later games start later, so the last one added stands first in a list that shows the
            // newest first.
            record.started = keeping_testing::FoolsMate().started + std::chrono::minutes(i);
            GameArchive::Add(record);
        }
    }
    void Open(int width = 1920, int height = 1080) {
        const std::vector<GameHandOff> handOffs = {
            {"ReviewBtn", "Review",
             [this](const ArchivedGame& game, int position) { handedOff.emplace_back(game.name, position); }}};
        // The two game scenes have a name but no builder: enough to see which one the archive
        // leads to, without setting up a game.
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{
                {archiveSceneName, [handOffs](platform::Scene& scene) { BuildArchiveScene(scene, handOffs); }},
                {"Ai2D", nullptr},
                {"Human2D", nullptr}},
            1.0f / 60, width, height);
        t->app->LoadFirstScene(0);
        // The screen gets two frames before a test looks at it.
        t->Frames(2);
    }
    // Looked up at each call and not kept, because the object belongs to a scene that a test may
    // leave.
    ArchiveScreen& screen() const { return *platform::GameObject::FindObjectOfType<ArchiveScreen>(); }
    ArchiveGameView& view() const { return *platform::GameObject::FindObjectOfType<ArchiveGameView>(); }
    ArchiveList& list() const { return *platform::GameObject::FindObjectOfType<ArchiveList>(); }
    std::string LabelText(const std::string& name) const {
        const platform::GameObject* object = platform::GameObject::Find(name);
        const platform::Label* label = object ? object->GetComponentInChildren<platform::Label>() : nullptr;
        // A missing object and one without a label both give an empty text, so a wrong name shows
        // up as a failed comparison and not as a crash.
        return label ? label->text : "";
    }
    // An object that Find does not return counts as not shown; its state is not looked at
    // separately.
    bool Shown(const std::string& name) const { return platform::GameObject::Find(name) != nullptr; }
    void Tap(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        // Ends only this helper when the object is missing, so nothing is tapped and the name
        // appears in the failure.
        ASSERT_NE(object, nullptr) << name;
        TapOn(*object);
    }
    void TapOn(platform::GameObject& object) {
        t->input->Tap(testing_support::ScreenCentre(*object.GetComponent<platform::RectTransform>()));
        // The tap is handled in this frame; work that the screen spreads over several frames needs
        // more of them from the test.
        t->Frames(1);
    }
    // The rows of the list in view, from the top.
    std::vector<platform::GameObject*> Rows() const {
        std::vector<platform::GameObject*> rows;
        for (platform::Label* label : list().gameObject().GetComponentsInChildren<platform::Label>()) {
            // A row is known by its "Players" label, whose parent is the row itself. Labels that
            // are not active are passed over, so only the rows on show are returned.
            if (label->gameObject().name == "Players" && label->gameObject().activeInHierarchy()) {
                rows.push_back(&label->gameObject().transform().parent()->gameObject());
            }
        }
        return rows;
    }
};

}  // namespace

TEST_F(ArchiveScene, ListsTheNewestFirstReadingOnlyTheRowsInView) {
    AddGames(200);
    Open();
    EXPECT_EQ(LabelText("Count"), "200 games, the newest first");
    // The two bounds allow for the number of rows that fit, yet are far below 200, so reading the
    // whole archive at the start would fail.
    EXPECT_LE(screen().shelf().ReadCount(), 12u) << "the rows in view, not the archive";
    EXPECT_GE(screen().shelf().ReadCount(), 4u);
    EXPECT_EQ(list().FirstShown(), 0u);
    // The newest was game 199, between two people; the one before it against the computer.
    const ArchiveShelf::Entry& newest = screen().shelf().At(0);
    ASSERT_TRUE(newest.game);
    // 199 divided by 3 leaves 1, so AddGames made this one a fool's mate between two people.
    EXPECT_EQ(newest.game->white, "Boris");

    // A drag up by a finger shows the games further down, and reads them as they come.
    const platform::Vector2 middle = testing_support::ScreenCentre(list());
    t->input->MovePointer(middle);
    t->input->PressButton();
    t->Frames(1);
    for (int i = 1; i <= 10; i++) {
        // Ten steps of 60 with a frame after each, 600 in all: the list moves along with the
        // finger and reads its new rows on the way, as it would in a real drag.
        t->input->MovePointer({middle.x, middle.y + 60.0f * i});
        t->Frames(1);
    }
    t->input->ReleaseButton();
    t->Frames(2);
    EXPECT_GE(list().FirstShown(), 2u);
    EXPECT_LE(screen().shelf().ReadCount(), 20u);
    // The wheel runs to the end of the list, and no further.
    t->input->MovePointer(middle);
    // Far enough to reach the end in one go. The smaller scroll below then has nothing left to run
    // through, and the first row shown must stay the same.
    t->input->Scroll({0, -400});
    t->Frames(2);
    const std::size_t end = list().FirstShown();
    EXPECT_GT(end, 190u);
    t->input->Scroll({0, -40});
    t->Frames(2);
    EXPECT_EQ(list().FirstShown(), end);
    // The last row in view still carries a text, so the list does not stop beyond its last game.
    EXPECT_EQ(Rows().back()->GetComponentInChildren<platform::Label>()->text.empty(), false);
}

TEST_F(ArchiveScene, AFilterAndTheStatisticsReadTheWholeArchiveAFewGamesAFrame) {
    AddGames(60);
    Open();
    Tap("Filter Lost");
    // Tap runs a single frame, and after it part of the archive is still unread; the count line
    // says so in the meantime.
    EXPECT_LT(screen().shelf().ReadCount(), 60u) << "read over frames, not at once";
    EXPECT_NE(LabelText("Count").find("Reading the games"), std::string::npos) << LabelText("Count");
    t->Frames(5);
    EXPECT_TRUE(screen().shelf().AllRead());
    // The lost games are those whose number divides by 3, 20 among the 60.
    EXPECT_EQ(LabelText("Count"), "20 games of 60");
    EXPECT_EQ(screen().rows().size(), 20u);
    for (const std::size_t row : screen().rows())
        EXPECT_EQ(screen().shelf().At(row).game->outcome, ArchivedGame::Outcome::Lost);
    Tap("Filter Won");
    // No further frames are needed this time: every game has been read, so the new filter answers
    // at once.
    EXPECT_EQ(LabelText("Count"), "40 games of 60");
    Tap("Statistics");
    EXPECT_TRUE(Shown("Stats Card"));
    EXPECT_FALSE(Shown("Archive List"));
    const platform::GameObject* card = platform::GameObject::Find("Stats Card");
    std::string body;
    for (const platform::Label* label : card->GetComponentsInChildren<platform::Label>()) {
        // The card holds several labels, and the figures are in the one named "Body".
        if (label->gameObject().name == "Body") body = label->text;
    }
    // The 20 losses and the 40 other games add up to the whole archive, so the statistics do not
    // keep to the "Won" filter that was set just before.
    EXPECT_EQ(body, "Beginner: 20 games, 0 won, 0 drawn, 20 lost\nTwo players: 40 games, 40 won, 0 drawn, 0 lost");
    // A filter also leads back from the statistics to the list.
    Tap("Filter All");
    EXPECT_TRUE(Shown("Archive List"));
    EXPECT_EQ(screen().rows().size(), 60u);
}

TEST_F(ArchiveScene, AGameOpensFromItsRowAndStepsThroughByButtonsAndMoves) {
    AddGames(4);
    Open();
    const std::vector<platform::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // The fourth row is the oldest game, the one lost to the computer.
    TapOn(*rows[3]);
    ASSERT_TRUE(screen().GameOpen());
    EXPECT_FALSE(Shown("List Page"));
    EXPECT_EQ(view().Shown()->name, GameArchive::Names()[3]);
    // A position is the number of half-moves made: 0 is the start, and this game of seven ends at
    // 7.
    EXPECT_EQ(view().ShownPosition(), 7) << "it opens at its end";
    Tap("First");
    EXPECT_EQ(view().ShownPosition(), 0);
    Tap("Forward");
    Tap("Forward");
    EXPECT_EQ(view().ShownPosition(), 2);
    Tap("Back");
    EXPECT_EQ(view().ShownPosition(), 1);
    Tap("Last");
    EXPECT_EQ(view().ShownPosition(), 7);
    // A tap on black's second move (Nc6) goes to the position after it.
    platform::Button* nc6 = nullptr;
    for (platform::Button* button : platform::GameObject::Find("Moves")->GetComponentsInChildren<platform::Button>()) {
        const auto* label = button->gameObject().GetComponentInChildren<platform::Label>();
        // The moves have no names of their own to look for, so the button is found by the text of
        // its label.
        if (label && label->text == "Nc6") nc6 = button;
    }
    ASSERT_NE(nc6, nullptr);
    t->input->Tap(testing_support::ScreenCentre(*nc6->GetComponent<platform::RectTransform>()));
    t->Frames(1);
    // The half-moves are e4, e5, Qh5, Nc6, so the position after Nc6 is number 4.
    EXPECT_EQ(view().ShownPosition(), 4);
    // MoveText counts from 0, so 6 is the seventh and last half-move.
    EXPECT_EQ(view().MoveText(6), "Qxf7#");

    Tap("ReviewBtn");
    ASSERT_EQ(handedOff.size(), 1u);
    // The other screen is given the position on show, 4 after the tap on Nc6, and not the end of
    // the game.
    EXPECT_EQ(handedOff[0], std::make_pair(GameArchive::Names()[3], 4));

    Tap("CopyPgn");
    // The text copied is the archive's own file, character for character.
    EXPECT_EQ(platform::Application::GetClipboard(), GameArchive::Read(GameArchive::Names()[3]));
    EXPECT_EQ(LabelText("Message"), "The game's PGN is copied.");

    Tap("BackToList");
    EXPECT_TRUE(Shown("List Page"));
    EXPECT_FALSE(screen().GameOpen());
}

TEST_F(ArchiveScene, DeleteAsksFirstAndThenRemovesTheGamesFile) {
    AddGames(3);
    Open();
    // Noted before anything is deleted, because the first name is a different one afterwards.
    const std::string first = GameArchive::Names()[0];
    TapOn(*Rows()[0]);
    ASSERT_TRUE(screen().GameOpen());
    Tap("Delete");
    ASSERT_TRUE(Shown("Question"));
    Tap("Cancel");
    EXPECT_FALSE(Shown("Question"));
    EXPECT_TRUE(fs::exists(GameArchive::Folder() / first)) << "nothing until it is confirmed";
    // The question has to come up again after a Cancel, and only its "Yes" removes the file.
    Tap("Delete");
    EXPECT_NE(LabelText("Question").find("cannot be brought back"), std::string::npos);
    Tap("Yes");
    EXPECT_FALSE(fs::exists(GameArchive::Folder() / first));
    EXPECT_TRUE(Shown("List Page"));
    EXPECT_EQ(LabelText("Count"), "2 games, the newest first");
}

TEST_F(ArchiveScene, PlayFromHereStartsANewGameFromThePositionShown) {
    AddGames(1);
    Open();
    TapOn(*Rows()[0]);
    Tap("First");
    Tap("Forward");  // after 1. e4, black to move
    Tap("PlayFromHere");
    ASSERT_TRUE(Shown("Question"));
    Tap("Yes");  // against the computer
    // The change of scene gets two frames before the active scene is asked for.
    t->Frames(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Ai2D");
    // The fields after the board belong to the position too: black to move, all castling rights,
    // and e3 as the square that the pawn has just passed over.
    EXPECT_EQ(NextGame::startPosition, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_TRUE(Globals::AiMode);
    EXPECT_EQ(Globals::p1Color, "black") << "player 1 plays the side to move";
    // startPosition is static and outlives this test; left set, it could start a later test's game
    // from this position.
    NextGame::startPosition.clear();
}

TEST_F(ArchiveScene, TheGamesPanelsStandBesideTheBoardOnEveryScreen) {
    AddGames(2);
    Open();
    // The panels belong to the game's page, so a game has to be open before they are measured.
    TapOn(*Rows()[0]);
    for (const auto& [width, height] : testing_support::kScreenShapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The same open game is resized from shape to shape, so the layout must also follow a
        // change of window and not only a fresh start.
        t->parts.window->Resize(width, height);
        t->Frames(2);
        testing_support::ExpectPanelsBesideTheBoard(*platform::GameObject::FindObjectOfType<BoardView>(),
                                                    platform::GameObject::Find("Game Page")->transform());
    }
}

TEST_F(ArchiveScene, PgnOnTheClipboardOrAFileGivenAtTheStartIsImportedAndListed) {
    AddGames(1);
    // The second game does not read, as its king cannot reach e3, so each import adds two games
    // and reports one.
    const std::string games =
        "[White \"Ann\"]\n[Black \"Bob\"]\n\n1. e4 e5 *\n\n[White \"Cy\"]\n[Black \"Di\"]\n\n1. e4 e5 2. Ke3 *\n\n"
        "[White \"Ed\"]\n[Black \"Flo\"]\n\n1. d4 d5 1/2-1/2\n";
    const fs::path file = folder.path / "games.pgn";
    std::ofstream(file) << games;
    // Static, and set before Open, because the scene picks it up as it starts.
    ArchiveScreen::fileToImport = file.string();
    Open();
    t->Frames(2);
    // It has to be emptied, or opening the archive again would import the same file again.
    EXPECT_TRUE(ArchiveScreen::fileToImport.empty()) << "taken once";
    ASSERT_TRUE(Shown("Question"));
    EXPECT_EQ(LabelText("Question").rfind("Imported 2 games.\n1 was not imported:\nGame 2 (Cy \u2013 Di): ", 0), 0u)
        << LabelText("Question");
    EXPECT_FALSE(Shown("Cancel")) << "a report has only its OK";
    Tap("Yes");
    // One game was there and two came in.
    EXPECT_EQ(LabelText("Count"), "3 games, the newest first");

    platform::Application::SetClipboard(games);
    // The same text goes in a second time and adds two more: games already in the archive are not
    // recognised as repeats, so 3 becomes 5.
    Tap("PastePgn");
    t->Frames(2);
    EXPECT_NE(LabelText("Question").find("Imported 2 games."), std::string::npos) << LabelText("Question");
    Tap("Yes");
    EXPECT_EQ(LabelText("Count"), "5 games, the newest first");

    // Blanks and line ends alone count as no text, and the question says so without anything being
    // imported.
    platform::Application::SetClipboard(" \n");
    Tap("PastePgn");
    EXPECT_NE(LabelText("Question").find("no text on the clipboard"), std::string::npos) << LabelText("Question");
    EXPECT_EQ(GameArchive::Names().size(), 5u);
}

TEST_F(ArchiveScene, AFullArchiveSaysThatOnlyTheMostRecentGamesAreKept) {
    const fs::path archive = GameArchive::Folder();
    const auto start = keeping_testing::FoolsMate().started;
    // Exactly as many files as the archive keeps, a minute apart so that each gets a name of its
    // own.
    for (std::size_t i = 0; i < GameArchive::mostKept; i++) {
        std::ofstream(archive / GameArchive::NameFor(start - std::chrono::minutes(i))) << "*\n";
    }
    Open();
    EXPECT_EQ(LabelText("Count"),
              "5000 games, the newest first (only the most recent are kept: older ones are dropped)");
    EXPECT_LE(screen().shelf().ReadCount(), 12u) << "the names are listed, the files not read";
}

// A game reviewed on this device says so in its row, with each side's accuracy (white's first,
// as the players are named); a game not reviewed says nothing of it.
TEST_F(ArchiveScene, AReviewedGamesRowShowsTheAccuracyOfEachSide) {
    AddGames(2);  // the newest: the fool's mate between two people
    const GameRecord fools = keeping_testing::FoolsMate();
    Board start;
    start.LoadPosition(fools.startPosition);
    ReviewedGames::Summary summary;
    summary.white.accuracy = 39.6;
    summary.black.accuracy = 97.2;
    // The key is made from the start position and the moves, without the time, so this summary
    // also fits the copy that AddGames dated a minute later. It is kept before Open, so the row
    // finds it when it is first drawn.
    ReviewedGames::Keep(ReviewedGames::KeyOf(start, fools.moves), summary);
    Open();
    const auto rowText = [](platform::GameObject& row) {
        std::string text;
        // All the labels of a row are joined, so the test does not depend on which of them carries
        // the accuracy.
        for (const platform::Label* label : row.GetComponentsInChildren<platform::Label>()) text += label->text + "\n";
        return text;
    };
    const std::vector<platform::GameObject*> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    // The accuracies are shown as whole numbers: 39.6 becomes 40 and 97.2 becomes 97.
    EXPECT_NE(rowText(*rows[0]).find("reviewed: accuracy 40 \u2013 97"), std::string::npos) << rowText(*rows[0]);
    // The second row is the game against the computer. Its moves are different, so it has another
    // key and no summary.
    EXPECT_EQ(rowText(*rows[1]).find("reviewed"), std::string::npos) << rowText(*rows[1]);
}
