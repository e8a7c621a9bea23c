// The menu's objects: the controller and its helpers first, then the canvas from the back to
// the front (backdrop, board, title and top buttons, the choices, the native ad, the panels,
// the loading panel over all).
#include "shell/scenes/MenuScene.h"

#include "game/archive/ArchiveScene.h"
#include "game/keeping/SavedGameFile.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/UiBuilder.h"
#include "shell/BannerAdManager.h"
#include "shell/NativeSharing.h"
#include "shell/UiManager.h"
#include "shell/scenes/ContinueCard.h"
#include "shell/scenes/DeveloperPanel.h"
#include "shell/scenes/LoadingPanel.h"
#include "shell/scenes/MenuArt.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/scenes/MenuChoices.h"
#include "shell/scenes/MenuPictures.h"
#include "shell/scenes/NativeAdCard.h"
#include "shell/scenes/NewGameQuestion.h"
#include "shell/scenes/PlayerPanel.h"
#include "shell/scenes/PuzzlesButton.h"
#include "shell/scenes/RulesPanel.h"
#include "shell/scenes/SceneAds.h"
#include "shell/scenes/SettingsPanel.h"
#include "shell/scenes/ShopPanel.h"
#include "shell/scenes/ShowcaseBoard.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"
#include "sound/BackgroundMusic.h"
#include "sound/SoundManager.h"
#include "sound/synth/SoundLibrary.h"

