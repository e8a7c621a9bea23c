// The controls of a flat game, used as a player uses them, by taps on the HUD's buttons held
// sideways and upright: the take-back against the computer (on and switched off), the hint's
// arrow, resigning, draw offers the computer and the other player accept or decline, the board
// turned round, "Leave this game?", the trays grouped by kind with the lead in material, and
// every setting applied at once in a running game and kept when the app starts again.
#include "FlatGame.h"
#include "ScopedDataFolder.h"
#include "ScreenCentre.h"
#include "choices/Settings.h"
#include "core/Piece.h"
#include "game/GameOverScreen.h"
#include "game/HudLayout.h"
#include "game/PromotionChooser.h"
#include "game/TrayBacking.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sound/BackgroundMusic.h"
#include "view/BoardColours.h"
#include "view/BoardFrame.h"
#include "view/HintArrow.h"

#include <chrono>
#include <thread>

namespace game_testing {
namespace {

using choices::Settings;

class Controls : public FlatGame {
protected:
    // Settings of this test's own, in a data folder of its own.
    testing_support::ScopedDataFolder dataFolder;

    Controls() { platform::Preferences::Reload(); }
    ~Controls() override {
        t.reset();
        platform::Preferences::Reload();
    }

    static GameChoices Computer(const std::string& fen = "") {
        GameChoices choices;
        choices.computer = true;
        choices.fen = fen;
        return choices;
    }
    void Upright() {
        t->parts.window->Resize(540, 960);
        Frames(2);
    }

    // A tap in the middle of a button (or any rectangle) on the screen.
    void Press(platform::Component& part) {
        TapScreen(testing_support::ScreenCentre(part));
        Frames(1);
    }
    void Press(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        Press(*object->GetComponent<platform::RectTransform>());
    }
    void PauseAndPress(const std::string& name) {
        Press(*hud().GetComponent<HudLayout>()->pauseButton);
        ASSERT_TRUE(Shown(hud().pausePanel));
        Press(name);
    }
    bool ButtonShown(const platform::Ref<platform::Button>& button) const {
        return button && button->gameObject().activeInHierarchy();
    }
    std::string Question() const { return Shown(hud().questionPanel) ? hud().questionText->text : ""; }
    std::string Note() const { return Shown(hud().notePanel) ? hud().noteText->text : ""; }

    // The search behind a hint or a draw offer, held by its number of positions; no frame runs
    // while it searches.
    void LimitHints() {
        game().hintSettings->searchNodes = 3000;
        game().hintLimits.moveTime = std::chrono::minutes(10);
    }
    void WaitForSearch(bool (GameManagerBase::*searching)() const) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while ((game().*searching)() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE((game().*searching)()) << "the search did not end";
        Frames(1);  // which takes its report
    }
    bool HintArrowShown() const {
        const auto* arrow = platform::GameObject::FindObjectOfType<HintArrow>();
        return arrow && !arrow->shown().IsInvalid() && arrow->arrow() != nullptr;
    }
    Move HintShown() const { return platform::GameObject::FindObjectOfType<HintArrow>()->shown(); }
    std::string Square(int index) const { return BoardRepresentation::SquareNameFromIndex(index); }
};

// Your move and the computer's reply come off both boards, and both clocks show again what they
// showed as your move's turn began; every turn after it counts from there.
TEST_F(Controls, TheTakeBackAgainstTheComputerTakesYourMoveAndItsReplyWithTheirTime) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "sideways");
        GameChoices choices = Computer();
        choices.clock = TimeControl::Minutes(3, 2);
        Start(choices);
        if (upright) Upright();
        EXPECT_FALSE(ButtonShown(hud().undoBtn)) << "nothing to take back yet";
        AISettings& computer = *game().aiSettings;
        testing_support::HoldComputer(computer);
        Play("e2e4");
        Seconds(1.5f);
        EXPECT_FALSE(ButtonShown(hud().undoBtn)) << "not while the computer thinks";
        computer.endlessSearchMode = false;
        testing_support::QuickComputer(computer);
        testing_support::ReleaseComputer(computer);
        ASSERT_TRUE(WaitForComputer());
        Seconds(2);
        const GameClocks::Side whiteAfter = clocks().side(true);
        ASSERT_LT(whiteAfter.remaining, 182) << "white's clock ran in two turns";
        ASSERT_TRUE(ButtonShown(hud().undoBtn));
        Press(*hud().undoBtn);

