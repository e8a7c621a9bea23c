// The in-game HUD: two player panels (name, picture, colour icon and, in ten-minute mode,
// the remaining and the spent time), the panel that says who moves first, the undo button,
// the pause panel and the game-over panel. It runs the clocks every fixed step for the side
// its turn flags name, highlights that side's panel, and reports a clock that runs out.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Event.h"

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
    static inline GameUi* instance = nullptr;

    platform::GameObject* infoPanel = nullptr;
    platform::Label* moveFirstName = nullptr;
    platform::Image* profileImage = nullptr;
    platform::GameObject* gameOverPanel = nullptr;
    platform::GameObject* pausePanel = nullptr;
    std::shared_ptr<platform::Sprite> male;
    std::shared_ptr<platform::Sprite> female;
    platform::Label* p1TimerR = nullptr;
    platform::Label* p2TimerR = nullptr;
    platform::Label* p1TimerS = nullptr;
    platform::Label* p2TimerS = nullptr;
    bool startP1Timer = false;
    bool startP2Timer = false;
    platform::Image* p1Profile = nullptr;
    platform::Image* p2Profile = nullptr;
    platform::Label* p1Name = nullptr;
    platform::Label* p2Name = nullptr;
    platform::GameObject* p1BlackPawn = nullptr;
    platform::GameObject* p1WhitePawn = nullptr;
    platform::GameObject* p2BlackPawn = nullptr;
    platform::GameObject* p2WhitePawn = nullptr;
    platform::GameObject* p1BlackPawnU = nullptr;
    platform::GameObject* p1WhitePawnU = nullptr;
    platform::GameObject* p2BlackPawnU = nullptr;
    platform::GameObject* p2WhitePawnU = nullptr;
    platform::GameObject* p1PawnTenMin = nullptr;
    platform::GameObject* p2PawnTenMin = nullptr;
    platform::GameObject* p1PawnUnlimited = nullptr;
    platform::GameObject* p2PawnUnlimited = nullptr;
    platform::Label* p1TimeText = nullptr;
    platform::Label* p2TimeText = nullptr;
    platform::Button* undoBtn = nullptr;
    float p1timerR = 600;
    float p2timerR = 600;
    float p1timerS = 0;
    float p2timerS = 0;
    platform::GameObject* p1Timer = nullptr;
    platform::GameObject* p2Timer = nullptr;
    // The accent frame around the panel of the player to move.
    platform::GameObject* p1TurnMark = nullptr;
    platform::GameObject* p2TurnMark = nullptr;

    // Player 1 or 2 whose clock reached zero. The game controller ends the game on it; the
    // HUD then shows the game-over panel.
    platform::Event<int> onTimeOut;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Shows for 2 seconds who moves first.
    void SetInfor();
    // The game has a result: the clocks stop for good.
    void GameEnded();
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
    static void ResetTurnGlobals();
};
