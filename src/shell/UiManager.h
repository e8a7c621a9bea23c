// The main menu's controller (scene "MenuScene", index 0). The player chooses the clock, then
// the board, then the opponent, opens the player panel, enters the names, picks colours and
// pictures (and, against the computer, its level), and starts the game: the choices go into Globals and the menu loads
// one of the four game scenes. It also runs the settings, rules and shop panels, the loading spinner and the links to
// the store and to support. Six option groups and the start button are wired here when it starts; every other button of
// the scene calls OnClickUi or OnClickSettingUi with a fixed name, or PlayButtonSound, RateUs, LinkHelpEMAIL and
// ContactUs.
#pragma once

#include "choices/RememberedChoices.h"
#include "choices/TimeControl.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Image;
class Label;
class ScrollBar;
class Sprite;
class TextField;
}  // namespace platform

class UiManager : public platform::Component {
public:
    // An option's looks: 0 before either option of its pair was chosen, 1 chosen, 2 not chosen.
    std::vector<platform::Ref<platform::Button>> m_Unlimited;
    std::vector<platform::Ref<platform::Button>> m_10Min;
    std::vector<platform::Ref<platform::Button>> m_AiMode;
    std::vector<platform::Ref<platform::Button>> m_PassNplay;
    // A board option: 0 its button, 1 its chosen mark.
    std::vector<platform::Ref<platform::Button>> m_2DBtn;
    std::vector<platform::Ref<platform::Button>> m_3DBtn;
    // The clock the timed option (m_10Min) stands for, and the arrows beside it that step it
    // through the offered controls (OnClickUi "clockDown" and "clockUp"), which choose it too.
    TimeControl timedClock = TimeControl::TenMinutes();
    platform::Ref<platform::Button> clockDown;
    platform::Ref<platform::Button> clockUp;
    platform::Ref<platform::Button> m_StartBtn;  // opens the player panel
    // Starts a game at once with the last choices (OnClickUi "QuickGame"); shown once a game
    // has been started from the menu.
    platform::Ref<platform::Button> quickGameBtn;

    platform::Ref<platform::GameObject> loadingPanel;
    platform::Ref<platform::Image> loadingBar;  // the spinner
    platform::Vector3 rotationEuler{0, 0, 0};

    platform::Ref<platform::TextField> user1;
    platform::Ref<platform::TextField> user2;
    platform::Ref<platform::Label> p1userName;
    platform::Ref<platform::Label> p2UserName;
    platform::Ref<platform::GameObject> selectPlayerPanel;
    // Colour marks: 0 the unchosen look, 1 the chosen look.
    std::vector<platform::Ref<platform::GameObject>> p1whitePawn;
    std::vector<platform::Ref<platform::GameObject>> p1blackPawn;
    std::vector<platform::Ref<platform::GameObject>> p2whitePawn;
    std::vector<platform::Ref<platform::GameObject>> p2blackPawn;
    // The colours drawn by lot as the game starts (OnClickUi "random"): 0 unchosen, 1 chosen.
    std::vector<platform::Ref<platform::GameObject>> randomColour;
    platform::Ref<platform::Image> p1Profile;
    platform::Ref<platform::Image> p2Profile;
    std::shared_ptr<platform::Sprite> male;
    std::shared_ptr<platform::Sprite> female;  // its asset name is "girl"
    platform::Ref<platform::GameObject> warningText;
    // Against the computer, player 2's block shows the computer's level, with a step down and
    // up, in place of the name field; the choice is kept as a stored preference.
    platform::Ref<platform::GameObject> levelRow;
    platform::Ref<platform::Label> levelText;
    platform::Ref<platform::Label> levelCaption;  // "Computer · rated 1400", or "Computer's level" unrated
    platform::Ref<platform::Button> levelDown;
    platform::Ref<platform::Button> levelUp;
    // Under the colours, against the computer: the level's description and the level
    // suggested for the player's rating (player 2's block); the player's rating and its last
    // rated games as bars (player 1's).
    platform::Ref<platform::GameObject> levelNotes;
    platform::Ref<platform::Label> levelDescription;
    platform::Ref<platform::Label> levelSuggestion;
    platform::Ref<platform::GameObject> ratingNotes;
    platform::Ref<platform::Label> playerRatingText;
    platform::Ref<platform::GameObject> ratingHistory;
    static constexpr int kHistoryBars = 20;
    std::vector<platform::Ref<platform::Image>> ratingBars;

    platform::Ref<platform::GameObject> musicOn;
    platform::Ref<platform::GameObject> musicOff;
    platform::Ref<platform::GameObject> sfxOn;
    platform::Ref<platform::GameObject> sfxOff;
    bool MusicOn = false;  // the music switch shows its "off" look
    bool SFXOn = false;    // the effects switch shows its "off" look

