// The menu's handlers, each as the menu's looks and the shared settings need it.
#include "shell/UiManager.h"

#include "choices/ComputerLevel.h"
#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "choices/PlayerRating.h"
#include "game/keeping/NextGame.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextField.h"
#include "shell/AppSettings.h"
#include "shell/StoredReward.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"
#include "sound/BackgroundMusic.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using platform::Ref;

template <class T>
void SetShown(const Ref<T>& object, bool shown) {
    if (!object) return;
    if constexpr (std::is_same_v<T, platform::GameObject>) {
        object->SetActive(shown);
    } else {
        object->gameObject().SetActive(shown);
    }
}

// Shows the looks of an option group by their numbers; a list too short is a scene error.
template <class T>
void ShowLook(const std::vector<Ref<T>>& looks, std::size_t index, bool shown) {
    SetShown(looks.at(index), shown);
}

// One look of a group shown, the others hidden.
template <class T>
void ShowOnly(const std::vector<Ref<T>>& looks, std::size_t index) {
    for (std::size_t i = 0; i < 3; ++i) ShowLook(looks, i, i == index);
}

constexpr std::size_t kChosen = 1;
constexpr std::size_t kNotChosen = 2;

// A colour mark: the chosen look (1) or the unchosen one (0).
void MarkChosen(const std::vector<Ref<platform::GameObject>>& mark, bool chosen) {
    ShowLook(mark, 1, chosen);
    ShowLook(mark, 0, !chosen);
}

bool LookShown(const std::vector<Ref<platform::Button>>& looks, std::size_t index) {
    const Ref<platform::Button>& look = looks.at(index);
    return look && look->gameObject().activeSelf();
}

void SetInteractable(const Ref<platform::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

std::string MailLink(const char* subject) {
    return std::string("mailto:") + AppSettings::supportAddress + "?subject=" + subject;
}

}  // namespace

void UiManager::Awake() { sinstance = Ref<UiManager>(this); }

