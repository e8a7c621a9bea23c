// The card's rows share one grid, so the card reads the same held either way.
#include "shell/scenes/MenuChoices.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/UiBuilder.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::Ref;
using platform::TextAnchor;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 kOption{345, ShellStyle::buttonHeight};
constexpr float kFirstColumn = 260;
constexpr float kSecondColumn = 630;
constexpr float kFirstRow = -115;
constexpr float kRowStep = -130;
constexpr Vector2 kStart{720, ShellStyle::buttonHeight};  // as wide as the hint it covers

enum class Look { First, Chosen, NotChosen, Locked };

Button& OptionLook(Transform& card, const std::string& name, const std::string& caption, Look look, Vector2 at) {
    const ButtonWeight weight = look == Look::Chosen  ? ButtonWeight::Accent
                                : look == Look::First ? ButtonWeight::Plain
                                                      : ButtonWeight::Quiet;
    Button& button =
        ShellWidgets::Button(card, name, look == Look::Chosen ? "\u2713  " + caption : caption, kOption, weight);
    auto* label = button.gameObject().GetComponentInChildren<platform::Label>();
    label->fontSize = ShellStyle::buttonTextSize;
    if (look == Look::Locked) {
        label->color = ShellStyle::faintText;
        button.interactable = false;
        button.colors.disabled = button.colors.normal;
    }
    ShellWidgets::Place(button, {0, 1}, {0, 1}, at, kOption, {0, 1});
    return button;
}

// The three looks of one option at one place: first shown, the others hidden.
std::vector<Ref<Button>> Looks(Transform& card, const std::string& name, const std::string& caption, Vector2 at,
                               Look first) {
    std::vector<Ref<Button>> looks = {&OptionLook(card, name + " first", caption, first, at),
                                      &OptionLook(card, name + " chosen", caption, Look::Chosen, at),
                                      &OptionLook(card, name + " not chosen", caption, Look::NotChosen, at)};
    looks[1]->gameObject().SetActive(false);
    looks[2]->gameObject().SetActive(false);
    return looks;
}

// A board option: its button and, over it, the chosen mark (which lets no tap through, so a
// chosen board is not chosen again). Both start hidden, over a locked stand-in.
std::vector<Ref<Button>> BoardOption(Transform& card, const std::string& name, const std::string& caption, Vector2 at) {
    OptionLook(card, name + " locked", caption, Look::Locked, at);
    Button& button = OptionLook(card, name, caption, Look::First, at);
    Button& mark = OptionLook(card, name + " mark", caption, Look::Chosen, at);
    mark.interactable = false;
    mark.colors.disabled = mark.colors.normal;
    button.gameObject().SetActive(false);
    mark.gameObject().SetActive(false);
    return {&button, &mark};
}

// An arrow at one end of the timed clock's option, over its looks.
Button& ClockArrow(Transform& card, const Ref<UiManager>& menu, const std::string& name, bool up, Vector2 option) {
    constexpr Vector2 size{84, ShellStyle::buttonHeight};
    Button& arrow = ShellWidgets::Button(card, name, up ? "\u25B6" : "\u25C0", size, ButtonWeight::Quiet);
    // A faint shade under the arrow reads on the option's dark looks and its amber one alike;
    // the arrow itself shows the press, and greys at the end of the controls.
    arrow.GetComponent<platform::Image>()->color = platform::Color::FromBytes(0, 0, 0, 70);
    auto* glyph = arrow.gameObject().GetComponentInChildren<platform::Label>();
    glyph->color = ShellStyle::text;
    arrow.targetGraphic = glyph;
    arrow.colors.disabled = platform::Color{1, 1, 1, 0.25f};
    ShellWidgets::Place(arrow, {0, 1}, {0, 1}, {up ? option.x + kOption.x - size.x : option.x, option.y}, size, {0, 1});
    MenuButtons::WireUi(arrow, menu, name);
    return arrow;
}

void RowLabel(Transform& card, const std::string& text, float y) {
    platform::Label& label = ShellWidgets::Text(card, text + " label", text, ShellStyle::bodySize,
                                                TextAnchor::MiddleLeft, ShellStyle::quietText);
    ShellWidgets::Place(label, {0, 1}, {0, 1}, {ShellStyle::margin, y}, {kFirstColumn - ShellStyle::margin, kOption.y},
                        {0, 1});
}

}  // namespace

