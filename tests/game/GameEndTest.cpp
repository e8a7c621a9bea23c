// How games end in the flat scenes: checkmate and every draw with the banner beside the board
// and the game-over panel three seconds later (which can be put away to look at the board, and
// brought back), the result line of each draw, and nothing taken back or played afterwards.
#include "FlatGame.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/GameOverScreen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game_testing {
namespace {

// Adds nothing to FlatGame but a suite name. The tests set the scene up with Start, since the
// board, the HUD and the game-over screen are read only after it, then make moves with Play and
// let time pass with Seconds before looking at what is shown.
class GameEnd : public FlatGame {};

TEST_F(GameEnd, FoolsMateShowsTheBannerThenTheGameOverPanelForTheWinner) {
    Start();
    for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);
    EXPECT_EQ(game().gameResult, Result::WhiteIsMated);
    EXPECT_EQ(ResultLine(), "Checkmate!");
    EXPECT_TRUE(Logged("Black Winner"));
    EXPECT_TRUE(Logged("Game Over"));
    EXPECT_TRUE(Shown(game().checkmatePanel));
    EXPECT_FALSE(Shown(hud().gameOverPanel));
    EXPECT_FALSE(Shown(&hud().undoBtn->gameObject())) << "no take-back once the game has ended";
    // The position after the mate is the yardstick for the next three attempts: a direct call, the
    // U key and a move. The hidden button closes only one way to a take-back, so the other two are
    // tried separately.
    const std::string before = FenUtility::CurrentFen(board());
    game().UndoMoves();
    t->input->Stroke(platform::KeyCode::U);
    Play("e1f2");
    EXPECT_EQ(FenUtility::CurrentFen(board()), before) << "nothing is taken back or played after the end";

    // Two seconds and then one more fall on either side of the change, so a panel that comes too
    // early fails here and one that comes too late fails after the next step.
    Seconds(2);
    EXPECT_FALSE(Shown(hud().gameOverPanel)) << "the banner shows for three seconds";
    Seconds(1);
    EXPECT_TRUE(Shown(hud().gameOverPanel));
    EXPECT_FALSE(Shown(game().checkmatePanel));
    const GameOverScreen& screen = *GameOverScreen::instance;
    EXPECT_EQ(screen.title->text, "Boris wins!");
    // Crowns, names and pictures are indexed by seat, not by result: 0 is player 1 and 1 is player
    // 2. Black's win therefore lights index 1, while Anna stays at index 0.
    EXPECT_FALSE(Shown(screen.crown[0]));
    EXPECT_TRUE(Shown(screen.crown[1])) << "the crown over player 2, who played black";
    EXPECT_EQ(screen.username[0]->text, "Anna");
    EXPECT_EQ(screen.username[1]->text, "Boris");
    EXPECT_EQ(screen.profile[0]->sprite, hud().female);
    EXPECT_EQ(screen.profile[1]->sprite, hud().male);
    EXPECT_EQ(screen.rating->text, "") << "a game between two people is not rated";
}

TEST(GameOverScreenText, TheRatingLineGivesTheNewRatingAndTheRoundedMove) {
    using Change = choices::PlayerRating::Change;
    // Only the two ratings are filled in; whatever else a Change holds keeps its default.
    const auto change = [](double before, double after) {
        Change made;
        made.before.rating = before;
        made.after.rating = after;
        return made;
    };
    // The rating and the move are both rounded to the nearest whole number: 1262.6 gives 1263, and
    // the gain of 62.6 gives +63. Cutting off the fraction would give 1262 and +62.
    EXPECT_EQ(GameOverScreen::RatingChangeText(change(1200, 1262.6)), "Your rating 1263 (+63)");
    EXPECT_EQ(GameOverScreen::RatingChangeText(change(1500.4, 1488.2)), "Your rating 1488 (-12)");
    // A gain of 0.2 rounds to nothing and still carries a plus sign.
    EXPECT_EQ(GameOverScreen::RatingChangeText(change(1500.2, 1500.4)), "Your rating 1500 (+0)");
}

