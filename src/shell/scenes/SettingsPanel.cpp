// One card for both orientations (1000 by 880 reference units fit either).
#include "shell/scenes/SettingsPanel.h"

#include "game/scenes/SettingsRows.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "shell/StorageNote.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"
#include "sound/SoundManager.h"

#include <string>

namespace {

using platform::Button;
using platform::GameObject;
using platform::Ref;
using platform::TextAnchor;
using platform::Transform;
using platform::Vector2;

// Builds two panels on the menu's canvas: the settings card, and the board-and-play card that one
// of its rows opens. The local helpers make the repeated parts, a row that is one large button and
// the two looks a switch changes between. The builder keeps nothing: the looks, the note and the
// panel's root go to the UiManager, the switch captions to the SoundManager. Taps come back
// through callbacks that hold Refs to both and run long after Build has returned.
constexpr Vector2 kCard{1000, 880};
constexpr Vector2 kRow{900, 104};
constexpr Vector2 kPill{230, 84};
constexpr Vector2 kDeveloper{360, 96};
constexpr float kStorageHeight = 170;
constexpr float kLinksTop = -510;  // the row of links to the store and to support

// The two halves of a look go to different owners: the object to the menu, the caption to the
// SoundManager. Both are plain pointers into the scene and own nothing.
struct SwitchLook {
    GameObject* look;
    platform::Label* caption;
};

// One look of a switch: what is so now ("Playing"), and the pill that says what a tap does
// ("Turn" and the caption, "OFF" or "ON").
SwitchLook Look(Transform& row, const std::string& name, const std::string& state, bool on) {
    GameObject& look = platform::UiBuilder::CreateRect(row, name);
    platform::Label& status =
        ShellWidgets::Text(look.transform(), "State", state, ShellStyle::bodySize, TextAnchor::MiddleRight,
                           on ? ShellStyle::accent : ShellStyle::faintText);
    // The state's right edge lies 230 + 50 = 280 units from the look's right edge. The pill takes
    // 20 to 250, which leaves 30 between them.
    ShellWidgets::Place(status, {1, 0.5f}, {1, 0.5f}, {-kPill.x - 50, 0}, {260, 60}, {1, 0.5f});
    platform::Image& pill = platform::UiBuilder::CreateImage(look.transform(), "Pill",
                                                             on ? ShellStyle::buttonDim : ShellStyle::accent, kPill);
    // The pill looks like a button but is part of the row's, so it lets the tap through to the
    // row.
    pill.raycastTarget = false;
    ShellWidgets::Place(pill, {1, 0.5f}, {1, 0.5f}, {-20, 0}, kPill, {1, 0.5f});
    const platform::Color ink = on ? ShellStyle::text : ShellStyle::accentText;
    platform::Label& turn =
        ShellWidgets::Text(pill.transform(), "Turn", "Turn", ShellStyle::smallSize, TextAnchor::MiddleRight, ink);
    // "Turn" ends 6 units left of the pill's middle and the caption starts 6 right of it, so the
    // two read as one phrase with a gap of 12, however long the caption is.
    ShellWidgets::Place(turn, {0, 0}, {0.5f, 1}, {-6, 0}, {0, 0}, {0.5f, 0.5f});
    // Empty here: the text comes later through the pointer returned in SwitchLook.
    platform::Label& caption =
        ShellWidgets::Text(pill.transform(), "Caption", "", ShellStyle::bodySize, TextAnchor::MiddleLeft, ink);
    ShellWidgets::Place(caption, {0.5f, 0}, {1, 1}, {6, 0}, {0, 0}, {0.5f, 0.5f});
    return {&look, &caption};
}

// Over the settings: the board's colours and pieces, the marks, the take-backs, the promotion,
// the slides; two columns held sideways, one upright.
GameObject& BoardAndPlay(Transform& canvas, const Ref<UiManager>& menu) {
    constexpr float kTitleBand = 150;
    // Works the card's size out from the rows, so the card grows with them: a margin at either
    // side and below, and the title band on top. The `false` given to Size must match the one
    // given to Build below, or the card would be measured for other rows than it holds.
    const auto cardFor = [](bool upright) {
        const Vector2 rows = SettingsRows::Size(false, upright);
        return Vector2{rows.x + 2 * ShellStyle::margin, kTitleBand + rows.y + ShellStyle::margin};
    };
    platform::Image& shade = ShellWidgets::Shade(canvas, "BoardPlayPanel");
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", cardFor(false));
    platform::OrientedCanvas::Of(card).Place(
        card, {platform::RectPlacement::At({0.5f, 0.5f}, {0, ShellStyle::panelLift}, cardFor(false)),
               platform::RectPlacement::At({0.5f, 0.5f}, {0, ShellStyle::panelLift}, cardFor(true))});
    Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Board and play");
    MenuButtons::WireShow(ShellWidgets::CloseButton(inside, "BoardPlayClose"), menu, &shade.gameObject(), false);
    GameObject& list = platform::UiBuilder::CreateRect(inside, "Board and play settings");
    // Fills the card below the title band: 150 less in height with the centre 75 lower puts the
    // top edge 150 down and the bottom edge on the card's own.
    platform::PlaceOf(list).Place({0, 0}, {1, 1}, {0, -kTitleBand / 2}, {0, -kTitleBand}, {0.5f, 0.5f});
    SettingsRows& rows = SettingsRows::Build(list.transform(), false);
    rows.clickSound = [menu] {
        // The rows keep this callback, so it holds a Ref by value and tests it: once the menu is
        // gone, a tap is silent.
        if (menu) menu->PlayButtonSound();
    };
    shade.gameObject().SetActive(false);
    return shade.gameObject();
}

// The whole row is the button, with an empty caption of its own; the title is a separate label at
// the left, which leaves the right side for a switch's looks or an arrow. `y` is the row's top
// edge measured from the card's top, so it is negative going down.
Button& SwitchRow(Transform& card, const std::string& name, const std::string& title, float y) {
    Button& row = ShellWidgets::Button(card, name, "", kRow);
    ShellWidgets::Place(row, {0.5f, 1}, {0.5f, 1}, {0, y}, kRow, {0.5f, 1});
    platform::Label& label = ShellWidgets::Text(row.transform(), "Title", title, ShellStyle::buttonTextSize);
    ShellWidgets::Place(label, {0, 0}, {0.5f, 1}, {30, 0}, {0, 0}, {0, 0.5f});
    return row;
}

}  // namespace

