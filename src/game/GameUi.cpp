// The HUD's set-up, its clocks and highlighting per fixed step, and its buttons.
#include "game/GameUi.h"

#include "choices/ComputerLevel.h"
#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "game/ClockText.h"
#include "game/FramePacing.h"
#include "game/GameOverScreen.h"
#include "game/HudAds.h"
#include "game/InGameSound.h"
#include "game/Widgets.h"
#include "platform/Time.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"

#include <string>

namespace {

using platform::Color;
using widgets::SetColour;
using widgets::SetShown;
using widgets::SetSprite;
using widgets::SetText;

constexpr Color kFull = Color::FromBytes(255, 255, 255, 255);
constexpr Color kDimPicture = Color::FromBytes(150, 150, 150, 255);
constexpr Color kDimText = Color::FromBytes(255, 255, 255, 100);
constexpr Color kLowTime = Color::Red();
constexpr float kLowTimeSeconds = 10;
constexpr float kInfoSeconds = 2;
constexpr float kClockSeconds = 600;  // ten minutes a side

}  // namespace

void GameUi::Awake() { instance = this; }

void GameUi::Start() {
    SetText(p1Name, Globals::p1Name);
    SetText(p2Name, Globals::p2Name);
    SetSprite(p1Profile, Globals::p1Profile == "male" ? male : female);
    SetSprite(p2Profile, Globals::p2Profile == "female" ? female : male);
    if (levelLine) {
        SetShown(&levelLine->gameObject(), Globals::AiMode);
        if (Globals::AiMode) SetText(levelLine, "Level: " + choices::ComputerLevel::Current().name);
    }

    const bool tenMinutes = Globals::TenMintimerMode;
    SetShown(p1Timer, tenMinutes);
    SetShown(p2Timer, tenMinutes);
    SetShown(p1PawnTenMin, tenMinutes);
    SetShown(p2PawnTenMin, tenMinutes);
    SetShown(p1PawnUnlimited, !tenMinutes);
    SetShown(p2PawnUnlimited, !tenMinutes);
    WriteClocks();
}

void GameUi::WriteClocks() {
    SetText(p1TimerR, ClockText::MinutesSeconds(p1timerR));
    SetText(p2TimerR, ClockText::MinutesSeconds(p2timerR));
    SetText(p1TimerS, ClockText::MinutesSeconds(p1timerS));
    SetText(p2TimerS, ClockText::MinutesSeconds(p2timerS));
}

void GameUi::OnDestroy() { FramePacing::clockRunning = false; }

bool GameUi::clocksRunning() const { return Globals::TenMintimerMode && !isPaused && !ended; }

void GameUi::FixedUpdate() {
    const int player = startP1Timer ? 1 : startP2Timer ? 2 : 0;
    FramePacing::clockRunning = player != 0 && clocksRunning();
    if (player == 0) return;
    Highlight(player, clocksRunning());
    if (clocksRunning()) RunClock(player, platform::Time::fixedDeltaTime());
}

// The player to move in full colour, the other dimmed; with the clocks shown, the spent time
// and the time label follow, and only the side to move shows its remaining time.
void GameUi::Highlight(int player, bool clockShown) {
    struct Panel {
        platform::Image* picture;
        platform::Label* name;
        platform::Label* spent;
        platform::Label* timeLabel;
        platform::Label* remaining;
        platform::GameObject* turnMark;
    };
    const Panel one{p1Profile.get(), p1Name.get(), p1TimerS.get(), p1TimeText.get(), p1TimerR.get(), p1TurnMark.get()};
    const Panel two{p2Profile.get(), p2Name.get(), p2TimerS.get(), p2TimeText.get(), p2TimerR.get(), p2TurnMark.get()};
    const Panel& lit = player == 1 ? one : two;
    const Panel& dim = player == 1 ? two : one;

    SetColour(lit.picture, kFull);
    SetColour(lit.name, kFull);
    SetColour(dim.picture, kDimPicture);
    SetColour(dim.name, kDimText);
    SetShown(lit.turnMark, !ended);
    SetShown(dim.turnMark, false);
    if (!clockShown) return;
    SetColour(lit.spent, kFull);
    SetColour(lit.timeLabel, kFull);
    SetColour(dim.spent, kDimText);
    SetColour(dim.timeLabel, kDimText);
    if (lit.remaining) SetShown(&lit.remaining->gameObject(), true);
    if (dim.remaining) SetShown(&dim.remaining->gameObject(), false);
}