// Against the computer "You" win; the panel is put away to look at the final position (by
// its button, or Back) and brought back (by the HUD's button, or Back).
TEST_F(GameEnd, YouWinAndTheFinalPositionCanBeLookedAtAndThePanelBroughtBack) {
    GameChoices mateInOne;
    mateInOne.computer = true;
    // A back-rank mate: the rook reaches d8 and black's own pawns on f7, g7 and h7 shut the king
    // in. The player has white and the first move, so the game is over before the computer has to
    // answer.
    mateInOne.fen = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
    Start(mateInOne);
    Play("d1d8");
    ASSERT_EQ(game().gameResult, Result::BlackIsMated);
    const GameOverScreen& screen = *GameOverScreen::instance;
    EXPECT_EQ(screen.bannerTitle->text, "Checkmate!");
    EXPECT_EQ(screen.bannerLine->text, "You win!");
    // The banner stands beside the board, clear of every square.
    const auto corners = game().checkmatePanel->GetComponent<platform::RectTransform>()->GetScreenCorners();
    const platform::Vector2 a1 = ScreenPoint("a1");
    // Half the distance from a1 to b1, taken off a1's centre, gives the board's left edge. With a1
    // centred at x = 400 and b1 at 480, the banner's right side must lie below 360.
    EXPECT_LT(corners[2].x, a1.x - 0.5f * (ScreenPoint("b1").x - a1.x)) << "left of the board";
    // The extra tenth carries the test safely past the three-second change.
    Seconds(3.1f);
    ASSERT_TRUE(Shown(hud().gameOverPanel));
    EXPECT_EQ(screen.title->text, "You win!");
    EXPECT_EQ(screen.reason->text, "by checkmate");

    // Each of the four corners adds a quarter of itself, so the sum is their average whatever
    // order they come in: (0,0), (0,40), (100,40) and (100,0) give (50,20).
    const auto centreOf = [](const platform::GameObject& object) {
        platform::Vector2 centre{0, 0};
        for (const platform::Vector2 corner : object.GetComponent<platform::RectTransform>()->GetScreenCorners()) {
            centre += corner * 0.25f;
        }
        return centre;
    };
    // The button is found by its object's name, so renaming it in the scene fails the assertion
    // below, before the pointer is used.
    const platform::GameObject* look = platform::GameObject::Find("View Board");
    ASSERT_NE(look, nullptr);
    TapScreen(centreOf(*look));
    EXPECT_FALSE(Shown(hud().gameOverPanel)) << "the board shows";
    EXPECT_TRUE(Shown(&hud().showResultBtn->gameObject()));
    TapScreen(centreOf(hud().showResultBtn->gameObject()));
    EXPECT_TRUE(Shown(hud().gameOverPanel)) << "and the panel comes back";
    EXPECT_FALSE(Shown(&hud().showResultBtn->gameObject()));
    t->input->Stroke(platform::KeyCode::Escape);
    EXPECT_FALSE(Shown(hud().gameOverPanel)) << "Back puts it away";
    t->input->Stroke(platform::KeyCode::Escape);
    EXPECT_TRUE(Shown(hud().gameOverPanel)) << "and brings it back";
    // The same key could also open the pause menu; neither press may do so once the game has
    // ended.
    EXPECT_FALSE(Shown(hud().pausePanel));
}

// "Player 1 will move first." goes at the first press on the board (or the first move), and
// a game that begins over has nobody to move first.
TEST_F(GameEnd, TheFirstMoverLineGoesAtTheFirstPressOnTheBoard) {
    Start();
    ASSERT_TRUE(Shown(hud().infoPanel));
    // This press only picks the pawn up, so the line must go before any move is made. The tap on
    // e4 then completes the move, which shows that the first press was not swallowed by hiding the
    // line.
    Tap("e2");
    EXPECT_FALSE(Shown(hud().infoPanel));
    Tap("e4");
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);

    GameChoices mated;
    mated.computer = true;
    // The final position of the fool's mate with white to move: the game is over as soon as it
    // starts, without a move being played.
    mated.fen = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
    Start(mated);
    ASSERT_EQ(game().gameResult, Result::WhiteIsMated);
    EXPECT_FALSE(Shown(hud().infoPanel));
    EXPECT_TRUE(Shown(game().checkmatePanel));
}

