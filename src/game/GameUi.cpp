// The HUD's players, its clocks and highlighting, and its buttons.
#include "game/GameUi.h"

#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "game/ClockText.h"
#include "game/GameClocks.h"
#include "game/HudAds.h"
#include "game/InGameSound.h"
#include "game/Widgets.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"

#include <string>
#include <utility>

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
// The tenths of a clock in its last seconds, beside the seconds.
constexpr float kTenthsScale = 0.6f;
constexpr float kInfoSeconds = 2;

}  // namespace

void GameUi::Awake() { instance = this; }

void GameUi::ShowPlayers(const Seats& seats, bool clockShown) {
    againstComputer_ = seats.one.computer || seats.two.computer;
    auto picture = [this](const Seat& seat) { return seat.picture == Seat::Picture::Male ? male : female; };
    SetText(p1Name, seats.one.name);
    SetText(p2Name, seats.two.name);
    SetSprite(p1Profile, picture(seats.one));
    SetSprite(p2Profile, picture(seats.two));
    if (levelLine) {
        SetShown(&levelLine->gameObject(), seats.two.computer);
        if (seats.two.computer) SetText(levelLine, "Level: " + seats.two.level);
    }

    SetShown(p1Timer, clockShown);
    SetShown(p2Timer, clockShown);
    SetShown(p1PawnTenMin, clockShown);
    SetShown(p2PawnTenMin, clockShown);
    SetShown(p1PawnUnlimited, !clockShown);
    SetShown(p2PawnUnlimited, !clockShown);
}

void GameUi::ShowClocks(const GameClocks& clocks, const Seats& seats) {
    const std::optional<bool> turn = clocks.turn();
    const int player = turn ? seats.PlayerOf(*turn) : 0;
    if (player != 0) Highlight(player, clocks.running());
    for (const int shown : {1, 2}) ShowTime(shown, clocks, seats, clocks.running() && shown == player);
}

// The time left and the time used; in its last ten seconds a clock shows tenths, and the
// running one turns red.
void GameUi::ShowTime(int player, const GameClocks& clocks, const Seats& seats, bool running) {
    const GameClocks::Side& side = clocks.side(seats.Player(player).white);
    const platform::Ref<platform::Label>& remaining = player == 1 ? p1TimerR : p2TimerR;
    const platform::Ref<platform::Label>& spent = player == 1 ? p1TimerS : p2TimerS;
    const bool low = side.remaining < GameClocks::lowTimeSeconds;
    const auto left = static_cast<float>(side.remaining);
    SetText(remaining, low && remaining ? ClockText::WithTenths(left, remaining->fontSize * kTenthsScale)
                                        : ClockText::MinutesSeconds(left));
    SetText(spent, ClockText::MinutesSeconds(static_cast<float>(side.spent)));
    if (!running) return;
    SetColour(remaining, low ? kLowTime : kFull);
    if (low) SetColour(spent, kLowTime);
}

void GameUi::Update() {
    using platform::Input;
    const bool boardPressed = Input::GetMouseButtonDown(0) ||
                              (Input::touchCount() > 0 && Input::GetTouch(0).phase == platform::TouchPhase::Began);
    if (boardPressed) HideInfor();
    if (!Input::GetKeyDown(platform::KeyCode::Escape)) return;
    if (questionPanel && questionPanel->activeSelf()) {
        AnswerNo();
    } else if (settingsPanel && settingsPanel->activeSelf()) {
        ShowSettings(false);
    } else if (gameOverPanel && gameOverPanel->activeSelf()) {
        LookAtBoard();
    } else if (showResultBtn && showResultBtn->gameObject().activeSelf()) {
        ShowGameOver();
    } else if (isPaused) {
        ResumeBtn();
    } else if (!ended) {
        pauseButton();
    }
}

// The player to move in full colour, the other dimmed; with the clocks shown, both times left
// show, the waiting one dimmed with the time used and its label.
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
    SetColour(lit.remaining, kFull);
    SetColour(dim.remaining, kDimText);
}

// Nobody is to move any more: no turn frame, and both players' time left shows as it stands.
// A question about the game (a draw offered, a resignation) has no answer any more. The ads
// count the game as finished, once.
void GameUi::GameEnded() {
    if (!ended && HudAds::installed) HudAds::installed->GameFinished();
    ended = true;
    inProgress_ = false;
    CloseQuestion();
    if (p1TimerR) SetShown(&p1TimerR->gameObject(), true);
    if (p2TimerR) SetShown(&p2TimerR->gameObject(), true);
}

void GameUi::NewGame() {
    ended = false;
    inProgress_ = false;
    CloseQuestion();
    for (const auto& remaining : {p1TimerR, p2TimerR}) SetColour(remaining, kFull);
    SetShown(gameOverPanel, false);
    if (showResultBtn) SetShown(&showResultBtn->gameObject(), false);
}