        EXPECT_TRUE(game().moves.empty());
        EXPECT_EQ(PieceOn("e2"), Piece::Pawn | Piece::White);
        EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::CurrentFen(game().searchPosition()));
        // The frames of the tap on the button have run the person's clock again.
        EXPECT_NEAR(clocks().side(true).remaining, 180, 0.1);
        EXPECT_NEAR(clocks().side(true).remaining + clocks().side(true).spent, 180, 1e-6);
        EXPECT_DOUBLE_EQ(clocks().side(false).remaining, 180);
        EXPECT_NEAR(clocks().side(false).spent, 0, 1e-9);
        EXPECT_EQ(game().takeBacksUsed(), 1);
        EXPECT_EQ(game().Record().takeBacksUsed, 1);
        EXPECT_FALSE(ButtonShown(hud().undoBtn)) << "nothing left to take back";
        Seconds(1);
        EXPECT_NEAR(clocks().side(true).remaining, 179, 0.05) << "the person's clock runs again";

        // Two take-backs in a row, each of a move and its reply.
        Play("d2d4");
        ASSERT_TRUE(WaitForComputer());
        Play("g1f3");
        ASSERT_TRUE(WaitForComputer());
        Press(*hud().undoBtn);
        EXPECT_EQ(game().moves.size(), 2u);
        Press(*hud().undoBtn);
        EXPECT_TRUE(game().moves.empty());
        EXPECT_EQ(game().takeBacksUsed(), 3);
        EXPECT_TRUE(game().Record().clockAfterMove.empty());
    }
}

// Off, the button never shows and the U key takes nothing back, against the computer and between
// two people; switched on again in the game, the button is back at once.
TEST_F(Controls, WithTakeBacksSwitchedOffNeitherTheButtonNorTheKeyTakesBack) {
    Start(Computer());
    PauseAndPress("Settings");
    ASSERT_TRUE(Shown(hud().settingsPanel));
    Press("Take-backs Setting");
    EXPECT_FALSE(Settings::takeBacks());
    Press("Close Settings");
    Press("Resume");
    Play("e2e4");
    ASSERT_TRUE(WaitForComputer());
    EXPECT_FALSE(ButtonShown(hud().undoBtn));
    t->input->Stroke(platform::KeyCode::U);
    Frames(1);
    EXPECT_EQ(game().moves.size(), 2u);
    game().UndoMoves();
    EXPECT_EQ(game().moves.size(), 2u);

    Settings::SetTakeBacks(true);
    Frames(1);
    EXPECT_TRUE(ButtonShown(hud().undoBtn)) << "the setting takes effect at once";

    Settings::SetTakeBacks(false);
    Start();
    Play("e2e4");
    EXPECT_FALSE(ButtonShown(hud().undoBtn));
    t->input->Stroke(platform::KeyCode::U);
    Frames(1);
    EXPECT_EQ(game().moves.size(), 1u);
}

// The hint is the Master level's move for the person, as an arrow from one of their pieces; one
// at a time, counted in the record, and gone once the person moves. Between two people there is
// none.
TEST_F(Controls, TheHintShowsTheBestMoveAsAnArrowUntilTheNextMove) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "sideways");
        Start(Computer());
        if (upright) Upright();
        LimitHints();
        ASSERT_TRUE(ButtonShown(hud().hintBtn));
        Press(*hud().hintBtn);
        WaitForSearch(&GameManagerBase::hintSearching);
        ASSERT_TRUE(HintArrowShown());
        const Move hint = HintShown();
        EXPECT_TRUE(Piece::IsColour(PieceOn(Square(hint.StartSquare())), Piece::White));
        EXPECT_EQ(game().hintsUsed(), 1);
        EXPECT_EQ(game().Record().hintsUsed, 1);
        EXPECT_FALSE(ButtonShown(hud().hintBtn)) << "one hint at a time";

        Play(Square(hint.StartSquare()) + Square(hint.TargetSquare()));
        EXPECT_EQ(game().moves.size(), 1u) << "the hinted move is legal";
        EXPECT_FALSE(HintArrowShown()) << "the arrow goes at the move";
        ASSERT_TRUE(WaitForComputer());
        EXPECT_TRUE(ButtonShown(hud().hintBtn)) << "another hint on the next turn";
    }
    Start();
    EXPECT_FALSE(ButtonShown(hud().hintBtn));
}