TEST_F(GameEnd, ANewGameInTheSameSceneClearsTheLastOne) {
    GameChoices choices;
    choices.clock = TimeControl::TenMinutes();
    Start(choices);
    for (const char* move : {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"}) Play(move);
    // The pawn taken on f7 must be in the tray first, or finding the slot blank after the new game
    // would prove nothing.
    ASSERT_NE(game().cutPieceTrays.p2CutPiece[0]->sprite->name, "blank");
    ASSERT_EQ(game().gameResult, Result::BlackIsMated);
    game().NewGame(GameManagerBase::PlayerType::Human, GameManagerBase::PlayerType::Human);
    // The new game starts while the mate's three-second wait is still running. Four seconds go
    // past the moment when the old panel would have appeared.
    Seconds(4);
    EXPECT_FALSE(Shown(hud().gameOverPanel)) << "the last game's panel does not come";
    EXPECT_FALSE(Shown(game().checkmatePanel));
    EXPECT_EQ(ResultLine(), "");
    EXPECT_EQ(game().cutPieceTrays.p2CutPiece[0]->sprite->name, "blank");
    EXPECT_TRUE(clocks().running());
    // Ten minutes are 600 seconds, less the four just waited: 596. Time left over from the first
    // game would give a lower figure.
    EXPECT_NEAR(clocks().side(true).remaining, 596, 0.1) << "a full clock, four seconds of it used";
    Play("e2e4");
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
}

TEST_F(GameEnd, ThePicturesFollowTheChosenProfiles) {
    GameChoices choices;
    // The reverse of the pictures a plain Start gives, so the defaults cannot pass for the choice.
    choices.p1Profile = "male";
    choices.p2Profile = "female";
    Start(choices);
    EXPECT_EQ(hud().p1Profile->sprite, hud().male);
    EXPECT_EQ(hud().p2Profile->sprite, hud().female);
}

struct DrawCase {
    // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters and
    // digits only.
    const char* name;
    const char* fen;
    // The last move must be the one that ends the game. For the fifty-move case the position
    // already counts 99 half-moves, and one quiet rook move makes 100. For repetition the start
    // counts as the first occurrence, and the fourth and eighth moves bring the second and third.
    std::vector<const char*> moves;
    Result result;
    // The whole result line, compared exactly, colour and size tags included.
    const char* text;
    const char* reason;  // on the banner and the game-over panel
};

// FlatGame already brings GoogleTest's base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class Draws : public FlatGame, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draws, TheBannerThenTheGameOverPanelNameTheDrawAndNoPlayerMovesAgain) {
    const DrawCase& c = GetParam();
    Start({.fen = c.fen});
    for (const char* move : c.moves) Play(move);
    EXPECT_EQ(game().gameResult, c.result);
    EXPECT_EQ(ResultLine(), c.text);
    // With no player to move, neither side can be asked for another one.
    EXPECT_EQ(game().playerToMove(), nullptr);
    EXPECT_FALSE(Shown(&hud().undoBtn->gameObject()));
    const GameOverScreen& screen = *GameOverScreen::instance;
    EXPECT_TRUE(Shown(game().checkmatePanel));
    EXPECT_EQ(screen.bannerTitle->text, "Draw");
    EXPECT_EQ(screen.bannerLine->text, c.reason);
    Seconds(3.1f);
    EXPECT_TRUE(Shown(hud().gameOverPanel));
    EXPECT_EQ(screen.title->text, "Draw");
    EXPECT_EQ(screen.reason->text, c.reason);
    EXPECT_FALSE(Shown(screen.crown[0]) || Shown(screen.crown[1])) << "nobody is crowned";
}

// The result widget is 44 units, so the reason is drawn at 33.
INSTANTIATE_TEST_SUITE_P(Kinds, Draws,
                         ::testing::Values(DrawCase{"Stalemate",
                                                    "k7/8/1K6/8/8/8/8/2Q5 w - - 0 1",
                                                    {"c1c7"},
                                                    Result::Stalemate,
                                                    "Draw<color=#787878> <size=33>\n(Stalemate)",
                                                    "by stalemate"},
                                           DrawCase{"Repetition",
                                                    "4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
                                                    {"a1a2", "e8d8", "a2a1", "d8e8", "a1a2", "e8d8", "a2a1", "d8e8"},
                                                    Result::Repetition,
                                                    "Draw<color=#787878> <size=33>\n(3-fold repetition)",
                                                    "by threefold repetition"},
                                           DrawCase{"FiftyMoves",
                                                    "4k3/8/8/8/8/8/8/R3K3 w - - 99 80",
                                                    {"a1a2"},
                                                    Result::FiftyMoveRule,
                                                    "Draw<color=#787878> <size=33>\n(50 move rule)",
                                                    "by the fifty-move rule"},
                                           DrawCase{"BareKings",
                                                    "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1",
                                                    {"e1d2"},
                                                    Result::InsufficientMaterial,
                                                    "Draw<color=#787878> <size=33>\n(Insufficient material)",
                                                    "by insufficient material"},
                                           DrawCase{"BishopsOnOneColour",
                                                    "4k3/8/7b/8/8/8/5n2/2B1K3 w - - 0 1",
                                                    {"e1f2"},
                                                    Result::InsufficientMaterial,
                                                    "Draw<color=#787878> <size=33>\n(Insufficient material)",
                                                    "by insufficient material"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_testing