void GameUi::ShowGameOver() {
    SetShown(gameOverPanel, true);
    if (showResultBtn) SetShown(&showResultBtn->gameObject(), false);
}

void GameUi::LookAtBoard() {
    SetShown(gameOverPanel, false);
    if (showResultBtn) SetShown(&showResultBtn->gameObject(), true);
}

void GameUi::SetInfor(const Seats& seats) {
    SetShown(infoPanel, true);
    const Seat& first = seats.SeatOf(true);
    SetText(moveFirstName, first.name + " will move first.");
    SetSprite(profileImage, first.picture == Seat::Picture::Male ? male : female);
    StartRoutine(DisableInfor());
}

platform::Routine GameUi::DisableInfor() {
    co_await platform::WaitForSeconds{kInfoSeconds};
    HideInfor();
}

void GameUi::HideInfor() { SetShown(infoPanel, false); }

void GameUi::ShowUndo(bool shown) {
    if (undoBtn) undoBtn->gameObject().SetActive(shown);
}

void GameUi::ShowHint(bool shown) {
    if (hintBtn) hintBtn->gameObject().SetActive(shown);
}

void GameUi::EnableDrawOffer(bool enabled) {
    if (drawBtn) drawBtn->interactable = enabled;
}

void GameUi::Ask(const std::string& question, const std::string& yesAnswer, const std::string& noAnswer,
                 std::function<void()> yes, std::function<void()> no) {
    SetText(questionText, question);
    SetText(yesCaption, yesAnswer);
    SetText(noCaption, noAnswer);
    yes_ = std::move(yes);
    no_ = std::move(no);
    SetShown(questionPanel, true);
}

bool GameUi::asking() const { return questionPanel && questionPanel->activeSelf(); }

// The question goes before its answer runs, which may ask another.
void GameUi::AnswerYes() {
    InGameSound::buttonTapped();
    const std::function<void()> answer = std::exchange(yes_, {});
    CloseQuestion();
    if (answer) answer();
}

void GameUi::AnswerNo() {
    InGameSound::buttonTapped();
    const std::function<void()> answer = std::exchange(no_, {});
    CloseQuestion();
    if (answer) answer();
}

void GameUi::CloseQuestion() {
    yes_ = {};
    no_ = {};
    SetShown(questionPanel, false);
}

void GameUi::ShowNote(const std::string& text) {
    SetText(noteText, text);
    SetShown(notePanel, true);
    StopRoutine(noteRoutine_);
    noteRoutine_ = StartRoutine(HideNote());
}

platform::Routine GameUi::HideNote() {
    co_await platform::WaitForSeconds{noteSeconds};
    SetShown(notePanel, false);
    noteRoutine_ = {};
}

void GameUi::ShowSettings(bool shown) {
    InGameSound::buttonTapped();
    SetShown(settingsPanel, shown);
}

void GameUi::pauseButton() {
    isPaused = true;
    onPaused.Invoke(true);
    InGameSound::buttonTapped();
    SetShown(pausePanel, true);
    if (HudAds::installed) {
        HudAds::installed->LoadBanner();
        bannerShown_ = true;
    }
}

// Only a banner the pause asked for is taken away (there is none to take otherwise).
void GameUi::TakeBannerAway() {
    if (bannerShown_ && HudAds::installed) HudAds::installed->DestroyBanner();
    bannerShown_ = false;
}

void GameUi::ResumeBtn() {
    TakeBannerAway();
    isPaused = false;
    onPaused.Invoke(false);
    InGameSound::buttonTapped();
    SetShown(pausePanel, false);
}

// A move of the 3D game against the computer may still be showing: the next scene starts unlocked.
void GameUi::UnlockInput() { Globals::inputLock = false; }

// The new game keeps the names, colours, pictures and clock mode chosen in the menu.
void GameUi::Restart() {
    TakeBannerAway();
    InGameSound::buttonTapped();
    UnlockInput();
    // Only a game scene is reloaded; the resets above happen in any case.
    const std::string& scene = gameObject().scene().name();
    if (GameScenes::IsGameScene(scene)) platform::SceneManager::LoadScene(scene);
}

void GameUi::PlayAgain() {
    if (againstComputer_) std::swap(Globals::p1Color, Globals::p2Color);
    Restart();
}

void GameUi::AskToRestart() {
    if (!inProgress_) {
        Restart();
        return;
    }
    InGameSound::buttonTapped();
    Ask("Leave this game?", "Leave", "Stay", [this] { Restart(); });
}

void GameUi::AskToLeave() {
    if (!inProgress_) {
        BacktoMenu();
        return;
    }
    InGameSound::buttonTapped();
    Ask("Leave this game?", "Leave", "Stay", [this] { BacktoMenu(); });
}

void GameUi::BacktoMenu() {
    TakeBannerAway();
    if (HudAds::installed) HudAds::installed->ShowInterstitial();
    InGameSound::buttonTapped();
    UnlockInput();
    platform::SceneManager::LoadScene(GameScenes::menuIndex);
}
