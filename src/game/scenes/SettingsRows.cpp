// One row per setting: its name at the left, its value in the accent at the right.
#include "game/scenes/SettingsRows.h"

#include "choices/Settings.h"
#include "game/InGameSound.h"
#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "sound/SoundManager.h"

#include <algorithm>

namespace {

using choices::Settings;
using platform::TextAnchor;
using platform::Vector2;

// Rows are placed one step apart, a row and its gap: 100 + 12 = 112 units. Size() and Build() both
// work from these constants, so a change here moves the rows and the reported size together.
constexpr float kRowHeight = 100;
constexpr float kRowGap = 12;
constexpr float kInset = 30;
constexpr float kValueWidth = 330;
constexpr float kColumnWidth = 760;  // two of them side by side held sideways
constexpr float kColumnGap = 40;
constexpr float kUprightWidth = 900;

std::string OnOff(bool on) { return on ? "On" : "Off"; }

// The value after `now` in `all`, back to the first after the last.
template <class Choice>
Choice Next(const std::vector<Choice>& all, Choice now) {
    const auto at = std::find(all.begin(), all.end(), now);
    return at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
}

// One row's worth of behaviour: `show` reads the setting afresh at each call, and `next` changes
// it. Neither keeps a copy of the value.
struct Setting {
    const char* name;     // the object's name, which tests tap
    const char* caption;  // what the player reads
    std::function<std::string()> show;
    std::function<void()> next;
};

// The order here is the order on screen. Size() counts this same list, so a setting added here
// gets its room without further changes: nine rows with `sound`, seven without.
std::vector<Setting> SettingsOf(bool sound) {
    std::vector<Setting> all;
    if (sound) {
        // Music and sound effects are switched through SoundManager, while the rows below write to
        // Settings directly.
        all.push_back({"Music Setting", "Music", [] { return OnOff(Settings::music()); },
                       [] { SoundManager::SwitchMusic(!Settings::music()); }});
        all.push_back({"Sound Setting", "Sound effects", [] { return OnOff(Settings::soundEffects()); },
                       [] { SoundManager::SwitchEffects(!Settings::soundEffects()); }});
    }
    all.push_back({"Take-backs Setting", "Take-backs", [] { return OnOff(Settings::takeBacks()); },
                   [] { Settings::SetTakeBacks(!Settings::takeBacks()); }});
    all.push_back({"Board Setting", "Board colours", [] { return Settings::Name(Settings::board()); },
                   [] { Settings::SetBoard(Next(Settings::Boards(), Settings::board())); }});
    all.push_back({"Pieces Setting", "Pieces", [] { return Settings::Name(Settings::pieces()); },
                   [] { Settings::SetPieces(Next(Settings::PieceSets(), Settings::pieces())); }});
    all.push_back({"Coordinates Setting", "Coordinates", [] { return OnOff(Settings::coordinates()); },
                   [] { Settings::SetCoordinates(!Settings::coordinates()); }});
    all.push_back({"Dots Setting", "Legal-move dots", [] { return OnOff(Settings::legalMoveDots()); },
                   [] { Settings::SetLegalMoveDots(!Settings::legalMoveDots()); }});
    all.push_back({"Queen Setting", "Always promote to a queen", [] { return OnOff(Settings::autoQueen()); },
                   [] { Settings::SetAutoQueen(!Settings::autoQueen()); }});
    all.push_back({"Animation Setting", "Move animation", [] { return Settings::Name(Settings::animation()); },
                   [] { Settings::SetAnimation(Next(Settings::Animations(), Settings::animation())); }});
    return all;
}

// Rows in a column: how many stand in the first (and longest) column.
int RowsPerColumn(std::size_t count, bool upright) {
    // Sideways the count is halved and rounded up, so an odd row goes to the first column: 9 rows
    // give 5 and 4, 7 give 4 and 3.
    return upright ? static_cast<int>(count) : static_cast<int>((count + 1) / 2);
}

// There is one gap fewer than there are rows: 5 rows take 5 * 100 + 4 * 12 = 548 units. It expects
// at least one row, as none would give -12.
float ColumnHeight(int rows) { return static_cast<float>(rows) * kRowHeight + static_cast<float>(rows - 1) * kRowGap; }

}  // namespace

