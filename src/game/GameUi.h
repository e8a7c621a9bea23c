// The in-game HUD: two player panels (name, picture, colour icon and, with a clock, the
// remaining and the spent time), the panel that says who moves first, the undo button, the
// pause panel and the game-over panel. The game controller gives it the seats and, every fixed
// step, the clocks; it shows them, highlighting the panel of the side whose turn the clocks
// follow. Its pause button stops the clocks through the controller.
#pragma once

#include "game/Seats.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace platform

class GameClocks;

class GameUi : public platform::Component {
public:
    static inline platform::Ref<GameUi> instance;

    platform::Ref<platform::GameObject> infoPanel;
    platform::Ref<platform::Label> moveFirstName;
    platform::Ref<platform::Image> profileImage;
    platform::Ref<platform::GameObject> gameOverPanel;
    platform::Ref<platform::GameObject> pausePanel;
    std::shared_ptr<platform::Sprite> male;
    std::shared_ptr<platform::Sprite> female;
    platform::Ref<platform::Label> p1TimerR;
    platform::Ref<platform::Label> p2TimerR;
    platform::Ref<platform::Label> p1TimerS;
    platform::Ref<platform::Label> p2TimerS;
    platform::Ref<platform::Image> p1Profile;
    platform::Ref<platform::Image> p2Profile;
    platform::Ref<platform::Label> p1Name;
    platform::Ref<platform::Label> p2Name;
    platform::Ref<platform::GameObject> p1BlackPawn;
    platform::Ref<platform::GameObject> p1WhitePawn;
    platform::Ref<platform::GameObject> p2BlackPawn;
    platform::Ref<platform::GameObject> p2WhitePawn;
    platform::Ref<platform::GameObject> p1BlackPawnU;
    platform::Ref<platform::GameObject> p1WhitePawnU;
    platform::Ref<platform::GameObject> p2BlackPawnU;
    platform::Ref<platform::GameObject> p2WhitePawnU;
    platform::Ref<platform::GameObject> p1PawnTenMin;
    platform::Ref<platform::GameObject> p2PawnTenMin;
    platform::Ref<platform::GameObject> p1PawnUnlimited;
    platform::Ref<platform::GameObject> p2PawnUnlimited;
    platform::Ref<platform::Label> p1TimeText;
    platform::Ref<platform::Label> p2TimeText;
    platform::Ref<platform::Button> undoBtn;
    // Once the game-over panel has been put away to look at the board, this brings it back.
    platform::Ref<platform::Button> showResultBtn;
    // Against the computer, the hint; in every game, the board turned round.
    platform::Ref<platform::Button> hintBtn;
    platform::Ref<platform::Button> flipBtn;
    // The pause panel's offer of a draw, greyed while one may not be made.
    platform::Ref<platform::Button> drawBtn;
    // A question over the board with two answers (resign? accept a draw? leave?).
    platform::Ref<platform::GameObject> questionPanel;
    platform::Ref<platform::Label> questionText;
    platform::Ref<platform::Label> yesCaption;
    platform::Ref<platform::Label> noCaption;
    // A line that says something for a moment ("The computer declines").
    platform::Ref<platform::GameObject> notePanel;
    platform::Ref<platform::Label> noteText;
    // The settings, over the pause panel.
    platform::Ref<platform::GameObject> settingsPanel;
    platform::Ref<platform::GameObject> p1Timer;
    platform::Ref<platform::GameObject> p2Timer;
    // The accent frame around the panel of the player to move.
    platform::Ref<platform::GameObject> p1TurnMark;
    platform::Ref<platform::GameObject> p2TurnMark;
    // Against the computer (player 2), its level: "Level: Master".
    platform::Ref<platform::Label> levelLine;

    // The pause button (true) and the resume button (false): the clocks stop and go on.
    platform::Event<bool> onPaused;
    // The game-over panel's "Review": the game that ended is to be reviewed.
    platform::Event<> onReview;

    // How long a note stays.
    static constexpr float noteSeconds = 2.5f;

    void Awake() override;
    // Escape (and a phone's or browser's Back, which the platform hands over as Escape) opens
    // the pause panel of a game in play, and in the pause panel goes back to the game; it
    // answers an open question with its "no" and closes the settings over the pause panel; at
    // the end it puts the game-over panel away and brings it back. The first press on the board
    // takes the "moves first" panel away.
    void Update() override;

    // Names, pictures and, against the computer, its level; the time displays only with a
    // clock.
    void ShowPlayers(const Seats& seats, bool clockShown);
    // Shows for 2 seconds who moves first (less when play begins sooner).
    void SetInfor(const Seats& seats);
    void HideInfor();
    // Every display of the clocks, and the highlight of the side whose turn they follow.
    void ShowClocks(const GameClocks& clocks, const Seats& seats);
    // The game has a result: nobody is to move any more.
    void GameEnded();
    // A new game in the same scene: nothing ended, the game-over panel away.
    void NewGame();
    // The game-over panel, and putting it away to look at the final position.
    void ShowGameOver();
    void LookAtBoard();
    bool paused() const { return isPaused; }

    // The HUD's buttons.
    void pauseButton();
    void ResumeBtn();
    void Restart();
    void BacktoMenu();
    // The game-over panel's "Play again": a new game with the menu's choices; against the
    // computer the person takes the other colour.
    void PlayAgain();
    // The pause panel's restart and way back: while a game is in progress they ask first
    // ("Leave this game?"), then restart or go back to the menu.
    void AskToRestart();
    void AskToLeave();
    // A move has been made and the game has not ended (the controller says so).
    void SetInProgress(bool inProgress) { inProgress_ = inProgress; }
    bool inProgress() const { return inProgress_; }

    // The undo button is offered (a take-back is allowed now) or not.
    void ShowUndo(bool shown);
    // The hint button is offered (against the computer, on the player's turn) or not.
    void ShowHint(bool shown);
    // Whether a draw may be offered now.
    void EnableDrawOffer(bool enabled);
    // Asks `question` with two answers; `yes` runs on the first, `no` on the second. A question
    // asked while another is open replaces it.
    void Ask(const std::string& question, const std::string& yesAnswer, const std::string& noAnswer,
             std::function<void()> yes, std::function<void()> no = {});
    bool asking() const;
    // The question's answers, as their buttons give them.
    void AnswerYes();
    void AnswerNo();
    // Shows `text` for noteSeconds.
    void ShowNote(const std::string& text);
    // The settings over the pause panel, and away again.
    void ShowSettings(bool shown);

private:
    bool isPaused = false;
    bool ended = false;
    // The pause asked for a banner that has not been taken away yet.
    bool bannerShown_ = false;
    bool inProgress_ = false;
    bool againstComputer_ = false;
    std::function<void()> yes_;
    std::function<void()> no_;
    platform::RoutineHandle noteRoutine_;

    platform::Routine DisableInfor();
    platform::Routine HideNote();
    void CloseQuestion();
    void Highlight(int player, bool clockShown);
    void ShowTime(int player, const GameClocks& clocks, const Seats& seats, bool running);
    static void UnlockInput();
    void TakeBannerAway();
};