void MenuChoices::Build(Transform& canvas, UiManager& menu) {
    platform::Image& card = platform::UiBuilder::CreateImage(canvas, "Choices", ShellStyle::card, {1040, 680});
    platform::OrientedCanvas::Of(card).Place(
        card, {platform::RectPlacement::At({0, 0.5f}, {800, -20}, {1040, 680}, {0, 0.5f}),
               platform::RectPlacement::At({0.5f, 1}, {0, -930}, {1000, 680}, {0.5f, 1})});
    Transform& inside = card.transform();

    platform::Label& heading = ShellWidgets::Text(inside, "Heading", "New game", 52);
    ShellWidgets::Place(heading, {0, 1}, {1, 1}, {ShellStyle::margin, -28}, {-2 * ShellStyle::margin, 70}, {0, 1});

    const float rows[] = {kFirstRow, kFirstRow + kRowStep, kFirstRow + 2 * kRowStep};
    const char* names[] = {"Clock", "Board", "Opponent"};
    for (int row = 0; row < 3; ++row) RowLabel(inside, names[row], rows[row]);

    menu.m_Unlimited = Looks(inside, "Unlimited", "No clock", {kFirstColumn, rows[0]}, Look::First);
    menu.m_10Min = Looks(inside, "10 min", menu.timedClock.Name(), {kSecondColumn, rows[0]}, Look::First);
    const Ref<UiManager> self(menu);
    menu.clockDown = &ClockArrow(inside, self, "clockDown", false, {kSecondColumn, rows[0]});
    menu.clockUp = &ClockArrow(inside, self, "clockUp", true, {kSecondColumn, rows[0]});
    menu.m_2DBtn = BoardOption(inside, "2D", "2D board", {kFirstColumn, rows[1]});
    menu.m_3DBtn = BoardOption(inside, "3D", "3D board", {kSecondColumn, rows[1]});
    menu.m_AiMode = Looks(inside, "Computer", "Computer", {kFirstColumn, rows[2]}, Look::Locked);
    menu.m_PassNplay = Looks(inside, "Two players", "Two players", {kSecondColumn, rows[2]}, Look::Locked);

    platform::Label& hint = ShellWidgets::Text(inside, "Hint", "Pick a clock, a board and an opponent.",
                                               ShellStyle::smallSize, TextAnchor::MiddleCenter, ShellStyle::faintText);
    ShellWidgets::Place(hint, {0.5f, 0}, {0.5f, 0}, {0, 40}, kStart, {0.5f, 0});
    Button& start = ShellWidgets::Button(inside, "StartBtn", "Continue  \u2192", kStart, ButtonWeight::Accent);
    ShellWidgets::Place(start, {0.5f, 0}, {0.5f, 0}, {0, 40}, kStart, {0.5f, 0});
    start.gameObject().SetActive(false);
    menu.m_StartBtn = &start;
    // At the heading's end: the last game's choices again, names and colours too, in one tap.
    constexpr Vector2 kQuick{330, 90};
    Button& quick = ShellWidgets::Button(inside, "QuickGame", "\u25B6  Quick game", kQuick, ButtonWeight::Accent);
    ShellWidgets::Place(quick, {1, 1}, {1, 1}, {-ShellStyle::margin, -18}, kQuick, {1, 1});
    quick.gameObject().GetComponentInChildren<platform::Label>()->fontSize = 38;
    quick.gameObject().SetActive(false);
    menu.quickGameBtn = &quick;

    // The option handlers are wired by the menu; the click sound by the scene.
    for (auto* looks :
         {&menu.m_Unlimited, &menu.m_10Min, &menu.m_AiMode, &menu.m_PassNplay, &menu.m_2DBtn, &menu.m_3DBtn})
        for (const Ref<Button>& look : *looks) MenuButtons::Wire(*look, self, nullptr);
    MenuButtons::Wire(start, self, nullptr);
    MenuButtons::WireUi(quick, self, "QuickGame");
}
