// The HUD put together: the HUD component on the canvas, both players' cards, the trays, the
// pause and undo buttons, the result line, the move list and the panels over the board.
#include "game/scenes/GameHud.h"

#include "game/GameMoveList.h"
#include "game/GameOverScreen.h"
#include "game/GameShare.h"
#include "game/GameUi.h"
#include "game/HudLayout.h"
#include "game/PromotionChooser.h"
#include "game/TrayBacking.h"
#include "game/scenes/HudPanels.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/MoveListPanel.h"
#include "game/scenes/PlayerCard.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <string>

namespace {

using namespace hud;
using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;

// As many move rows as the tallest arrangement shows (landscape's column without a clock).
constexpr int kMoveListRows = 10;

// One transparent pixel, shared by the slots of both trays. The flat controller also receives it
// as blankImage, so an empty slot has a picture that shows nothing.
std::shared_ptr<platform::Sprite> BlankSlot() {
    auto sprite = platform::Sprite::Create(std::make_shared<platform::Texture>(1, 1, Color::Clear()));
    sprite->name = "blank";
    return sprite;
}

// A tray: slot pictures placed by the layout, and behind them the backing that covers the
// run of pieces in the colour that sets them off.
TrayBacking& BuildTray(Transform& root, const std::string& name, bool holdsBlack,
                       const std::shared_ptr<platform::Sprite>& blank, std::vector<Image*>& slots,
                       std::vector<platform::Ref<RectTransform>>& placed, RectTransform*& trayPlace) {
    GameObject& tray = UiBuilder::CreateRect(root, name);
    trayPlace = &platform::PlaceOf(tray);
    // Created before the slots, so that as the earlier sibling it is drawn behind them. Black
    // pieces get the light strip and white ones the dark.
    Image& strip = UiBuilder::CreatePanel(tray.transform(), "Backing", holdsBlack ? kLightTrayStrip : kDarkTrayStrip);
    strip.raycastTarget = false;
    TrayBacking& backing = strip.gameObject().AddComponent<TrayBacking>();
    for (int i = 0; i < kTraySlots; i++) {
        Image& slot = Picture(tray.transform(), "Slot " + std::to_string(i + 1), blank, {48, 48});
        // The slot goes into three lists in the same order: slots for the code that shows pieces,
        // placed for HudLayout to position, and backing.slots for the strip that has to cover
        // them.
        slots.push_back(&slot);
        placed.push_back(&platform::PlaceOf(slot));
        backing.slots.push_back(&platform::PlaceOf(slot));
    }
    Label& lead = Text(tray.transform(), "Lead", "", kSmallText + 4, TextAnchor::MiddleLeft, kQuietText);
    lead.richText = false;
    backing.lead = &lead;
    // Sets the empty state, with no pieces and no lead, once the slots and the lead label are
    // known to the backing.
    backing.Show(0);
    backing.ShowLead(0);
    return backing;
}

// The label is left empty and the pause sign is drawn as two bars. Centred at -14 and 14 and 14
// wide, they span -21 to -7 and 7 to 21, which leaves a gap of 14. They take no raycasts, so a tap
// on a bar still reaches the button.
Button& PauseButton(Transform& root) {
    Button& button = MakeButton(root, "Pause", "", {110, 110});
    for (float x : {-14.0f, 14.0f}) {
        Image& bar = UiBuilder::CreateImage(button.transform(), "Bar", kText, {14, 48});
        bar.raycastTarget = false;
        Centre(bar, {x, 0}, {14, 48});
    }
    return button;
}

}  // namespace