void SettingsPanel::Build(Transform& canvas, UiManager& menu, SoundManager& sound, const Ref<GameObject>& developer) {
    const Ref<UiManager> self(menu);
    // Held as a Ref because the callbacks below copy it and test it at each tap.
    const Ref<SoundManager> switches(sound);
    platform::Image& shade = ShellWidgets::Shade(canvas, "SettingPanel");
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", kCard);
    Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Settings");
    MenuButtons::WireSetting(ShellWidgets::CloseButton(inside, "SettingClose"), self, "SettingClose");

    Button& music = SwitchRow(inside, "MusicBtn", "Music", -140);
    const SwitchLook playing = Look(music.transform(), "musicOn", "Playing", true);
    const SwitchLook paused = Look(music.transform(), "musicOff", "Paused", false);
    MenuButtons::Wire(music, self, [switches](UiManager& ui) {
        // The menu hears of the tap first, then the sound is switched; without a SoundManager the
        // second step is left out.
        ui.OnClickSettingUi("MusicBtn");
        if (switches) switches->MusicToggle();
    });
    // Both looks are handed over, since showing one means hiding the other.
    menu.musicOn = playing.look;
    menu.musicOff = paused.look;
    sound.toggleMusictxton = playing.caption;
    sound.toggleMusictxtoff = paused.caption;

    Button& effects = SwitchRow(inside, "SFXBtn", "Sound effects", -258);
    const SwitchLook on = Look(effects.transform(), "sfxOn", "On", true);
    const SwitchLook off = Look(effects.transform(), "sfxOff", "Off", false);
    MenuButtons::Wire(effects, self, [switches](UiManager& ui) {
        ui.OnClickSettingUi("SFXBtn");
        if (switches) switches->ButtonToggle();
    });
    menu.sfxOn = on.look;
    menu.sfxOff = off.look;
    sound.toggleButtonon = on.caption;
    sound.toggleButtonoff = off.caption;
    // Both looks of a row lie in the same place, so one of each pair must be hidden. The panel
    // starts with the "on" looks; the sound's real state is not read here.
    paused.look->SetActive(false);
    off.look->SetActive(false);

    // One line for each link: the object's name, its caption, its width and the menu method a tap
    // calls. A new link needs just a line here, as long as the row still fits the card.
    const struct {
        const char* name;
        const char* caption;
        float width;
        void (UiManager::*action)();
    } links[] = {
        {"RateUs", "Rate the game", 330, &UiManager::RateUs},
        {"LinkHelpEMAIL", "Get help", 250, &UiManager::LinkHelpEMAIL},
        {"ContactUs", "Contact us", 250, &UiManager::ContactUs},
    };
    float x = ShellStyle::margin;
    // The buttons start at margin, margin + 365 and margin + 650. Widths and gaps add up to 330 +
    // 35 + 250 + 35 + 250 = 900, the width of the rows above.
    for (const auto& link : links) {
        Button& button = ShellWidgets::Button(inside, link.name, link.caption, {link.width, ShellStyle::buttonHeight});
        ShellWidgets::Place(button, {0, 1}, {0, 1}, {x, kLinksTop}, {link.width, ShellStyle::buttonHeight}, {0, 1});
        button.gameObject().GetComponentInChildren<platform::Label>()->fontSize = 40;
        // The method pointer is copied into the callback, because `links` is a local array that is
        // gone by the time of a tap.
        MenuButtons::Wire(button, self, [action = link.action](UiManager& ui) { (ui.*action)(); });
        x += link.width + 35;
    }
    platform::Label& note =
        ShellWidgets::Text(inside, "LinkNote", "", ShellStyle::smallSize, TextAnchor::MiddleLeft, ShellStyle::warning);
    // Under the links, above where the storage line begins.
    ShellWidgets::Place(note, {0, 1}, {1, 1}, {ShellStyle::margin, kLinksTop - ShellStyle::buttonHeight - 4},
                        {-2 * ShellStyle::margin, 36}, {0, 1});
    note.wrap = false;
    note.shrinkToFit = true;
    note.minFontSize = ShellStyle::smallSize * 0.7f;
    menu.linkNote = &note;

    Button& tools = ShellWidgets::Button(inside, "Developer", "Developer tools", kDeveloper, ButtonWeight::Quiet);
    ShellWidgets::Place(tools, {1, 0}, {1, 0}, {-ShellStyle::margin, ShellStyle::margin}, kDeveloper, {1, 0});
    MenuButtons::WireShow(tools, self, developer, true);

    // Beside the developer button, where the platform says how it keeps the player's games.
    platform::Label& kept = ShellWidgets::Text(inside, "StorageLine", "", ShellStyle::smallSize, TextAnchor::LowerLeft,
                                               ShellStyle::quietText);
    // The width is what the developer button leaves: 1000 - 360 = 640, less three margins, one at
    // each edge and one between the two. The text sits at the bottom of its box, so further lines
    // grow upwards.
    ShellWidgets::Place(kept, {0, 0}, {0, 0}, {ShellStyle::margin, ShellStyle::margin},
                        {kCard.x - 3 * ShellStyle::margin - kDeveloper.x, kStorageHeight}, {0, 0});
    kept.gameObject().AddComponent<StorageNote>().line = &kept;

    // The rest of the settings, which the game shows in its pause panel too.
    GameObject& boardAndPlay = BoardAndPlay(canvas, self);
    // The third step of the same ladder: -140, -258, -376. Rows 104 high and 118 apart leave gaps
    // of 14, and this one ends at -480, 30 above the links.
    Button& more = SwitchRow(inside, "BoardPlayBtn", "Board and play", -376);
    platform::Label& arrow = ShellWidgets::Text(more.transform(), "Arrow", "\u203A", ShellStyle::headingSize,
                                                TextAnchor::MiddleRight, ShellStyle::accent);
    ShellWidgets::Place(arrow, {1, 0}, {1, 1}, {-30, 0}, {80, 0}, {1, 0.5f});
    MenuButtons::WireShow(more, self, &boardAndPlay, true);

    shade.gameObject().SetActive(false);
    menu.settingPanel = &shade.gameObject();
}