namespace shell {
namespace {

using platform::Button;
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector2;

// Puts the main menu together: a controller and its helper objects, then the canvas with its
// parts, then the clicks of the top buttons. The UiManager is the hub: panel builders get it by
// reference and fill its fields, while click handlers reach it through a Ref. The saved game is
// read once, and that one result decides what takes the board's place, what stands under the title
// and whether there is a new game question. Places that depend on how the screen is held come in
// pairs, sideways first, then upright.
constexpr platform::Color kPlainBackdrop = platform::Color::FromBytes(22, 38, 36);
constexpr float kTopButtonHeight = 96;

// Makes the menu's controller and its click sound on one object, so the two live and go together.
// The profile pictures are passed on as they come, empty ones included.
UiManager& Controller(const MenuArt& art) {
    GameObject& object = GameObject::Create("UiManager");
    UiManager& menu = object.AddComponent<UiManager>();
    platform::AudioSource& click = object.AddComponent<platform::AudioSource>();
    click.clip = sound::synth::SoundLibrary::Effect(sound::synth::SoundEffect::ButtonClick);
    menu.ButtonSound = &click;
    menu.male = art.male;
    menu.female = art.female;
    return menu;
}

void Backdrop(Transform& canvas, const MenuArt& art) {
    platform::Image& backdrop = platform::UiBuilder::CreatePanel(canvas, "Backdrop", kPlainBackdrop);
    if (art.backdrop) {
        backdrop.sprite = platform::Sprite::Create(art.backdrop);
        // The plain colour would tint the picture, so it gives way to white once there is one.
        backdrop.color = platform::Color::White();
    }
}

// Under the title, the line about the game, or what went wrong with the saved game.
void Title(Transform& canvas, const std::string& problem) {
    platform::Label& title = ShellWidgets::Text(canvas, "Title", "Quillmate", ShellStyle::titleSize);
    ShellWidgets::Place(title, {0, 1}, {0, 1}, {70, -36}, {760, 124}, {0, 1});
    // The two lines share the same spot, so just one is made; the problem's box is taller (80
    // against 50) because its text may wrap.
    if (problem.empty()) {
        platform::Label& line =
            ShellWidgets::Text(canvas, "Subtitle", "Chess for one player or two, on one device",
                               ShellStyle::smallSize + 2, platform::TextAnchor::MiddleLeft, ShellStyle::quietText);
        ShellWidgets::Place(line, {0, 1}, {0, 1}, {76, -158}, {900, 50}, {0, 1});
        return;
    }
    platform::Label& line = ShellWidgets::Text(canvas, "SavedGameProblem", problem, ShellStyle::smallSize,
                                               platform::TextAnchor::UpperLeft, ShellStyle::warning);
    ShellWidgets::Place(line, {0, 1}, {0, 1}, {76, -146}, {900, 80}, {0, 1});
}

struct TopButtons {
    Button* archive;
    Button* rules;
    Button* shop;
    Button* share;
    Button* settings;
    float rowWidth;      // held sideways, from the screen's right edge less the margin
    float archiveWidth;  // upright, the archive's from the screen's right edge less the margin
};

// Held sideways the five stand at the top right; upright, the archive's at the top right beside
// the title and the other four in a row under it.
TopButtons TopBar(Transform& canvas) {
    // The order matters twice: TopButtons is filled from `made` by index, and the loop treats
    // index 0 as the archive's button. Reordering the list means changing both.
    const struct {
        const char* name;
        const char* caption;
        float width;
    } buttons[] = {{"ArchiveBtn", "Archive", 190},
                   {"RulesBtn", "Rules", 160},
                   {"shopBtn", "Remove ads", 260},
                   {"ShareBtn", "Share", 160},
                   {"SettingBtn", "Settings", 210}};
    constexpr float kGap = 20;
    // Starting one gap below zero cancels the gap added after the last button: 980 of widths and
    // four gaps of 20 make 1060.
    float row = -kGap;
    for (const auto& button : buttons) row += button.width + kGap;
    Button* made[5] = {};
    float x = 0;
    float uprightX = 0;
    for (int i = 0; i < 5; ++i) {
        const Vector2 size{buttons[i].width, kTopButtonHeight};
        Button& button = ShellWidgets::Button(canvas, buttons[i].name, buttons[i].caption, size);
        button.gameObject().GetComponentInChildren<platform::Label>()->fontSize = 38;
        const platform::RectPlacement upright =
            i == 0 ? platform::RectPlacement::At({1, 1}, {-50, -50}, size, {1, 1})
                   : platform::RectPlacement::At({0, 1}, {50 + uprightX, -236}, size, {0, 1});
        // Sideways, the row starts 60 + 1060 = 1120 left of the right edge; Settings, at x = 850
        // and 210 wide, ends 60 short of it.
        platform::OrientedCanvas::Of(button).Place(
            button, {platform::RectPlacement::At({1, 1}, {-60 - row + x, -50}, size, {0, 1}), upright});
        x += buttons[i].width + kGap;
        // The archive's width is left out, as upright it is not in this row: Rules starts at 50,
        // the shop at 230, Share at 510 and Settings at 690, ending at 900.
        if (i > 0) uprightX += buttons[i].width + kGap;
        made[i] = &button;
    }
    return {made[0], made[1], made[2], made[3], made[4], 60 + row, 50 + buttons[0].width};
}

}  // namespace

// The pictures are made before the other overload runs, so a missing piece font throws before an
// object of the menu exists.
void BuildMenuScene(platform::Scene& scene) { BuildMenuScene(scene, MenuPictures::Make()); }

void BuildMenuScene(platform::Scene& /*scene*/, const MenuArt& art) {
    BackgroundMusic::Create();
    UiManager& menu = Controller(art);
    SoundManager& sound = GameObject::Create("SoundManager").AddComponent<SoundManager>();
    SceneAds::Add(true);
    NativeSharing& sharing = GameObject::Create("NativeSharing").AddComponent<NativeSharing>();

    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas("Menu");
    // Added before the parts are built, because they ask OrientedCanvas::Of for it when they give
    // their two placements.
    canvas.gameObject().AddComponent<platform::OrientedCanvas>();
    Transform& root = canvas.transform();
    Backdrop(root, art);
    // A saved game takes the showcase board's place.
    const SavedGameFile::Found saved = SavedGameFile::Read();
    if (saved.game) {
        ContinueCard::Build(root, menu, *saved.game);
    } else {
        ShowcaseBoard::Build(root, art);
    }
    Title(root, saved.problem);
    const TopButtons top = TopBar(root);
    // The widths passed on already hold the margin, so 20 more clears the buttons: 1140 from the
    // right edge sideways, 260 upright.
    PuzzlesButton::Build(root, Ref<UiManager>(menu), top.rowWidth + 20, top.archiveWidth + 20);
    MenuChoices::Build(root, menu);
    NativeAdCard::Build(root);
    PlayerPanel::Build(root, menu, art);
    GameObject& shop = ShopPanel::Build(root, menu);
    RulesPanel::Build(root, menu);
    // Built ahead of the settings, which take its address, and so it has to be moved in front of
    // them afterwards. What is built later still lies over it.
    GameObject& developer = DeveloperPanel::Build(root, menu);
    SettingsPanel::Build(root, menu, sound, &developer);
    // The developer panel opens over the settings.
    developer.transform().SetAsLastSibling();
    if (saved.game) menu.newGameQuestion = &NewGameQuestion::Build(root, menu);
    LoadingPanel::Build(root, menu);

    const Ref<UiManager> self(menu);
    menu.onDestroyBanner.Add([] {
        // The instance is looked up at the time of the call, not when wired, so a banner manager
        // that is absent or replaced by then is handled.
        if (BannerAdManager::instance) BannerAdManager::instance->DestroyAd();
    });
    MenuButtons::Wire(*top.archive, self, [](UiManager& ui) { ui.LoadGameScene(archiveSceneName); });
    MenuButtons::WireSetting(*top.rules, self, "RulesBtn");
    const Ref<GameObject> shopPanel(shop);
    // The panel is shown first, so it is already open when the menu handles "shopBtn"; the menu is
    // told even if the panel has gone.
    MenuButtons::Wire(*top.shop, self, [shopPanel](UiManager& ui) {
        if (shopPanel) shopPanel->SetActive(true);
        ui.OnClickUi("shopBtn");
    });
    const Ref<NativeSharing> share(sharing);
    MenuButtons::Wire(*top.share, self, [share](UiManager&) {
        if (share) share->OnClick();
    });
    MenuButtons::WireSetting(*top.settings, self, "SettingBtn");
}

}  // namespace shell