// `sound` must be the same as in Build(), or the size is that of another list. With sound it is
// 1560 by 548 sideways and 900 by 996 upright.
Vector2 SettingsRows::Size(bool sound, bool upright) {
    const int rows = RowsPerColumn(SettingsOf(sound).size(), upright);
    return {upright ? kUprightWidth : 2 * kColumnWidth + kColumnGap, ColumnHeight(rows)};
}

SettingsRows& SettingsRows::Build(platform::Transform& parent, bool sound) {
    SettingsRows& list = parent.gameObject().AddComponent<SettingsRows>();
    // A default only: the tap handler looks this member up at each tap, so a caller can replace it
    // after Build() returns.
    list.clickSound = [] { InGameSound::buttonTapped(); };
    const std::vector<Setting> settings = SettingsOf(sound);
    // Always the sideways count, because only the sideways placement splits the rows; the upright
    // one uses the plain index.
    const int perColumn = RowsPerColumn(settings.size(), false);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& setting = settings[i];
        const int index = static_cast<int>(i);
        const float step = kRowHeight + kRowGap;
        // The column centres lie 400 units either side of the middle, so the columns span -780 to
        // -20 and 20 to 780.
        const float x = index < perColumn ? -(kColumnWidth + kColumnGap) / 2 : (kColumnWidth + kColumnGap) / 2;
        // The button's own caption stays empty, as the row gets two labels of its own below.
        platform::Button& row = hud::MakeButton(parent, setting.name, "", {kColumnWidth, kRowHeight});
        // The sideways placement comes first, then the upright one. With 5 rows per column, index
        // 5 starts the second column at the top (5 % 5 = 0) sideways, but stands 5 * 112 = 560
        // units down when upright.
        platform::OrientedCanvas::Of(list).Place(
            row, {platform::RectPlacement::At({0.5f, 1}, {x, -static_cast<float>(index % perColumn) * step},
                                              {kColumnWidth, kRowHeight}, {0.5f, 1}),
                  platform::RectPlacement::At({0.5f, 1}, {0, -static_cast<float>(index) * step},
                                              {kUprightWidth, kRowHeight}, {0.5f, 1})});
        platform::Label& caption =
            hud::Text(row.transform(), "Caption", setting.caption, hud::kButtonText, TextAnchor::MiddleLeft);
        caption.richText = false;
        // The caption stretches with the row and ends where the value begins: in a 760-unit row it
        // runs from 30 to 400 and the value from 400 to 730.
        platform::PlaceOf(caption).Place({0, 0}, {1, 1}, {kInset, 0}, {-2 * kInset - kValueWidth, 0}, {0, 0.5f});
        platform::Label& value =
            hud::Text(row.transform(), "Value", "", hud::kButtonText, TextAnchor::MiddleRight, hud::kAccent);
        value.richText = false;
        platform::PlaceOf(value).Place({1, 0}, {1, 1}, {-kInset, 0}, {kValueWidth, 0}, {1, 0.5f});
        const platform::Ref<SettingsRows> self(list);
        // `next` is copied because `settings` ends with Build(). The list is checked again after
        // the change, so one that is gone by then is not touched; the setting still changes.
        row.onClick.Add([self, next = setting.next] {
            if (self && self->clickSound) self->clickSound();
            next();
            if (self) self->Refresh();
        });
        list.rows.push_back({&value, setting.show});
    }
    return list;
}

void SettingsRows::Update() {
    // Comparing versions each frame catches changes made elsewhere without rewriting the labels
    // when nothing has changed.
    if (shownVersion_ != Settings::version()) Refresh();
}

void SettingsRows::Refresh() {
    // Noted before the values are read, so a change during the loop would still be seen by the
    // next Update().
    shownVersion_ = Settings::version();
    for (const Row& row : rows) {
        // A row whose label is gone is skipped.
        if (row.value) row.value->text = row.show();
    }
}