// Builds the parts from back to front, since later siblings are drawn over earlier ones: cards and
// trays, buttons and move list, then the panels, and the share shield on top. Moving a call
// therefore changes what covers what. Buttons that act on the game get no handler here; WireToHud
// adds those from the pointers returned.
GameHud BuildGameHud(const HudPictures& art, const Seats& seats, bool clockShown) {
    GameHud built;
    platform::Canvas& canvas = UiBuilder::CreateCanvas("HUD");
    GameObject& host = canvas.gameObject();
    Transform& root = canvas.transform();
    GameUi& ui = host.AddComponent<GameUi>();
    ui.male = art.male;
    ui.female = art.female;
    built.ui = &ui;
    built.blankSlot = BlankSlot();

    // Sits on the same object as GameUi, and the 3D scenes rely on that: they find the layout
    // through hud.ui to hand it their reset button. Its fields are filled in below as the parts
    // come into being.
    HudLayout& layout = host.AddComponent<HudLayout>();
    layout.canvas = &host.AddComponent<platform::OrientedCanvas>();
    layout.clockShown = clockShown;

    // Player 2 sits at the top of the board, player 1 at the bottom; each tray beside a
    // player holds the pieces that player took, of the other player's colour.
    const PlayerCard one = BuildPlayerCard(root, 1, art);
    const PlayerCard two = BuildPlayerCard(root, 2, art);
    // Decides the colour of both trays. If player 1 is white, the bottom tray holds black pieces
    // on a light strip and the top tray holds white pieces on a dark one; if player 1 is black,
    // the two swap.
    const bool playerOneWhite = seats.one.white;
    std::vector<Image*> topSlots, bottomSlots;
    RectTransform* topTray = nullptr;
    RectTransform* bottomTray = nullptr;
    TrayBacking& topBacking =
        BuildTray(root, "Tray 2", !playerOneWhite, built.blankSlot, topSlots, layout.topTraySlots, topTray);
    TrayBacking& bottomBacking =
        BuildTray(root, "Tray 1", playerOneWhite, built.blankSlot, bottomSlots, layout.bottomTraySlots, bottomTray);
    // From here on trays are named by the colour of the pieces in them, not by seat. With player 1
    // black, the top tray was built with holdsBlack true, so topSlots becomes blackTray and
    // topBacking becomes blackBacking. The slots and backings must follow the same test, or pieces
    // would land on the wrong strip.
    built.whiteTray = playerOneWhite ? topSlots : bottomSlots;
    built.blackTray = playerOneWhite ? bottomSlots : topSlots;
    built.whiteBacking = playerOneWhite ? &topBacking : &bottomBacking;
    built.blackBacking = playerOneWhite ? &bottomBacking : &topBacking;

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
    // Starts hidden, since in a game between two people there is no level to name.
    level.gameObject().SetActive(false);
    ui.levelLine = &level;
    layout.levelLine = &level;

    // Captured by value in the click handler and tested there, so a click with no HUD behind it
    // does nothing.
    platform::Ref<GameUi> hud = &ui;
    Button& pause = PauseButton(root);
    pause.onClick.Add([hud] {
        if (hud) hud->pauseButton();
    });
    Button& undo = MakeButton(root, "Undo", "Undo", {110, 110});
    ui.undoBtn = &undo;
    built.undoButton = &undo;
    // Undo and Hint both start hidden, while Flip stays visible from the start. GameUi holds all
    // three buttons.
    undo.gameObject().SetActive(false);
    Button& hint = MakeButton(root, "Hint", "Hint", {110, 110});
    ui.hintBtn = &hint;
    built.hintButton = &hint;
    hint.gameObject().SetActive(false);
    Button& flip = MakeButton(root, "Flip", "Flip", {110, 110});
    ui.flipBtn = &flip;
    built.flipButton = &flip;
    // Undo and Hint are already inactive at this point, so the search has to include inactive
    // objects (the true) to find their labels.
    for (Button* small : {&undo, &hint, &flip}) small->gameObject().GetComponentInChildren<Label>(true)->fontSize = 34;

    Label& result = Text(root, "Result", "", 44, TextAnchor::LowerLeft);
    result.wrap = true;
    built.resultLine = &result;
    // The same list goes two ways: to the controller through built.moveList, and to the layout,
    // which also places the button that leads back to the game.
    const MoveListPanel moves = BuildMoveListPanel(root, kMoveListRows);
    built.moveList = moves.list;
    layout.moveList = moves.list;
    layout.backToGame = &platform::PlaceOf(*moves.backToGame);

    layout.topCard = &platform::PlaceOf(*two.root);
    layout.bottomCard = &platform::PlaceOf(*one.root);
    layout.topTray = topTray;
    layout.bottomTray = bottomTray;
    layout.pauseButton = &platform::PlaceOf(pause);
    layout.undoButton = &platform::PlaceOf(undo);
    layout.hintButton = &platform::PlaceOf(hint);
    layout.flipButton = &platform::PlaceOf(flip);
    layout.resultLine = &platform::PlaceOf(result);

    BuildInfoPanel(root, ui);
    built.checkmatePanel = &BuildCheckmatePanel(root);
    built.promotionChooser = &BuildPromotionChooser(host, root, art);
    // Copies ui.infoPanel as it is now, so BuildInfoPanel has to have been given ui before this
    // line.
    built.promotionChooser->putsAway = ui.infoPanel;
    // Made ahead of the game-over and pause panels because both builders take it by reference. Its
    // panels and shield follow below, and WireToHud sets describe, which tells it what to share.
    GameShare& share = host.AddComponent<GameShare>();
    share.hud = &ui;
    built.share = &share;
    built.gameOver = &BuildGameOverPanel(host, root, art, ui, share);
    const PauseButtons paused = BuildPausePanel(root, ui, share);
    // Copies both panel fields, so it belongs after the two builders that were given ui; any
    // earlier it would pick them up unset.
    share.panels = {ui.gameOverPanel, ui.pausePanel};
    built.drawButton = paused.drawOffer;
    built.resignButton = paused.resign;
    BuildQuestionPanel(root, ui);
    BuildNotePanel(root, ui);
    BuildSettingsPanel(root, ui);
    // Over everything, while a shared game's picture is taken.
    Image& shield = UiBuilder::CreateImage(root, "Share Shield", platform::Color::Clear(), {0, 0});
    // Replaces the zero size given at creation, so that the transparent image fills the whole
    // canvas.
    platform::PlaceOf(shield).Stretch();
    // Kept inactive: being the topmost child and full-screen, it would otherwise lie over the
    // whole HUD during play.
    shield.gameObject().SetActive(false);
    share.shield = &shield.gameObject();
    return built;
}