// Resigning asks first; the answer "Keep playing" changes nothing, "Resign" ends the game for
// the other side at once, with the game-over panel and the record's result.
TEST_F(Controls, ResigningAsksFirstAndThenGivesTheOtherSideTheGame) {
    Start();
    Play("e2e4");
    PauseAndPress("Resign");
    EXPECT_FALSE(Shown(hud().pausePanel));
    EXPECT_EQ(Question(), "Boris, resign this game?") << "the player to move resigns";
    Press("No");
    EXPECT_EQ(game().gameResult, Result::Playing);
    PauseAndPress("Resign");
    Press("Yes");
    EXPECT_EQ(game().gameResult, Result::BlackResigned);
    EXPECT_EQ(game().Record().result, Result::BlackResigned);
    EXPECT_TRUE(Shown(hud().gameOverPanel));
    EXPECT_EQ(GameOverScreen::instance->title->text, "Anna wins!");
    EXPECT_EQ(ResultLine(), "Black resigns<color=#787878> <size=33>\n(White wins)");
    EXPECT_EQ(game().playerToMove(), nullptr);

    // Against the computer the person resigns, on the computer's turn too.
    Start(Computer());
    testing_support::HoldComputer(*game().aiSettings);
    Play("e2e4");
    PauseAndPress("Resign");
    EXPECT_EQ(Question(), "Resign this game?");
    Press("Yes");
    EXPECT_EQ(game().gameResult, Result::WhiteResigned);
    EXPECT_TRUE(game().searchPosition().Square == game().board().Square &&
                game().searchPosition().ZobristKey == game().board().ZobristKey)
        << "the computer stopped thinking as the game ended, and left the search board as the game is";
    testing_support::ReleaseComputer(*game().aiSettings);
}

// "Play again" on the game-over panel: against the computer with the other colour, between two
// people with the same ones.
TEST_F(Controls, PlayAgainAgainstTheComputerGivesThePersonTheOtherColour) {
    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "against the computer" : "two people");
        GameChoices choices;
        choices.computer = computer;
        Start(choices);
        testing_support::HoldComputer(*game().aiSettings);
        game().Resign();
        ASSERT_TRUE(Shown(hud().gameOverPanel));
        testing_support::ReleaseComputer(*game().aiSettings);
        Press("Play Again");
        Frames(1);
        EXPECT_EQ(game().gameResult, Result::Playing) << "a new game";
        EXPECT_EQ(Globals::p1Color, computer ? "black" : "white");
        EXPECT_EQ(game().seats.one.white, !computer);
        EXPECT_EQ(game().computerToMove(), computer) << "the computer opens as white";
    }
}