void GameUi::RunClock(int player, float dt) {
    float& remaining = player == 1 ? p1timerR : p2timerR;
    float& spent = player == 1 ? p1timerS : p2timerS;
    platform::Label* remainingText = (player == 1 ? p1TimerR : p2TimerR).get();
    platform::Label* spentText = (player == 1 ? p1TimerS : p2TimerS).get();

    remaining -= dt;
    (player == 1 ? Globals::p1Timer : Globals::p2Timer) += dt;
    const bool low = remaining < kLowTimeSeconds;
    SetColour(remainingText, low ? kLowTime : kFull);
    if (low) SetColour(spentText, kLowTime);
    if (remaining <= 0) {
        TimeOut(player);
        return;
    }
    SetText(remainingText, ClockText::MinutesSeconds(remaining));
    spent += dt;
    SetText(spentText, ClockText::MinutesSeconds(spent));
}

// The other player wins on time unless the controller, told at once, decides otherwise.
void GameUi::TimeOut(int player) {
    GameEnded();
    SetText(player == 1 ? p1TimerR : p2TimerR, ClockText::MinutesSeconds(0));
    if (GameOverScreen* screen = GameOverScreen::instance.get()) {
        screen->Winnerupdate(player == 1 ? Globals::p2Color : Globals::p1Color);
    }
    onTimeOut.Invoke(player);
    SetShown(gameOverPanel, true);
}

// Nobody is to move any more: no turn frame, and both players' time left shows as it stands.
void GameUi::GameEnded() {
    ended = true;
    if (p1TimerR) SetShown(&p1TimerR->gameObject(), true);
    if (p2TimerR) SetShown(&p2TimerR->gameObject(), true);
}

void GameUi::NewGame() {
    ended = false;
    p1timerR = p2timerR = kClockSeconds;
    p1timerS = p2timerS = 0;
    for (const auto& remaining : {p1TimerR, p2TimerR}) SetColour(remaining, kFull);
    SetShown(gameOverPanel, false);
    WriteClocks();
}

void GameUi::SetInfor() {
    SetShown(infoPanel, true);
    if (Globals::p1Color == "white") {
        SetText(moveFirstName, Globals::p1Name + " will move first.");
        SetSprite(profileImage, Globals::p1Profile == "male" ? male : female);
    } else if (Globals::p2Color == "white") {
        SetText(moveFirstName, Globals::p2Name + " will move first.");
        SetSprite(profileImage, Globals::p2Profile == "male" ? male : female);
    }
    StartRoutine(DisableInfor());
}

platform::Routine GameUi::DisableInfor() {
    co_await platform::WaitForSeconds{kInfoSeconds};
    SetShown(infoPanel, false);
}

void GameUi::ShowUndo(bool shown) {
    if (undoBtn) undoBtn->gameObject().SetActive(shown);
}

void GameUi::pauseButton() {
    isPaused = true;
    InGameSound::buttonTapped();
    SetShown(pausePanel, true);
    if (HudAds::installed) HudAds::installed->LoadBanner();
}

void GameUi::ResumeBtn() {
    if (HudAds::installed) HudAds::installed->DestroyBanner();
    isPaused = false;
    InGameSound::buttonTapped();
    SetShown(pausePanel, false);
}

void GameUi::ResetTurnGlobals() {
    Globals::undoCount = 0;
    Globals::p1Timer = 0;
    Globals::p2Timer = 0;
    Globals::inputLock = false;
}

// The new game keeps the names, colours, pictures and clock mode chosen in the menu.
void GameUi::Restart() {
    if (HudAds::installed) HudAds::installed->DestroyBanner();
    InGameSound::buttonTapped();
    ResetTurnGlobals();
    // Only a game scene is reloaded; the resets above happen in any case.
    const std::string& scene = gameObject().scene().name();
    if (GameScenes::IsGameScene(scene)) platform::SceneManager::LoadScene(scene);
}

void GameUi::BacktoMenu() {
    if (HudAds::installed) {
        HudAds::installed->DestroyBanner();
        HudAds::installed->ShowInterstitial();
    }
    InGameSound::buttonTapped();
    ResetTurnGlobals();
    platform::SceneManager::LoadScene(GameScenes::menuIndex);
}
