// A game scene keeps its game: saved after moves and take-backs, while its clock runs and when
// the app goes to the background, played on from its save, put into the archive when it ends
// or when a new game takes its place.
#include "FlatGame.h"
#include "ScopedDataFolder.h"
#include "choices/ComputerLevel.h"
#include "choices/PlayerRating.h"
#include "game/keeping/GameArchive.h"
#include "game/keeping/NextGame.h"
#include "game/keeping/SavedGameFile.h"
#include "notation/PGNCollectionReader.h"
#include "platform/storage/KeptFile.h"
#include "platform/storage/Preferences.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace game_testing {
namespace {

// Runs a game scene frame by frame and compares the game held in memory with what the saved-game
// file and the archive hold on disk. A case begins with Start, makes moves with Play, lets time
// pass with Seconds or Frames, and then reads the disk back through Saved or the archive.
// NextGame::resume is static and would carry over from one case to the next, so it is cleared
// before and after each. The last case goes the whole way round: a game is saved, its app
// destroyed, and the save handed to a new app that plays on.
class Autosaving : public FlatGame {
protected:
    testing_support::ScopedDataFolder folder;  // every case's saves and archive its own

    // The folder member is constructed before SetUp runs, so the preferences are reloaded with
    // this case's own folder already in place.
    void SetUp() override {
        platform::Preferences::Reload();
        NextGame::resume.reset();
    }
    // Members of this class are destroyed before those inherited from FlatGame, so without this
    // reset the app in t would outlive the folder it saves into.
    void TearDown() override {
        t.reset();  // the scene's last save goes before the folder does
        NextGame::resume.reset();
    }

    // A function that returns a value cannot use ASSERT, so a missing game is thrown; that ends
    // the case instead of reading an empty optional. A reported problem fails the case but lets it
    // go on.
    static SavedGame Saved() {
        const SavedGameFile::Found found = SavedGameFile::Read();
        EXPECT_EQ(found.problem, "");
        if (!found.game) throw std::runtime_error("no saved game");
        return *found.game;
    }
    static std::string Tag(const std::string& archived, const std::string& name) {
        PGNCollectionReader reader(archived);
        PGNGame game;
        reader.Next(game);
        return game.TagValue(name);
    }
    GameChoices Clocked(bool computer = false) const {
        GameChoices choices;
        choices.computer = computer;
        choices.clock = TimeControl::TenMinutes();
        return choices;
    }
};

TEST_F(Autosaving, EveryMoveAndTakeBackIsSavedAndAGameWithoutMovesIsNot) {
    Start();
    Seconds(1);
    EXPECT_FALSE(SavedGameFile::Exists()) << "nothing to lose yet";
    Play("e2e4");
    EXPECT_EQ(Saved().record, game().Record());
    EXPECT_EQ(Saved().scene, "Human2D");
    Play("e7e5");
    // Between two people a take-back removes one move: e2e4 and e7e5 were made, so one is left.
    // The frame that follows gives the scene its chance to save.
    game().UndoMoves();
    Frames(1);
    const GameRecord saved = Saved().record;
    EXPECT_EQ(saved.moves.size(), 1u);
    EXPECT_EQ(saved.takeBacksUsed, 1);
    EXPECT_TRUE(saved.takenBackThisTurn);
    EXPECT_FALSE(std::filesystem::exists(platform::KeptFile::TemporaryFor(SavedGameFile::Path())));
}

TEST_F(Autosaving, ARunningClockIsSavedWithinASecondAtEveryFrame) {
    Start(Clocked());
    Play("e2e4");
    for (int frame = 0; frame < 200; frame++) {
        Frames(1);
        // After e2e4 it is Black's clock that runs, hence clock(false) on both sides of the
        // comparison.
        const GameClocks::Side saved = Saved().record.clock(false);
        EXPECT_LT(std::abs(saved.spent - clocks().side(false).spent), 1.0) << "frame " << frame;
        EXPECT_LT(std::abs(saved.remaining - clocks().side(false).remaining), 1.0) << "frame " << frame;
    }
}

TEST_F(Autosaving, GoingToTheBackgroundSavesAtOnceAndLeavingTheSceneKeepsTheGame) {
    Start(Clocked());
    Play("e2e4");
    // 0.7 seconds is less than the second a save may lag behind a running clock, so an earlier
    // save could still pass for current. The tolerance of 1e-9 below holds only if pausing itself
    // writes.
    Seconds(0.7f);
    t->app->SetPaused(true);  // no frame runs after this
    EXPECT_NEAR(Saved().record.clock(false).spent, clocks().side(false).spent, 1e-9);
    t->app->SetPaused(false);
    hud().BacktoMenu();
    Frames(2);
    EXPECT_EQ(Saved().record.moves.size(), 1u) << "the game is kept for Continue";
}

TEST_F(Autosaving, AFinishedGameGoesToTheArchiveAndItsSaveIsRemoved) {
    Start();
    // Fool's mate: Black mates on the fourth move made, which is why the result tag below is 0-1.
    for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);
    ASSERT_EQ(game().gameResult, Result::WhiteIsMated);
    EXPECT_FALSE(SavedGameFile::Exists());
    const std::vector<std::string> names = GameArchive::Names();
    ASSERT_EQ(names.size(), 1u);
    const std::string archived = GameArchive::Read(names[0]);
    EXPECT_EQ(Tag(archived, "Result"), "0-1");
    EXPECT_EQ(Tag(archived, "Termination"), "normal");
    EXPECT_EQ(Tag(archived, "White"), "Anna");
    Seconds(5);  // the game-over panel: nothing is added again
    EXPECT_EQ(GameArchive::Names().size(), 1u);
}