// The computer's answer comes from its own search: before move 20 it declines without one; after
// it, it accepts a position it scores at most +0.3 for itself and declines one it is winning.
// Declined, the offer waits five moves.
TEST_F(Controls, TheComputerAnswersADrawOfferFromItsOwnSearch) {
    struct Case {
        const char* name;
        const char* fen;
        bool accepts;
    };
    const Case cases[] = {
        {"before move 20", "", false},
        {"level after move 20", "4k3/4p3/8/8/8/8/4P3/4K3 w - - 0 30", true},
        {"the computer a queen up", "3qk3/8/8/8/8/8/8/4K3 w - - 0 30", false},
        {"the computer a queen down", "4k3/8/8/8/8/8/8/3QK3 w - - 0 30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(Computer(c.fen));
        PauseAndPress("Offer a draw");
        WaitForSearch(&GameManagerBase::drawOfferPending);
        if (c.accepts) {
            EXPECT_EQ(game().gameResult, Result::DrawAgreed);
            EXPECT_EQ(Note(), "The computer accepts");
            EXPECT_TRUE(Shown(hud().gameOverPanel));
            EXPECT_EQ(GameOverScreen::instance->title->text, "Draw");
            continue;
        }
        EXPECT_EQ(game().gameResult, Result::Playing);
        EXPECT_EQ(Note(), "The computer declines");
        EXPECT_FALSE(hud().drawBtn->interactable) << "not again at once";
    }

    // Five moves later the offer can be made again.
    Start(Computer());
    PauseAndPress("Offer a draw");
    for (const char* move : {"a2a3", "b2b3", "c2c3", "g2g3", "h2h3"}) {
        EXPECT_FALSE(hud().drawBtn->interactable);
        Play(move);
        ASSERT_TRUE(WaitForComputer());
    }
    EXPECT_TRUE(hud().drawBtn->interactable);
}

// Between two people the other player answers on the board: a decline plays on, an acceptance
// ends the game drawn.
TEST_F(Controls, BetweenTwoPeopleTheOtherPlayerAcceptsOrDeclines) {
    Start();
    Play("e2e4");
    PauseAndPress("Offer a draw");
    EXPECT_EQ(Question(), "Anna, Boris offers a draw.");
    Press("No");
    EXPECT_EQ(game().gameResult, Result::Playing);
    EXPECT_FALSE(hud().drawBtn->interactable);
    EXPECT_TRUE(Note().empty()) << "the computer's notes are not for two people";

    Start();
    Upright();
    Play("e2e4");
    PauseAndPress("Offer a draw");
    Press("Yes");
    EXPECT_EQ(game().gameResult, Result::DrawAgreed);
    EXPECT_EQ(game().Record().result, Result::DrawAgreed);
    EXPECT_EQ(ResultLine(), "Draw<color=#787878> <size=33>\n(Agreed)");
    EXPECT_TRUE(Shown(hud().gameOverPanel));
}

// The board turns round, and the players' cards change places with it; a second tap turns it
// back. A tap on a square still plays the piece drawn there.
TEST_F(Controls, FlipTurnsTheBoardAndTheCardsFollow) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "sideways");
        Start();
        if (upright) Upright();
        HudLayout& layout = *hud().GetComponent<HudLayout>();
        const platform::Vector2 a1 = ScreenPoint("a1"), h8 = ScreenPoint("h8");
        Press(*hud().flipBtn);
        EXPECT_TRUE(game().flipped());
        EXPECT_TRUE(layout.swapped());
        EXPECT_NEAR(ScreenPoint("a1").x, h8.x, 1);
        EXPECT_NEAR(ScreenPoint("a1").y, h8.y, 1);
        Play("e2e4");
        EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
        Press(*hud().flipBtn);
        EXPECT_FALSE(layout.swapped());
        EXPECT_NEAR(ScreenPoint("a1").x, a1.x, 1);
    }
}

// Leaving or restarting a game in progress asks first; before the first move, and once the game
// has ended, it does not.
TEST_F(Controls, LeavingAGameInProgressAsksFirst) {
    Start();
    PauseAndPress("Back to menu");
    Frames(1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MenuScene") << "no move yet: nothing to lose";

    for (const char* button : {"Restart", "Back to menu"}) {
        SCOPED_TRACE(button);
        Start();
        Play("e2e4");
        PauseAndPress(button);
        EXPECT_EQ(Question(), "Leave this game?");
        Press("No");
        EXPECT_EQ(game().moves.size(), 1u);
        PauseAndPress(button);
        Press("Yes");
        Frames(1);
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name(),
                  std::string(button) == "Restart" ? "Human2D" : "MenuScene");
    }
}