void UiManager::Start() {
    Ref<UiManager> self(this);
    auto wire = [self](const Ref<platform::Button>& button, void (UiManager::*handler)()) {
        if (!button) return;
        button->onClick.Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(m_Unlimited.at(0), &UiManager::UnlimitedU);
    wire(m_Unlimited.at(2), &UiManager::UnlimitedU);
    wire(m_10Min.at(0), &UiManager::TenMinU);
    wire(m_10Min.at(2), &UiManager::TenMinU);
    wire(m_PassNplay.at(2), &UiManager::PassNPlayU);
    wire(m_AiMode.at(2), &UiManager::AiMode);
    wire(m_2DBtn.at(0), &UiManager::_2D);
    wire(m_3DBtn.at(0), &UiManager::_3D);
    wire(m_StartBtn, &UiManager::StartU);
    ShowTimedClock();
    SyncSoundLooks();
    ShowRememberedChoices();
}

// The switches show what is so now: the music may have been paused, or the effects turned
// off, before the menu was loaded again.
void UiManager::SyncSoundLooks() {
    const bool musicPlaying = BackgroundMusic::backgroundMusic && BackgroundMusic::backgroundMusic->IsPlaying();
    MusicOn = !musicPlaying;
    SetShown(musicOn, musicPlaying);
    SetShown(musicOff, !musicPlaying);
    SFXOn = !Globals::MusicToggle;
    SetShown(sfxOn, Globals::MusicToggle);
    SetShown(sfxOff, !Globals::MusicToggle);
}

void UiManager::FixedUpdate() {
    if (platform::SceneManager::GetActiveScene().name() != GameScenes::menu || !loadingPanel ||
        !loadingPanel->activeInHierarchy())
        return;
    rotationEuler.z -= kSpinnerDegreesPerSecond * platform::Time::deltaTime();
    if (loadingBar) loadingBar->transform().SetLocalEulerAngles(rotationEuler);
}

void UiManager::ApplyStartRule() {
    const bool opponentChosen = LookShown(m_PassNplay, kChosen) || LookShown(m_AiMode, kChosen);
    SetShown(m_StartBtn, opponentChosen);
    SetShown(quickGameBtn, opponentChosen && remembered_.has_value());
}

// What the last game was started with: the same choices made again, so one tap on "Quick game"
// (or on through the player panel) starts that game again.
void UiManager::ShowRememberedChoices() {
    remembered_ = choices::RememberedChoices::Read();
    SetShown(quickGameBtn, false);
    if (!remembered_) return;
    const choices::RememberedChoices::Choices& last = *remembered_;
    if (last.clock.timed()) {
        timedClock = last.clock;
        ShowTimedClock();
        TenMinU();
    } else {
        UnlimitedU();
    }
    ChooseBoard(last.twoD);
    if (last.againstComputer) {
        AiMode();
    } else {
        PassNPlayU();
    }
    if (p1Profile) p1Profile->sprite = last.p1Picture == "male" ? male : female;
    if (p2Profile) p2Profile->sprite = last.p2Picture == "female" ? female : male;
}

void UiManager::UnlimitedU() {
    platform::Log("Unlimited Click");
    ShowOnly(m_Unlimited, kChosen);
    ShowOnly(m_10Min, kNotChosen);
    ShowBoards();
    Globals::timeControl = TimeControl::Untimed();
    ApplyStartRule();
}

void UiManager::TenMinU() {
    platform::Log("10 min Click");
    ShowOnly(m_Unlimited, kNotChosen);
    ShowOnly(m_10Min, kChosen);
    ShowBoards();
    Globals::timeControl = timedClock;
    ApplyStartRule();
}

// The clock choice brings the board options.
void UiManager::ShowBoards() {
    ShowLook(m_2DBtn, 0, true);
    ShowLook(m_3DBtn, 0, true);
}

void UiManager::StepClock(int step) {
    // The offered controls after "No clock", which has its own option.
    const auto first = kOfferedTimeControls.begin() + 1;
    const auto at = std::find(first, kOfferedTimeControls.end(), timedClock);
    const long index = at == kOfferedTimeControls.end() ? 0 : at - first;
    const long last = static_cast<long>(kOfferedTimeControls.size()) - 2;
    timedClock = *(first + std::clamp(index + step, 0L, last));
    ShowTimedClock();
    TenMinU();
}

// Each look of the timed option names its clock (without the chosen mark the other options
// have: between the arrows "15+10" fills the room, and the chosen colour says it); the arrows
// stop at the ends.
void UiManager::ShowTimedClock() {
    for (std::size_t look = 0; look < m_10Min.size(); ++look) {
        if (!m_10Min[look]) continue;
        auto* caption = m_10Min[look]->gameObject().GetComponentInChildren<platform::Label>(true);
        if (caption) caption->text = timedClock.Name();
    }
    SetInteractable(clockDown, timedClock != kOfferedTimeControls[1]);
    SetInteractable(clockUp, timedClock != kOfferedTimeControls.back());
}

// Either board choice puts both opponents back to their not-chosen looks; the opponent
// setting and the start button stay as they are.
void UiManager::ChooseBoard(bool twoD) {
    ShowLook(m_2DBtn, 1, twoD);
    ShowLook(m_3DBtn, 1, !twoD);
    ShowOnly(m_AiMode, kNotChosen);
    ShowOnly(m_PassNplay, kNotChosen);
    Globals::_2DMode = twoD;
}

void UiManager::_2D() { ChooseBoard(true); }

void UiManager::_3D() { ChooseBoard(false); }

void UiManager::PassNPlayU() {
    ShowOnly(m_PassNplay, kChosen);
    ShowOnly(m_AiMode, kNotChosen);
    Globals::AiMode = false;
    ApplyStartRule();
}

void UiManager::AiMode() {
    platform::Log("Ai Mode");
    ShowOnly(m_PassNplay, kNotChosen);
    ShowOnly(m_AiMode, kChosen);
    Globals::AiMode = true;
    ApplyStartRule();
}

void UiManager::StartU() {
    FillPlayerPanel();
    SetShown(selectPlayerPanel, true);
    // The page's own Continue, which opened the panel, would show below it on a tall screen.
    SetShown(m_StartBtn, false);
}

// The names as the last game had them (between two people) and the colour as then chosen.
void UiManager::FillPlayerPanel() {
    for (const auto* field : {&user1, &user2}) {
        if (!*field) continue;
        (*field)->readOnly = Globals::AiMode;
        (*field)->SetText("");
        // A name that cannot be changed shows as plain text, not as a box to type in.
        if (auto* box = (*field)->GetComponent<platform::Image>())
            box->color = Globals::AiMode ? platform::Color::Clear() : ShellStyle::button;
    }
    if (Globals::AiMode) {
        if (user1) user1->SetText("You");
        if (user2) user2->SetText("Computer");
    } else if (remembered_ && !remembered_->againstComputer) {
        if (user1) user1->SetText(remembered_->p1Name);
        if (user2) user2->SetText(remembered_->p2Name);
    }
    SetShown(user2, !Globals::AiMode);
    SetShown(levelRow, Globals::AiMode);
    SetShown(levelNotes, Globals::AiMode);
    SetShown(ratingNotes, Globals::AiMode);
    if (Globals::AiMode) ShowLevel();
    using Colour = choices::RememberedChoices::Colour;
    const Colour colour = remembered_ ? remembered_->colour : Colour::White;
    if (colour == Colour::Random) {
        ChooseRandomColour();
    } else {
        ChoosePlayerOneColour(colour == Colour::White);
    }
    // The pictures stay as the player last left them, and the settings follow them, so the
    // game shows the pictures the panel shows.
    Globals::p1Profile = p1Profile && p1Profile->sprite && p1Profile->sprite->name != "girl" ? "male" : "female";
    Globals::p2Profile = p2Profile && p2Profile->sprite && p2Profile->sprite->name == "girl" ? "female" : "male";
}

void UiManager::ChoosePlayerOneColour(bool white) {
    randomColour_ = false;
    if (!randomColour.empty()) MarkChosen(randomColour, false);
    MarkChosen(p1whitePawn, white);
    MarkChosen(p1blackPawn, !white);
    MarkChosen(p2whitePawn, !white);
    MarkChosen(p2blackPawn, white);
    Globals::p1Color = white ? "white" : "black";
    Globals::p2Color = white ? "black" : "white";
}

// Neither colour is marked: the lot decides as the game starts.
void UiManager::ChooseRandomColour() {
    randomColour_ = true;
    if (!randomColour.empty()) MarkChosen(randomColour, true);
    for (const auto* mark : {&p1whitePawn, &p1blackPawn, &p2whitePawn, &p2blackPawn}) {
        if (!mark->empty()) MarkChosen(*mark, false);
    }
}

void UiManager::StepLevel(int step) {
    const std::vector<choices::ComputerLevel::Choice> choices = choices::ComputerLevel::Choices();
    const std::string current = choices::ComputerLevel::Current().name;
    int index = 0;
    for (std::size_t i = 0; i < choices.size(); i++) {
        if (choices[i].name == current) index = static_cast<int>(i);
    }
    index = std::clamp(index + step, 0, static_cast<int>(choices.size()) - 1);
    choices::ComputerLevel::Choose(choices[static_cast<std::size_t>(index)].name);
    ShowLevel();
}

void UiManager::ShowLevel() {
    const std::vector<choices::ComputerLevel::Choice> choices = choices::ComputerLevel::Choices();
    const choices::ComputerLevel::Choice current = choices::ComputerLevel::Current();
    if (levelText) levelText->text = current.name;
    if (levelCaption)
        levelCaption->text =
            current.rating > 0 ? "Computer \u00B7 rated " + std::to_string(current.rating) : "Computer's level";
    SetInteractable(levelDown, choices.front().name != current.name);
    SetInteractable(levelUp, choices.back().name != current.name);
    if (levelDescription) levelDescription->text = current.description;
    if (levelSuggestion) {
        const auto suggested = choices::ComputerLevel::Nearest(choices, choices::PlayerRating::Current().rating);
        const bool isSuggested = suggested && suggested->name == current.name;
        levelSuggestion->text = !suggested    ? ""
                                : isSuggested ? "\u2713 The level suggested for your rating"
                                              : "Suggested for your rating: " + suggested->name;
        levelSuggestion->color = isSuggested ? ShellStyle::accent : ShellStyle::faintText;
    }
    ShowPlayerRating();
}

// The rating, marked provisional while it is still uncertain, and a bar for each of the last
// rated games: the higher the rating after it, the taller (at least a hundred points from
// the lowest bar to the highest, so that a few points do not look like a climb).
void UiManager::ShowPlayerRating() {
    constexpr double provisionalDeviation = 110;
    constexpr float lowestBar = 8;
    constexpr float highestBar = 44;
    constexpr float barStep = 21;
    constexpr float barWidth = 15;
    const Glicko2::Rating rating = choices::PlayerRating::Current();
    const std::vector<int> history = choices::PlayerRating::History();
    if (playerRatingText) {
        std::string text = "Your rating " + std::to_string(static_cast<int>(std::lround(rating.rating)));
        if (rating.deviation > provisionalDeviation) text += " (provisional)";
        const std::size_t games = history.size();
        text += games == 0   ? ", no rated games yet"
                : games == 1 ? " after 1 rated game"
                             : " after " + std::to_string(games) + " rated games";
        playerRatingText->text = text;
    }
    const std::size_t shown = std::min(history.size(), ratingBars.size());
    const auto first = history.end() - static_cast<std::ptrdiff_t>(shown);
    const int lowest = shown ? *std::min_element(first, history.end()) : 0;
    const int highest = shown ? *std::max_element(first, history.end()) : 0;
    const float span = static_cast<float>(std::max(100, highest - lowest));
    for (std::size_t i = 0; i < ratingBars.size(); i++) {
        platform::Image* bar = ratingBars[i].get();
        if (!bar) continue;
        bar->gameObject().SetActive(i < shown);
        if (i >= shown) continue;
        const float height = lowestBar + (highestBar - lowestBar) *
                                             static_cast<float>(first[static_cast<std::ptrdiff_t>(i)] - lowest) / span;
        ShellWidgets::Place(*bar, {0, 0}, {0, 0}, {barStep * static_cast<float>(i), 0}, {barWidth, height}, {0, 0});
    }
}

void UiManager::ToggleProfile(const Ref<platform::Image>& picture, std::string& setting) {
    const bool showingGirl = picture && picture->sprite && picture->sprite->name == "girl";
    if (picture) picture->sprite = showingGirl ? male : female;
    setting = showingGirl ? "male" : "female";
}

void UiManager::OnClickUi(const std::string& name) {
    if (name == "p1profile") {
        ToggleProfile(p1Profile, Globals::p1Profile);
    } else if (name == "p2profile") {
        ToggleProfile(p2Profile, Globals::p2Profile);
    } else if (name == "p1white" || name == "p2black") {
        ChoosePlayerOneColour(true);
    } else if (name == "p1black" || name == "p2white") {
        ChoosePlayerOneColour(false);
    } else if (name == "clockDown" || name == "clockUp") {
        StepClock(name == "clockUp" ? 1 : -1);
    } else if (name == "levelDown" || name == "levelUp") {
        StepLevel(name == "levelUp" ? 1 : -1);
    } else if (name == "random") {
        ChooseRandomColour();
    } else if (name == "QuickGame") {
        QuickGame();
    } else if (name == "backBtn") {
        SetShown(selectPlayerPanel, false);
        ApplyStartRule();
    } else if (name == "shopBtn") {
        const int count = StoredReward::Read();
        platform::Log("Reward::" + std::to_string(count));
        ShowRewardCount(count, true);
    } else if (name == "StartGame") {
        StartGame();
    }
}

void UiManager::ShowRewardCount(int count, bool claimNeedsAds) {
    rewardCount_ = count;
    const std::string text = StoredReward::Text(count);
    if (rewardText) rewardText->text = text;
    if (count >= 0 && count < AppSettings::rewardedAdsToClaim) {
        SetInteractable(claimBtn, false);
    } else if (text == StoredReward::Text(AppSettings::rewardedAdsToClaim)) {
        SetInteractable(rewardBtn, false);
        if (!claimNeedsAds || Globals::ads) SetInteractable(claimBtn, true);
    }
}

// Only an empty name is refused; a name of blanks is a name.
void UiManager::StartGame() {
    const std::string first = user1 ? user1->text() : "";
    const std::string second = user2 ? user2->text() : "";
    if (first.empty() || second.empty()) {
        SetShown(warningText, true);
        StopRoutine(warningRoutine_);
        warningRoutine_ = StartRoutine(disableWarningText());
        return;
    }
    if (newGameQuestion) {
        newGameQuestion->SetActive(true);
        return;
    }
    StartNewGame();
}

// The panel is filled as it was for the last game (names, colour as chosen, pictures) and
// started as it stands; when what was kept would be refused (an empty name), the panel opens
// instead, with its warning.
void UiManager::QuickGame() {
    if (!remembered_) return;
    FillPlayerPanel();
    const bool named = user1 && !user1->text().empty() && user2 && !user2->text().empty();
    if (!named) SetShown(selectPlayerPanel, true);
    StartGame();
}

// A game started from the menu leaves its choices for the next menu; colours by lot are drawn
// now, and the choice kept is "random".
void UiManager::StartNewGame() {
    NextGame::startPosition.clear();  // a new game of the menu's own starts from the usual start
    Globals::p1Name = user1 ? user1->text() : "";
    Globals::p2Name = user2 ? user2->text() : "";
    using Colour = choices::RememberedChoices::Colour;
    const Colour colour = randomColour_ ? Colour::Random : Globals::p1Color == "black" ? Colour::Black : Colour::White;
    if (randomColour_) ChoosePlayerOneColour(drawsWhite ? drawsWhite() : std::random_device{}() % 2 == 0);
    choices::RememberedChoices::Keep(choices::RememberedChoices::FromGlobals(colour));
    BeginLoading();
    platform::SceneManager::LoadScene(GameSceneIndex(Globals::_2DMode, Globals::AiMode));
}

void UiManager::LoadGameScene(const std::string& sceneName) {
    BeginLoading();
    platform::SceneManager::LoadScene(sceneName);
}

void UiManager::BeginLoading() {
    platform::Log("Destroy Banner Ad");
    onDestroyBanner.Invoke();
    SetShown(loadingPanel, true);
}

int UiManager::GameSceneIndex(bool twoD, bool againstComputer) {
    return GameScenes::IndexOf(GameScenes::For(twoD, againstComputer));
}

// Hides the warning three seconds after the last refused start; the toast's routine runs on.
platform::Routine UiManager::disableWarningText() {
    co_await platform::WaitForSeconds{kWarningSeconds};
    SetShown(warningText, false);
    warningRoutine_ = {};
}

void UiManager::ShowToast(const std::string& message) {
    if (toastText) toastText->text = message;
    SetShown(toastMsg, true);
    StopRoutine(toastRoutine_);
    toastRoutine_ = StartRoutine(HideToast());
}

// Claimed, the button says so; with ads already off there is nothing to earn.
void UiManager::ExplainClaim() {
    if (Globals::rewardAdClaimed) return;
    if (!Globals::ads) return ShowToast("Ads are already off.");
    const int missing = AppSettings::rewardedAdsToClaim - rewardCount_;
    if (missing <= 0) return;
    if (missing == AppSettings::rewardedAdsToClaim) return ShowToast("Watch " + std::to_string(missing) + " ads first");
    ShowToast("Watch " + std::to_string(missing) + (missing == 1 ? " more ad first" : " more ads first"));
}

platform::Routine UiManager::HideToast() {
    co_await platform::WaitForSeconds{kToastSeconds};
    SetShown(toastMsg, false);
    toastRoutine_ = {};
}

void UiManager::OnClickSettingUi(const std::string& name) {
    if (name == "MusicBtn") {
        MusicOn = !MusicOn;
        SetShown(musicOn, !MusicOn);
        SetShown(musicOff, MusicOn);
    } else if (name == "SFXBtn") {
        platform::Log("SFX");
        if (SFXOn) {
            platform::Log("SFX on");
            SFXOn = false;
        } else {
            platform::Log("SFX off");
            SFXOn = true;
        }
        SetShown(sfxOn, !SFXOn);
        SetShown(sfxOff, SFXOn);
    } else if (name == "SettingBtn") {
        SetShown(settingPanel, true);
    } else if (name == "SettingClose") {
        SetShown(settingPanel, false);
    } else if (name == "RulesBtn") {
        SetShown(rulesPanel, true);
        if (rulesScrollBar) rulesScrollBar->SetValue(1);
    } else if (name == "RulesClose") {
        SetShown(rulesPanel, false);
    }
}

void UiManager::PlayButtonSound() {
    if (ButtonSound) SoundManager::PlayEffect(ButtonSound.get(), ButtonSound->clip);
}

void UiManager::RateUs() { platform::Application::OpenURL(AppSettings::StoreAppLink()); }

void UiManager::LinkHelpEMAIL() { WriteToSupport("Help%20:%20Chess"); }

void UiManager::ContactUs() { WriteToSupport("Contact%20Us%20:%20Chess"); }

void UiManager::WriteToSupport(const char* subject) {
    const bool opened = platform::Application::OpenURL(MailLink(subject));
    if (linkNote)
        linkNote->text = opened ? "" : std::string("No mail app found; write to ") + AppSettings::supportAddress;
}
