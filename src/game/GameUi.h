// The in-game HUD: two player panels (name, picture, colour icon and, in ten-minute mode,
// the remaining and the spent time), the panel that says who moves first, the undo button,
// the pause panel and the game-over panel. It runs the clocks every fixed step for the side
// its turn flags name, highlights that side's panel, and reports a clock that runs out.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <memory>

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace platform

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
    bool startP1Timer = false;
    bool startP2Timer = false;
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
    float p1timerR = 600;
    float p2timerR = 600;
    float p1timerS = 0;
    float p2timerS = 0;
    platform::Ref<platform::GameObject> p1Timer;
    platform::Ref<platform::GameObject> p2Timer;
    // The accent frame around the panel of the player to move.
    platform::Ref<platform::GameObject> p1TurnMark;
    platform::Ref<platform::GameObject> p2TurnMark;
    // Against the computer (player 2), its level: "Level: Master".
    platform::Ref<platform::Label> levelLine;

    // Player 1 or 2 whose clock reached zero. The game controller ends the game on it; the
    // HUD then shows the game-over panel.
    platform::Event<int> onTimeOut;

    void Awake() override;
    void Start() override;
    // Escape (and a phone's or browser's Back, which the platform hands over as Escape) opens
    // the pause panel of a game in play.
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Shows for 2 seconds who moves first.
    void SetInfor();
    // The game has a result: the clocks stop for good.
    void GameEnded();
    // A new game in the same scene: full clocks, nothing ended, the game-over panel away.
    void NewGame();
    bool clocksRunning() const;
    bool paused() const { return isPaused; }

    // The HUD's buttons.
    void pauseButton();
    void ResumeBtn();
    void Restart();
    void BacktoMenu();

    // The undo button is offered (pass-and-play, after a move) or not.
    void ShowUndo(bool shown);

private:
    bool isPaused = false;
    bool ended = false;

    platform::Routine DisableInfor();
    void Highlight(int player, bool clockShown);
    void RunClock(int player, float dt);
    void TimeOut(int player);
    void WriteClocks();
    static void ResetTurnGlobals();
};
