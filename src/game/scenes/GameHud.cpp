// The HUD's objects and their looks: dark cards with white text on the board's backdrop, one
// amber accent for the side to move, the primary buttons and the banners.
#include "game/scenes/GameHud.h"

#include "app/Globals.h"
#include "game/GameOverScreen.h"
#include "game/GameUi.h"
#include "game/HudLayout.h"
#include "game/PromotionChooser.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <string>

namespace {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vector2;

constexpr Color kAccent = Color::FromBytes(242, 178, 61);
constexpr Color kAccentText = Color::FromBytes(43, 30, 12);
constexpr Color kCard = Color::FromBytes(24, 26, 31);
constexpr Color kButton = Color::FromBytes(46, 49, 57, 240);
constexpr Color kText = Color::White();
constexpr Color kQuietText = Color::FromBytes(196, 200, 208);
constexpr Color kShade = Color::FromBytes(0, 0, 0, 150);
constexpr Color kTrayStrip = Color::FromBytes(255, 255, 255, 20);
constexpr Color kChoiceSquare = Color::FromBytes(236, 217, 185);

constexpr float kNameSize = 42;
constexpr float kClockSize = 60;
constexpr float kSmallText = 30;
constexpr float kLevelSize = 32;
constexpr float kButtonText = 40;
constexpr float kTitleSize = 72;
constexpr int kTraySlots = 16;

RectTransform& PlaceOf(platform::Component& component) { return *component.GetComponent<RectTransform>(); }
RectTransform& PlaceOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// Centred in the parent, `offset` from its middle.
void Centre(platform::Component& component, Vector2 offset, Vector2 size) {
    PlaceOf(component).Place({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

Label& Text(Transform& parent, const std::string& name, const std::string& text, float size, TextAnchor alignment,
            Color colour = kText) {
    Label& label = UiBuilder::CreateLabel(parent, name, text, size, alignment);
    label.color = colour;
    label.wrap = false;
    return label;
}

Image& Picture(Transform& parent, const std::string& name, const std::shared_ptr<platform::Sprite>& sprite,
               Vector2 size) {
    Image& image = UiBuilder::CreateImage(parent, name, Color::White(), size);
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A button with a caption; the primary one of a panel wears the accent.
Button& MakeButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 size,
                   bool primary = false) {
    Button& button = UiBuilder::CreateButton(parent, name, caption, size);
    button.GetComponent<Image>()->color = primary ? kAccent : kButton;
    if (Label* label = button.gameObject().GetComponentInChildren<Label>()) {
        label->fontSize = kButtonText;
        label->color = primary ? kAccentText : kText;
    }
    return button;
}

// A full-screen shade that takes every press, with a card in its middle.
Image& ModalCard(Transform& root, const std::string& name, Vector2 size, GameObject*& panel) {
    Image& shade = UiBuilder::CreatePanel(root, name, kShade);
    panel = &shade.gameObject();
    Image& card = UiBuilder::CreateImage(shade.transform(), "Card", kCard, size);
    Centre(card, {0, 0}, size);
    return card;
}

std::shared_ptr<platform::Sprite> BlankSlot() {
    auto sprite = platform::Sprite::Create(std::make_shared<platform::Texture>(1, 1, Color::Clear()));
    sprite->name = "blank";
    return sprite;
}

struct PlayerPanel {
    Transform* card = nullptr;
    GameObject* root = nullptr;
    GameObject* turnMark = nullptr;
    Image* picture = nullptr;
    Label* name = nullptr;
    GameObject* pawnUnlimited = nullptr;
    GameObject* whitePawnU = nullptr;
    GameObject* blackPawnU = nullptr;
    GameObject* pawnTenMinutes = nullptr;
    GameObject* whitePawn = nullptr;
    GameObject* blackPawn = nullptr;
    GameObject* timer = nullptr;
    Label* remaining = nullptr;
    Label* spent = nullptr;
    Label* timeLabel = nullptr;
};

// A colour icon group: the white and the black pawn in one place, one of them shown.
GameObject& PawnIcons(Transform& parent, const std::string& name, const HudPictures& art, GameObject*& white,
                      GameObject*& black) {
    GameObject& group = UiBuilder::CreateRect(parent, name);
    white = &Picture(group.transform(), "White Pawn", art.whitePieces[0], {48, 48}).gameObject();
    black = &Picture(group.transform(), "Black Pawn", art.blackPieces[0], {48, 48}).gameObject();
    return group;
}

// The player's card: picture on the left, name above, the colour icon and (in ten-minute
// mode) the clock below; an accent frame behind it while the player is to move.
PlayerPanel BuildPlayerPanel(Transform& root, int player, const HudPictures& art) {
    const std::string who = "Player " + std::to_string(player);
    PlayerPanel panel;
    panel.root = &UiBuilder::CreateRect(root, who);

    Image& mark = UiBuilder::CreatePanel(panel.root->transform(), "Turn Mark", kAccent);
    PlaceOf(mark).Stretch(-6);
    mark.raycastTarget = false;
    panel.turnMark = &mark.gameObject();
    mark.gameObject().SetActive(false);  // shown for the player to move
    Image& card = UiBuilder::CreatePanel(panel.root->transform(), "Card", kCard);
    card.raycastTarget = false;
    Transform& inside = card.transform();
    panel.card = &inside;

    panel.picture = &Picture(inside, "Picture", nullptr, {0, 0});
    PlaceOf(*panel.picture).Place({0, 0}, {0, 1}, {16, 0}, {130, -28}, {0, 0.5f});

    panel.name = &Text(inside, "Name", "", kNameSize, TextAnchor::MiddleLeft);
    panel.name->richText = false;  // a name is shown as it was typed
    PlaceOf(*panel.name).Place({0, 1}, {1, 1}, {166, -12}, {-182, 56}, {0, 1});

    // The bottom row: the colour icon, then (in ten-minute mode) the time used so far; the
    // time left stands large at the right.
    GameObject& unlimited = PawnIcons(inside, "Colour", art, panel.whitePawnU, panel.blackPawnU);
    PlaceOf(unlimited).Place({0, 0}, {0, 0}, {166, 12}, {48, 48}, {0, 0});
    panel.pawnUnlimited = &unlimited;
    GameObject& tenMinutes = PawnIcons(inside, "Clock Colour", art, panel.whitePawn, panel.blackPawn);
    PlaceOf(tenMinutes).Place({0, 0}, {0, 0}, {166, 12}, {48, 48}, {0, 0});
    panel.pawnTenMinutes = &tenMinutes;

    GameObject& timer = UiBuilder::CreateRect(inside, "Clock");
    panel.timer = &timer;
    panel.remaining = &Text(timer.transform(), "Remaining", "10:00", kClockSize, TextAnchor::MiddleRight);
    PlaceOf(*panel.remaining).Place({1, 0.5f}, {1, 0.5f}, {-18, -4}, {220, 64}, {1, 0.5f});
    panel.timeLabel = &Text(timer.transform(), "Used Caption", "used", kSmallText, TextAnchor::MiddleLeft, kQuietText);
    PlaceOf(*panel.timeLabel).Place({0, 0}, {0, 0}, {226, 12}, {72, 48}, {0, 0});
    panel.spent = &Text(timer.transform(), "Used", "00:00", kSmallText, TextAnchor::MiddleLeft, kQuietText);
    PlaceOf(*panel.spent).Place({0, 0}, {0, 0}, {306, 12}, {92, 48}, {0, 0});
    return panel;
}

// A tray: a faint strip with slot pictures, placed by the layout.
GameObject& BuildTray(Transform& root, const std::string& name, const std::shared_ptr<platform::Sprite>& blank,
                      std::vector<Image*>& slots, std::vector<platform::Ref<RectTransform>>& placed) {
    Image& strip = UiBuilder::CreatePanel(root, name, kTrayStrip);
    strip.raycastTarget = false;
    GameObject& tray = strip.gameObject();
    for (int i = 0; i < kTraySlots; i++) {
        Image& slot = Picture(tray.transform(), "Slot " + std::to_string(i + 1), blank, {48, 48});
        slots.push_back(&slot);
        placed.push_back(&PlaceOf(slot));
    }
    return tray;
}

Button& PauseButton(Transform& root) {
    Button& button = MakeButton(root, "Pause", "", {110, 110});
    for (float x : {-14.0f, 14.0f}) {
        Image& bar = UiBuilder::CreateImage(button.transform(), "Bar", kText, {14, 48});
        bar.raycastTarget = false;
        Centre(bar, {x, 0}, {14, 48});
    }
    return button;
}

void BuildInfoPanel(Transform& root, GameUi& ui) {
    Image& card = UiBuilder::CreateImage(root, "Move First", kCard, {860, 190});
    card.raycastTarget = false;
    Centre(card, {0, 0}, {860, 190});
    Image& picture = Picture(card.transform(), "Picture", nullptr, {140, 140});
    PlaceOf(picture).Place({0, 0.5f}, {0, 0.5f}, {25, 0}, {140, 140}, {0, 0.5f});
    Label& line = Text(card.transform(), "Text", "", 44, TextAnchor::MiddleLeft);
    line.richText = false;
    PlaceOf(line).Place({0, 0}, {1, 1}, {95, 0}, {-230, 0});
    ui.infoPanel = &card.gameObject();
    ui.moveFirstName = &line;
    ui.profileImage = &picture;
    card.gameObject().SetActive(false);
}

GameObject& BuildCheckmatePanel(Transform& root) {
    Image& banner = UiBuilder::CreateImage(root, "Checkmate", kAccent, {820, 200});
    banner.raycastTarget = false;
    Centre(banner, {0, 0}, {820, 200});
    Text(banner.transform(), "Text", "Checkmate!", 100, TextAnchor::MiddleCenter, kAccentText);
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

PromotionChooser& BuildPromotionChooser(GameObject& host, Transform& root, const HudPictures& art) {
    PromotionChooser& chooser = host.AddComponent<PromotionChooser>();
    Image& card = UiBuilder::CreateImage(root, "Promotion", kCard, {700, 270});
    card.raycastTarget = false;
    Centre(card, {0, 0}, {700, 270});
    Text(card.transform(), "Caption", "Promote to", 36, TextAnchor::MiddleCenter, kQuietText);
    PlaceOf(*card.gameObject().GetComponentInChildren<Label>()).Place({0, 1}, {1, 1}, {0, -14}, {0, 50}, {0.5f, 1});
    // Queen, knight, rook, bishop, as the generator lists them.
    constexpr std::array<int, PromotionChooser::choiceCount> themeIndex = {4, 2, 1, 3};
    for (int i = 0; i < PromotionChooser::choiceCount; i++) {
        const float x = -240.0f + 160.0f * static_cast<float>(i);
        Image& square = UiBuilder::CreateImage(card.transform(), "Choice", kChoiceSquare, {140, 140});
        square.raycastTarget = false;
        Centre(square, {x, -28}, {140, 140});
        Image& piece = Picture(square.transform(), "Piece", nullptr, {140, 140});
        PlaceOf(piece).Stretch(4);
        chooser.choices[static_cast<std::size_t>(i)] = &piece;
        chooser.whitePieces[static_cast<std::size_t>(i)] = art.whitePieces[static_cast<std::size_t>(themeIndex[static_cast<std::size_t>(i)])];
        chooser.blackPieces[static_cast<std::size_t>(i)] = art.blackPieces[static_cast<std::size_t>(themeIndex[static_cast<std::size_t>(i)])];
    }
    chooser.panel = &card.gameObject();
    card.gameObject().SetActive(false);
    return chooser;
}

// The winner's crown above each player's picture (one shown), the names below, and the way on.
GameOverScreen& BuildGameOverPanel(GameObject& host, Transform& root, const HudPictures& art, GameUi& ui) {
    GameOverScreen& screen = host.AddComponent<GameOverScreen>();
    GameObject* panel = nullptr;
    Image& card = ModalCard(root, "Game Over", {1000, 660}, panel);
    Transform& inside = card.transform();
    Label& title = Text(inside, "Title", "", kTitleSize, TextAnchor::MiddleCenter, kAccent);
    title.richText = false;
    Centre(title, {0, 250}, {940, 100});
    screen.title = &title;
    for (int player = 0; player < 2; player++) {
        const float x = player == 0 ? -230.0f : 230.0f;
        Image& crown = Picture(inside, "Crown", art.crown, {150, 100});
        Centre(crown, {x, 150}, {150, 100});
        Image& picture = Picture(inside, "Picture", nullptr, {200, 200});
        Centre(picture, {x, 10}, {200, 200});
        Label& name = Text(inside, "Name", "", kNameSize, TextAnchor::MiddleCenter);
        name.richText = false;
        Centre(name, {x, -130}, {440, 60});
        screen.crown[static_cast<std::size_t>(player)] = &crown.gameObject();
        screen.profile[static_cast<std::size_t>(player)] = &picture;
        screen.username[static_cast<std::size_t>(player)] = &name;
    }
    platform::Ref<GameUi> hud = &ui;
    Button& again = MakeButton(inside, "Play Again", "Play again", {400, 110}, true);
    Centre(again, {-215, -250}, {400, 110});
    again.onClick.Add([hud] {
        if (hud) hud->Restart();
    });
    Button& menu = MakeButton(inside, "Menu", "Menu", {400, 110});
    Centre(menu, {215, -250}, {400, 110});
    menu.onClick.Add([hud] {
        if (hud) hud->BacktoMenu();
    });
    ui.gameOverPanel = panel;
    panel->SetActive(false);
    return screen;
}

void BuildPausePanel(Transform& root, GameUi& ui) {
    GameObject* panel = nullptr;
    Image& card = ModalCard(root, "Pause Panel", {640, 640}, panel);
    Transform& inside = card.transform();
    Centre(Text(inside, "Title", "Paused", kTitleSize, TextAnchor::MiddleCenter), {0, 225}, {600, 100});
    platform::Ref<GameUi> hud = &ui;
    struct Choice {
        const char* caption;
        float y;
        bool primary;
        void (GameUi::*action)();
    };
    for (const Choice& choice : {Choice{"Resume", 75, true, &GameUi::ResumeBtn},
                                 Choice{"Restart", -55, false, &GameUi::Restart},
                                 Choice{"Back to menu", -185, false, &GameUi::BacktoMenu}}) {
        Button& button = MakeButton(inside, choice.caption, choice.caption, {500, 110}, choice.primary);
        Centre(button, {0, choice.y}, {500, 110});
        button.onClick.Add([hud, action = choice.action] {
            if (hud) (hud.get()->*action)();
        });
    }
    ui.pausePanel = panel;
    panel->SetActive(false);
}

}  // namespace

GameHud BuildGameHud(const HudPictures& art) {
    GameHud built;
    platform::Canvas& canvas = UiBuilder::CreateCanvas("HUD");
    GameObject& host = canvas.gameObject();
    Transform& root = canvas.transform();
    GameUi& ui = host.AddComponent<GameUi>();
    ui.male = art.male;
    ui.female = art.female;
    built.ui = &ui;
    built.blankSlot = BlankSlot();

    HudLayout& layout = host.AddComponent<HudLayout>();
    layout.canvas = &canvas;

    // Player 2 sits at the top of the board, player 1 at the bottom; each tray beside a
    // player holds the pieces that player took, of the other player's colour.
    const PlayerPanel one = BuildPlayerPanel(root, 1, art);
    const PlayerPanel two = BuildPlayerPanel(root, 2, art);
    const bool playerOneWhite = Globals::p1Color != "black";
    std::vector<Image*> topSlots, bottomSlots;
    GameObject& topTray = BuildTray(root, "Tray 2", built.blankSlot, topSlots, layout.topTraySlots);
    GameObject& bottomTray = BuildTray(root, "Tray 1", built.blankSlot, bottomSlots, layout.bottomTraySlots);
    built.whiteTray = playerOneWhite ? topSlots : bottomSlots;
    built.blackTray = playerOneWhite ? bottomSlots : topSlots;

    ui.p1Profile = one.picture;
    ui.p2Profile = two.picture;
    ui.p1Name = one.name;
    ui.p2Name = two.name;
    ui.p1TurnMark = one.turnMark;
    ui.p2TurnMark = two.turnMark;
    ui.p1WhitePawnU = one.whitePawnU;
    ui.p1BlackPawnU = one.blackPawnU;
    ui.p2WhitePawnU = two.whitePawnU;
    ui.p2BlackPawnU = two.blackPawnU;
    ui.p1WhitePawn = one.whitePawn;
    ui.p1BlackPawn = one.blackPawn;
    ui.p2WhitePawn = two.whitePawn;
    ui.p2BlackPawn = two.blackPawn;
    ui.p1PawnUnlimited = one.pawnUnlimited;
    ui.p2PawnUnlimited = two.pawnUnlimited;
    ui.p1PawnTenMin = one.pawnTenMinutes;
    ui.p2PawnTenMin = two.pawnTenMinutes;
    ui.p1Timer = one.timer;
    ui.p2Timer = two.timer;
    ui.p1TimerR = one.remaining;
    ui.p2TimerR = two.remaining;
    ui.p1TimerS = one.spent;
    ui.p2TimerS = two.spent;
    ui.p1TimeText = one.timeLabel;
    ui.p2TimeText = two.timeLabel;

    // Against the computer, player 2's card names the computer's level (HudLayout places it).
    Label& level = Text(*two.card, "Level", "", kLevelSize, TextAnchor::MiddleLeft, kQuietText);
    level.gameObject().SetActive(false);
    ui.levelLine = &level;
    layout.levelLine = &level;

    platform::Ref<GameUi> hud = &ui;
    Button& pause = PauseButton(root);
    pause.onClick.Add([hud] {
        if (hud) hud->pauseButton();
    });
    Button& undo = MakeButton(root, "Undo", "\u21B6 Undo", {230, 110});
    ui.undoBtn = &undo;
    built.undoButton = &undo;
    undo.gameObject().SetActive(false);

    Label& result = Text(root, "Result", "", 44, TextAnchor::LowerLeft);
    result.wrap = true;
    built.resultLine = &result;

    layout.topCard = &PlaceOf(*two.root);
    layout.bottomCard = &PlaceOf(*one.root);
    layout.topTray = &PlaceOf(topTray);
    layout.bottomTray = &PlaceOf(bottomTray);
    layout.pauseButton = &PlaceOf(pause);
    layout.undoButton = &PlaceOf(undo);
    layout.resultLine = &PlaceOf(result);

    BuildInfoPanel(root, ui);
    built.checkmatePanel = &BuildCheckmatePanel(root);
    built.promotionChooser = &BuildPromotionChooser(host, root, art);
    built.gameOver = &BuildGameOverPanel(host, root, art, ui);
    BuildPausePanel(root, ui);
    return built;
}