// A finished game against a rated level keeps the person's rating before it and its change,
// on the person's colour, whichever colour that is.
TEST_F(Autosaving, ARatedGameKeepsThePlayersRatingAndItsChange) {
    // p1Color is the choice given to the game, in lower case; colour and computersColour are
    // capitalised because they begin tag names such as WhiteElo and BlackLevel.
    struct Case {
        const char* p1Color;
        const char* fen;
        const char* mate;
        const char* colour;
        const char* computersColour;
    };
    // Mirrored positions in which player 1 mates at once on the back rank, the king shut in by its
    // own three pawns. The computer never gets a move, so each game is a sure win for the person.
    const Case cases[] = {
        {"white", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", "a1a8", "White", "Black"},
        {"black", "r5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "a8a1", "Black", "White"},
    };
    choices::ComputerLevel::Choose("Beginner");
    for (const Case& c : cases) {
        GameChoices mateInOne;
        mateInOne.computer = true;
        mateInOne.p1Color = c.p1Color;
        mateInOne.fen = c.fen;
        Start(mateInOne);
        Play(c.mate);
        ASSERT_NE(game().gameResult, Result::Playing) << c.p1Color;
        ASSERT_TRUE(game().ratingChange().has_value()) << c.p1Color;
        const choices::PlayerRating::Change change = *game().ratingChange();
        // Both ratings are rounded before subtracting, so that the change agrees with the whole
        // numbers shown. From 1499.6 to 1510.4 gives 1510 - 1500 = 10, while rounding the
        // difference of 10.8 would give 11.
        const long before = std::lround(change.before.rating);
        const long moved = std::lround(change.after.rating) - before;
        // The tag check below puts a plus sign in front of the change, which is right only for a
        // change above zero.
        ASSERT_GT(moved, 0) << "a win against a level moves the rating up";
        // Both games land in the same folder; the names come newest first, so the front one is the
        // game just finished.
        const std::string archived = GameArchive::Read(GameArchive::Names().front());
        EXPECT_EQ(Tag(archived, std::string(c.colour) + "Elo"), std::to_string(before)) << archived;
        EXPECT_EQ(Tag(archived, std::string(c.colour) + "RatingDiff"), "+" + std::to_string(moved)) << archived;
        EXPECT_EQ(Tag(archived, std::string(c.computersColour) + "Level"), "Beginner") << archived;
        EXPECT_EQ(Tag(archived, std::string(c.computersColour) + "RatingDiff"), "") << archived;
    }
}

TEST_F(Autosaving, ANewGameOverASavedOneArchivesItAsUnfinished) {
    Start();
    Play("e2e4");
    // Taken before the restart, because game() gives the new game afterwards.
    const GameRecord left = game().Record();
    hud().Restart();
    Frames(2);
    EXPECT_NE(game().Record().id, left.id) << "a new game";
    EXPECT_FALSE(SavedGameFile::Exists()) << "the new game has no move yet";
    const std::vector<std::string> names = GameArchive::Names();
    ASSERT_EQ(names.size(), 1u);
    const std::string archived = GameArchive::Read(names[0]);
    EXPECT_EQ(Tag(archived, "Result"), "*");
    EXPECT_EQ(Tag(archived, "Termination"), "unterminated");
    EXPECT_EQ(Tag(archived, "PlyCount"), "1");
}

TEST_F(Autosaving, ASavedGameIsPlayedOnWhereItWasAndStaysSaved) {
    Start(Clocked(true));
    Play("e2e4");
    ASSERT_TRUE(WaitForComputer());
    // The computer has replied, so White's clock runs here. That gives it a spent time well above
    // the 0.05 allowed below, and a clock started afresh would be noticed.
    Seconds(2.5f);
    const SavedGame saved = Saved();
    // The app is closed; at the next start the menu's Continue hands the game to its scene.
    t.reset();
    NextGame::Continue(saved);
    Globals::p1Name = "someone else";  // the menu's choices since do not matter
    // Only Ai2D gets a builder, as a flat game against the computer is the one being resumed.
    t = std::make_unique<platform::testing::TestApp>(
        std::vector<platform::SceneDefinition>{{"MenuScene", nullptr},
                                               {"Human3D", nullptr},
                                               {"Ai3D", nullptr},
                                               {"Human2D", nullptr},
                                               {"Ai2D", [](platform::Scene& scene) { BuildAi2DScene(scene, {}); }}},
        frameTime);
    t->app->LoadFirstScene(saved.scene);
    Frames(1);
    const GameRecord resumed = game().Record();
    EXPECT_EQ(resumed.id, saved.record.id);
    EXPECT_EQ(resumed.moves, saved.record.moves);
    EXPECT_NEAR(resumed.clock(true).spent, saved.record.clock(true).spent, 0.05) << "time while closed not counted";
    EXPECT_EQ(hud().p1Name->text, "You");
    EXPECT_FALSE(NextGame::resume) << "taken by the scene";
    EXPECT_TRUE(GameArchive::Names().empty()) << "the same game, not a new one";
    testing_support::QuickComputer(*game().aiSettings);
    Play("d2d4");
    ASSERT_TRUE(WaitForComputer());
    // Two moves from before the app closed, then d2d4 and the computer's reply.
    EXPECT_EQ(Saved().record.moves.size(), 4u);
}

}  // namespace
}  // namespace game_testing