// A tray shows the pieces by kind, pawns first, whatever the order they were taken in; the side
// ahead in material shows its lead after the pieces it took.
TEST_F(Controls, TheTraysGroupThePiecesByKindAndShowTheLead) {
    Start({.fen = "4k3/8/8/2p1n3/3P4/8/8/4K3 w - - 0 1"});
    const auto tray = [this](bool black) {
        std::vector<std::string> tags;
        for (const auto& slot : black ? game().cutPieceTrays.p2CutPiece : game().cutPieceTrays.p1CutPiece) {
            if (slot->sprite->name == "blank") break;
            tags.push_back(slot->sprite->name);
        }
        return tags;
    };
    // 0: the tray of the white pieces taken, beside black; 1: of the black ones, beside white.
    const auto lead = [this](int tray) {
        const TrayBacking& backing = *game().cutPieceTrays.backings[static_cast<std::size_t>(tray)];
        return backing.lead->gameObject().activeSelf() ? backing.lead->text : "";
    };
    EXPECT_EQ(lead(0), "+3") << "black's knight and pawn against a pawn";
    EXPECT_EQ(lead(1), "");
    Play("d4e5");  // the knight first
    EXPECT_EQ(lead(0), "") << "level";
    Play("c5c4");
    Play("e1d2");
    Play("c4c3");
    Play("d2c3");  // then the pawn
    EXPECT_EQ(tray(true), (std::vector<std::string>{"0_B", "2_B"})) << "the pawn before the knight";
    EXPECT_EQ(lead(1), "+1");
    game().UndoMoves();
    EXPECT_EQ(tray(true), (std::vector<std::string>{"2_B"}));
    EXPECT_EQ(lead(1), "");
}

// Every setting changed in the settings panel of a running game shows at once, and a new run of
// the app (the same data folder, the preferences read again) starts with it.
TEST_F(Controls, EverySettingTakesEffectAtOnceAndIsKeptForTheNextRun) {
    Start({.fen = "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"});
    const auto tile = [this](const std::string& square) {
        const Coord c(square[0] - 'a', square[1] - '1');
        return view().squareRenderers[c.fileIndex][c.rankIndex]->material().color;
    };
    const auto letters = [this] {
        const BoardFrame* frame = platform::GameObject::FindObjectOfType<BoardFrame>();
        return frame->fileLetters[0]->gameObject().activeSelf();
    };
    const std::shared_ptr<PieceTheme> classic = view().pieceTheme;
    PauseAndPress("Settings");
    // Animation twice: from normal through slow to none.
    for (const char* row : {"Board Setting", "Pieces Setting", "Coordinates Setting", "Dots Setting", "Queen Setting",
                            "Animation Setting", "Animation Setting", "Music Setting", "Sound Setting"}) {
        Press(row);
    }
    const auto applied = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(tile("h1"), BoardColours::SquaresOf(Settings::Board::Green).light);
        EXPECT_EQ(Settings::pieces(), Settings::Pieces::Drawn);
        EXPECT_NE(view().pieceTheme, classic) << "the pieces drawn again";
        EXPECT_FALSE(letters()) << "no coordinates";
        EXPECT_FALSE(view().showLegalMoves);
        EXPECT_EQ(view().slideScale, 0) << "moves do not slide";
        EXPECT_FALSE(Globals::MusicToggle) << "no sound effects";
        EXPECT_FALSE(BackgroundMusic::backgroundMusic->IsPlaying());
    };
    applied("at once");
    EXPECT_EQ(game().promotionChooser->whitePieces[0], view().pieceTheme->whitePieces[4])
        << "the promotion's choice in the board's pieces";
    Press("Close Settings");
    Press("Resume");
    Tap("b7");
    Tap("b8");
    Frames(1);
    EXPECT_EQ(PieceOn("b8"), Piece::Queen | Piece::White) << "a queen at once, no choice offered";
    EXPECT_EQ(view().PieceNameTagAt(BoardRepresentation::IndexFromCoord(1, 7)), "4_W") << "shown the next frame";

    // The next run reads them back.
    t.reset();
    platform::Preferences::Reload();
    Start({.fen = "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"});
    Settings::ApplyAtStart();  // as the app does at its start (the fixture sets the switch on)
    applied("after a new start");
}
}  // namespace
}  // namespace game_testing