    platform::Ref<platform::GameObject> settingPanel;
    platform::Ref<platform::GameObject> rulesPanel;
    platform::Ref<platform::ScrollBar> rulesScrollBar;

    platform::Ref<platform::Label> rewardText;
    platform::Ref<platform::Button> rewardBtn;
    platform::Ref<platform::Button> claimBtn;
    platform::Ref<platform::GameObject> toastMsg;
    platform::Ref<platform::Label> toastText;
    // Under the settings' links: what to do when a mail button found no mail app.
    platform::Ref<platform::Label> linkNote;

    // Shown by "StartGame" when a game is saved, to ask before a new one takes its place (set
    // by the scene only then); its answer calls StartNewGame.
    platform::Ref<platform::GameObject> newGameQuestion;

    platform::Ref<platform::AudioSource> ButtonSound;
    // Raised by "StartGame" as the game is about to load, after "Destroy Banner Ad": the scene
    // has the banner removed here (the ads manager knows the menu, not the other way round).
    platform::Event<> onDestroyBanner;

    // The menu's controller, set when it is made; the ads manager reaches the shop through it.
    static inline platform::Ref<UiManager> sinstance;
    // Draws player 1's colour when the colours go by lot: true for white. Empty, a fair draw
    // from the system's random source (tests put a fixed sequence here).
    std::function<bool()> drawsWhite;

    static constexpr float kWarningSeconds = 3;
    static constexpr float kToastSeconds = 2;
    static constexpr float kSpinnerDegreesPerSecond = 180;
    static constexpr const char* kNoAdReady = "No ad is ready yet. Try again in a moment.";

    UiManager() = default;
    UiManager(const UiManager&) = delete;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The option handlers.
    void UnlimitedU();
    void TenMinU();
    void _2D();
    void _3D();
    void PassNPlayU();
    void AiMode();
    void StartU();

    void OnClickUi(const std::string& name);
    void OnClickSettingUi(const std::string& name);
    void PlayButtonSound();
    void RateUs();
    void LinkHelpEMAIL();
    void ContactUs();

    // The shop's counter and buttons for `count` watched ads: the claim button is enabled only
    // at the full count (and, with `claimNeedsAds`, only while ads are still on).
    void ShowRewardCount(int count, bool claimNeedsAds);
    // Shows the toast with `message` for two seconds.
    void ShowToast(const std::string& message);
    // A tap on the claim button while there is nothing to claim: the toast says what is missing.
    void ExplainClaim();

    // "StartGame" once the names are there and nothing is left to ask: the names go into the
    // shared settings, colours by lot are drawn, the choices are kept for the next menu, and
    // the game scene of the choices loads.
    void StartNewGame();
    // The banner goes, the loading panel shows, and the game scene of that name loads.
    void LoadGameScene(const std::string& sceneName);

    // The build index "StartGame" loads for the shared settings: 4 "Ai2D", 3 "Human2D",
    // 2 "Ai3D" or 1 "Human3D".
    static int GameSceneIndex(bool twoD, bool againstComputer);

private:
    void ApplyStartRule();
    void ShowBoards();
    // The timed clock moved `step` places along the offered controls (it stops at either end),
    // chosen and shown.
    void StepClock(int step);
    void ShowTimedClock();
    void ChooseBoard(bool twoD);
    void ChoosePlayerOneColour(bool white);
    void ChooseRandomColour();
    // The last choices shown as chosen (the clock, the board, the opponent, the pictures).
    void ShowRememberedChoices();
    // The player panel's names, colours and level row for the opponent chosen, as the last
    // game had them.
    void FillPlayerPanel();
    void QuickGame();
    // The stored level moved `step` places along the levels (it stops at either end), then
    // shown.
    void StepLevel(int step);
    void ShowLevel();
    void ShowPlayerRating();
    void ToggleProfile(const platform::Ref<platform::Image>& picture, std::string& setting);
    void StartGame();
    void BeginLoading();
    void SyncSoundLooks();
    // Opens a mail to support about `subject` (already in the link's escapes); where no mail
    // app takes it, the note under the links gives the address.
    void WriteToSupport(const char* subject);
    platform::Routine disableWarningText();
    platform::Routine HideToast();

    std::optional<choices::RememberedChoices::Choices> remembered_;
    bool randomColour_ = false;
    platform::RoutineHandle warningRoutine_;
    platform::RoutineHandle toastRoutine_;
    int rewardCount_ = 0;  // the watched ads the shop shows
};
