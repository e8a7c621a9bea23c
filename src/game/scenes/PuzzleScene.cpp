// Scene data of the puzzle screen: the board, the controller and its HUD, placed for both
// orientations by one layout.
#include "game/scenes/PuzzleScene.h"

#include "choices/GameScenes.h"
#include "choices/WayBackCorner.h"
#include "game/HumanPlayer.h"
#include "game/HumanPlayer3D.h"
#include "game/PromotionChooser.h"
#include "game/puzzles/PuzzleHud.h"
#include "game/puzzles/PuzzleManager.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/HudPanels.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "puzzles/PracticeThemes.h"
#include "view/Board2DBuilder.h"
#include "view/Board3D.h"
#include "view/Board3DBuilder.h"
#include "view/BoardUI.h"
#include "view/CameraMovement.h"
#include "view/art/PieceArt.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::Label;
using platform::OrientedCanvas;
using platform::RectPlacement;
using platform::Ref;
using platform::TextAnchor;
using platform::Transform;
using platform::Vector2;
using Placement = platform::RectPlacement;
using Mode = PuzzleManager::Mode;

// The key under which the choice of board is kept: read by WantsBoard3D while the scene is built,
// written by the board button at the end of BuildPuzzleScene.
constexpr const char* kBoardPreference = "puzzleBoard";
// Size at which the pieces are rasterised for the HUD when the board is 3D and there is no flat
// board's piece theme to take them from.
constexpr int kHudPiecePixels = 144;

// Landscape: a column either side of the board. Portrait: bands above and below it.
constexpr float kM = SideHud::margin;
constexpr float kW = SideHud::columnWidth;
constexpr float kH = SideHud::buttonHeight;
constexpr float kGap = 16;
constexpr float kEdge = 54;
constexpr float kModeHeight = 96;
constexpr float kModeGap = 14;
constexpr float kRatingCard = 190;
constexpr float kStatusCard = 200;
constexpr float kPuzzleCard = 210;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = 1080 - 2 * kPm;
// Four equal columns with three gaps of 12 between them. Column i starts at i * (kQuarter + 12),
// which the portrait rows of modes and actions both use.
constexpr float kQuarter = (kPortraitWidth - 3 * 12) / 4;

// In these helpers distances are given as positive numbers measured inwards from the named edge.
// The y axis points up, so a distance from the top is negated.
Placement Left(float top, float height) { return RectPlacement::At({0, 1}, {kM, -top}, {kW, height}, {0, 1}); }
Placement Right(float top, float height) { return RectPlacement::At({1, 1}, {-kM, -top}, {kW, height}, {1, 1}); }
// `x` counts leftwards from the right margin, so 0 is the button nearest the screen's edge.
Placement RightFromBottom(float bottom, float x, float width) {
    return RectPlacement::At({1, 0}, {-kM - x, bottom}, {width, kH}, {1, 0});
}
Placement Top(float x, float top, float width, float height) {
    return RectPlacement::At({0, 1}, {kPm + x, -top}, {width, height}, {0, 1});
}
Placement Bottom(float x, float bottom, float width) {
    return RectPlacement::At({0, 0}, {kPm + x, bottom}, {width, kH}, {0, 0});
}

// Only the exact text "3D" selects the 3D board; any other stored value gives the flat one.
bool WantsBoard3D() { return platform::Preferences::GetString(kBoardPreference) == "3D"; }

// All that the rest of the scene needs from a board, in a form that is the same for the flat and
// the 3D one. BuildPuzzleScene hands these on to the manager and asks about the kind of board
// again only for the button that switches it.
struct BoardParts {
    Ref<BoardView> view;
    std::function<std::unique_ptr<HumanPlayerBase>(Board&)> makePlayer;
    std::function<void(bool)> faceSolver;
    float slideSeconds = 0;
    HudPictures pictures;
};

// Builds one of the two boards and wraps what differs between them in callbacks. These capture
// Refs by value, since the local board descriptions are gone by the time the manager calls them.
BoardParts BuildBoard(platform::Scene& scene) {
    BoardParts parts;
    if (WantsBoard3D()) {
        Board3DOptions options;
        // Takes the flat board's layout, so that the same columns and bands of the HUD fit around
        // either board.
        options.layout = SideHud::BoardOptions().layout;
        options.trayDepth = 0;
        const Board3DScene board = BuildBoard3D(scene, options);
        // HumanPlayer3D needs the concrete type. The cast is to a reference, so a view of another
        // type would throw std::bad_cast here instead of giving a null pointer.
        Board3D& view = dynamic_cast<Board3D&>(*board.view);
        const Ref<Board3D> viewRef(view);
        const Ref<CameraMovement> camera(board.cameraMovement);
        parts.view = &view;
        // The view is dereferenced without a test, so a player may be made only while the board
        // exists. The camera movement is passed on as a plain pointer.
        parts.makePlayer = [viewRef, camera](Board& position) -> std::unique_ptr<HumanPlayerBase> {
            return std::make_unique<HumanPlayer3D>(position, *viewRef, platform::Camera::main(), camera.get());
        };
        // With the 3D board it is the camera that goes round to the solver's side; the flat board
        // turns its own perspective instead.
        parts.faceSolver = [camera](bool white) {
            if (camera) camera->FaceSide(white);
        };
        // Each board brings its own animation time, so that the manager works with the one of the
        // board in use.
        parts.slideSeconds = Board3D::moveAnimationSeconds;
        parts.pictures = MakeHudPictures(*PieceArt::Rasterise(kHudPiecePixels, kHudPiecePixels));
        return parts;
    }
    const Board2D board = BuildBoard2D(scene, SideHud::BoardOptions());
    const Ref<BoardUI> view(board.boardUI);
    parts.view = board.boardUI;
    parts.makePlayer = [view](Board& position) -> std::unique_ptr<HumanPlayerBase> {
        return std::make_unique<HumanPlayer>(position, *view, platform::Camera::main());
    };
    parts.faceSolver = [view](bool white) {
        if (view) view->SetPerspective(white);
    };
    parts.slideSeconds = BoardUI::moveAnimationSeconds;
    // The HUD's pieces come from the theme the flat board itself uses, so both show the same set.
    parts.pictures = MakeHudPictures(*board.boardUI->pieceTheme);
    return parts;
}

// The caption also serves as the object's name. Both placements are registered with the layout,
// which applies the one for the current orientation.
Button& PlacedButton(OrientedCanvas& layout, const std::string& caption, const Placement& landscape,
                     const Placement& portrait, bool primary = false) {
    Button& button = SideHud::Button(layout.transform(), caption, caption, primary);
    layout.Place(platform::PlaceOf(button), {landscape, portrait});
    return button;
}

// The rating card: what the number is, the number, and its last change beside it.
void BuildRatingCard(OrientedCanvas& layout, PuzzleHud& hud) {
    // In portrait the card takes x 0 to 400 at the height of the status card, which starts at 416.
    platform::Image& card = SideHud::Card(layout.transform(), "Rating");
    layout.Place(platform::PlaceOf(card), {Left(SideHud::belowWayBack, kRatingCard), Top(0, 144, 400, 160)});
    Transform& inside = card.transform();
    // The labels are made empty and handed to the HUD component, which holds the pointers for
    // filling them in later.
    hud.ratingCaption = &hud::Text(inside, "Caption", "", SideHud::bodySize, TextAnchor::UpperLeft, hud::kQuietText);
    platform::PlaceOf(*hud.ratingCaption)
        .Place({0, 1}, {1, 1}, {SideHud::padding, -16}, {-2 * SideHud::padding, 44}, {0, 1});
    hud.ratingValue = &hud::Text(inside, "Value", "", hud::kTitleSize, TextAnchor::LowerLeft);
    platform::PlaceOf(*hud.ratingValue).Place({0, 0}, {0, 0}, {SideHud::padding, 14}, {200, 90}, {0, 0});
    hud.ratingChange = &hud::Text(inside, "Change", "", hud::kButtonText, TextAnchor::LowerRight, hud::kQuietText);
    platform::PlaceOf(*hud.ratingChange).Place({1, 0}, {1, 0}, {-SideHud::padding, 22}, {160, 60}, {1, 0});
}

Label& BodyCard(OrientedCanvas& layout, const std::string& name, const Placement& landscape,
                const Placement& portrait) {
    platform::Image& card = SideHud::Card(layout.transform(), name);
    layout.Place(platform::PlaceOf(card), {landscape, portrait});
    Label& body = hud::Text(card.transform(), "Body", "", SideHud::bodySize, TextAnchor::UpperLeft);
    body.wrap = true;
    // Stretched over the card with its pivot at the top left: 16 down and 32 less in height leaves
    // 16 free above and below, and the width loses the padding on both sides.
    platform::PlaceOf(body).Place({0, 0}, {1, 1}, {SideHud::padding, -16}, {-2 * SideHud::padding, -32}, {0, 1});
    return body;
}

// The themes to practise on a panel over the board: every theme, then "Every theme", "Close".
void BuildThemePanel(OrientedCanvas& layout, PuzzleHud& hud, const Ref<PuzzleManager>& manager) {
    // Set by ModalCard through its last argument. This object, not the card, is what gets switched
    // on and off, so it is the one kept in the HUD and in the callbacks.
    platform::GameObject* panel = nullptr;
    platform::Image& card = hud::ModalCard(layout.transform(), "Themes", {1720, 960}, panel);
    layout.Place(platform::PlaceOf(card),
                 {RectPlacement::At({0.5f, 0.5f}, {0, 0}, {1720, 960}, {0.5f, 0.5f}),
                  RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kPortraitWidth, 1640}, {0.5f, 0.5f})});
    hud.themePanel = panel;
    const Ref<platform::GameObject> shown(panel);
    Label& heading =
        hud::Text(card.transform(), "Heading", "Practise a theme", SideHud::headingSize, TextAnchor::UpperLeft);
    layout.Place(platform::PlaceOf(heading), {RectPlacement::At({0, 1}, {58, -28}, {900, 60}, {0, 1}),
                                              RectPlacement::At({0, 1}, {32, -28}, {900, 60}, {0, 1})});

    std::vector<std::pair<std::string, std::string>> entries;
    for (const PracticeTheme& theme : PracticeTheme::All()) entries.emplace_back(theme.id, theme.name);
    entries.emplace_back("", "Every theme");
    // A landscape column of 404 is a button of 392 and a gap of 12. A portrait column is what
    // remains of the width after three gaps of 32: left, middle and right.
    constexpr float kCell = 96, kRow = 108, kLandscapeColumn = 404, kPortraitColumn = (kPortraitWidth - 3 * 32) / 2;
    // Centres the four columns; the 12 is added back because the last column needs no gap after
    // it. (1720 - 1616 + 12) / 2 = 58, which is also the heading's x in landscape.
    constexpr float kLandscapeLeft = (1720 - 4 * kLandscapeColumn + 12) / 2;
    // Runs one step past the last entry on purpose: that extra step makes the "Close" button, and
    // `entries[i]` must not be read in it.
    for (std::size_t i = 0; i <= entries.size(); i++) {
        const bool close = i == entries.size();
        const std::string caption = close ? "Close" : entries[i].second;
        Button& button = hud::MakeButton(card.transform(), caption, caption, {kLandscapeColumn - 12, kCell}, close);
        if (auto* label = button.gameObject().GetComponentInChildren<Label>()) label->fontSize = SideHud::bodySize;
        // Remainder and whole-number division give column and row. Entry 5 stands in column 1, row
        // 1 in landscape (x 58 + 404 = 462, y -110 - 108 = -218), but in column 1, row 2 in
        // portrait (y -326).
        const float landscapeX = kLandscapeLeft + static_cast<float>(i % 4) * kLandscapeColumn;
        const float landscapeY = -110 - static_cast<float>(i / 4) * kRow;
        const float portraitX = 32 + static_cast<float>(i % 2) * (kPortraitColumn + 32);
        const float portraitY = -110 - static_cast<float>(i / 2) * kRow;
        layout.Place(platform::PlaceOf(button),
                     {RectPlacement::At({0, 1}, {landscapeX, landscapeY}, {kLandscapeColumn - 12, kCell}, {0, 1}),
                      RectPlacement::At({0, 1}, {portraitX, portraitY}, {kPortraitColumn, kCell}, {0, 1})});
        // A copy for the callback, which outlives `entries`.
        const std::string id = close ? "" : entries[i].first;
        // "Every theme" is listed here along with the themes; "Close" is not, as it chooses
        // nothing.
        if (!close) hud.themes.emplace_back(id, &button);
        // Every button closes the panel first, and all but "Close" then pass their choice to the
        // manager.
        button.onClick.Add([manager, shown, close, id] {
            if (shown) shown->SetActive(false);
            if (!close && manager) manager->ChooseTheme(id);
        });
    }
    // Hidden only once its contents are built. The "Themes" mode button opens it.
    panel->SetActive(false);
}

// The last 200 puzzles, ten a page.
void BuildHistoryPanel(OrientedCanvas& layout, PuzzleHud& hud, const Ref<PuzzleManager>& manager) {
    // As with the themes, ModalCard sets the object that is switched on and off.
    platform::GameObject* panel = nullptr;
    platform::Image& card = hud::ModalCard(layout.transform(), "History", {1300, 900}, panel);
    layout.Place(platform::PlaceOf(card),
                 {RectPlacement::At({0.5f, 0.5f}, {0, 0}, {1300, 900}, {0.5f, 0.5f}),
                  RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kPortraitWidth, 1100}, {0.5f, 0.5f})});
    hud.historyPanel = panel;
    Transform& inside = card.transform();
    Label& heading = hud::Text(inside, "Heading", "Your last puzzles", SideHud::headingSize, TextAnchor::UpperLeft);
    platform::PlaceOf(heading).Place({0, 1}, {1, 1}, {40, -28}, {-80, 60}, {0, 1});
    hud.historyText = &hud::Text(inside, "Lines", "", SideHud::bodySize, TextAnchor::UpperLeft, hud::kQuietText);
    // Markup in the lines is shown as plain characters instead of being interpreted.
    hud.historyText->richText = false;
    // Sized relative to the card: 110 stay free above for the heading and 260 - 110 = 150 below.
    // In landscape that leaves 900 - 260 = 640 for the lines, in portrait 1100 - 260 = 840.
    platform::PlaceOf(*hud.historyText).Place({0, 0}, {1, 1}, {40, -110}, {-80, -260}, {0, 1});
    hud.historyPage = &hud::Text(inside, "Page", "", SideHud::bodySize, TextAnchor::MiddleLeft, hud::kQuietText);
    platform::PlaceOf(*hud.historyPage).Place({0, 0}, {1, 0}, {40, 150}, {-80, 50}, {0, 0});
    // Despite the names, `shown` is the HUD component, which turns the pages, and `open` is the
    // panel, which "Close" hides.
    const Ref<PuzzleHud> shown(hud);
    const Ref<platform::GameObject> open(panel);
    const char* captions[] = {"Newer", "Older", "Close"};
    for (int i = 0; i < 3; i++) {
        Button& button = hud::MakeButton(inside, captions[i], captions[i], {300, kH}, i == 2);
        // Steps of 320 for buttons 300 wide leave gaps of 20: they start at 40, 360 and 680 in
        // both orientations.
        platform::PlaceOf(button).Place({0, 0}, {0, 0}, {40 + static_cast<float>(i) * 320, 30}, {300, kH}, {0, 0});
        button.onClick.Add([i, shown, open, manager] {
            if (i == 2) {
                if (open) open->SetActive(false);
            } else if (shown && manager) {
                // "Newer" goes back a page and "Older" forward, so page numbers grow towards older
                // puzzles. The progress is fetched at each press, not when the panel is built.
                shown->TurnHistoryPage(manager->puzzles().Progress(), i == 0 ? -1 : 1);
            }
        });
    }
    panel->SetActive(false);
}

// Escape (and a phone's Back, which reaches the game as Escape) closes an open panel, or goes
// back to the menu.
class PuzzleKeys : public platform::Component {
public:
    // Must be set by whoever adds the component. Without it no panel can be found and Escape goes
    // straight to the menu.
    Ref<PuzzleHud> hud;
    void Update() override {
        if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
        // At most one panel is closed per key press, the themes before the history. The menu is
        // loaded only if neither was open, so leaving from an open panel takes two presses.
        for (platform::GameObject* panel :
             {hud ? hud->themePanel.get() : nullptr, hud ? hud->historyPanel.get() : nullptr}) {
            if (panel && panel->activeSelf()) {
                panel->SetActive(false);
                return;
            }
        }
        platform::SceneManager::LoadScene(GameScenes::menuIndex);
    }
};

}  // namespace

// The board comes first, because the manager's fields and the promotion chooser's pictures are
// taken from it. The manager and the HUD are then linked to each other before the controls are
// made, and their callbacks reach both through Refs.
void BuildPuzzleScene(platform::Scene& scene) {
    BoardParts board = BuildBoard(scene);
    BuildGameSound();

    platform::GameObject& object = platform::GameObject::Create("Puzzle Manager");
    PuzzleManager& manager = object.AddComponent<PuzzleManager>();
    manager.view = board.view;
    manager.slideSeconds = board.slideSeconds;
    manager.faceSolver = board.faceSolver;
    const Ref<PuzzleManager> controller(manager);

    OrientedCanvas& layout = SideHud::CreateCanvas("Puzzle HUD");
    Transform& root = layout.transform();
    PuzzleHud& hud = layout.gameObject().AddComponent<PuzzleHud>();
    hud.layout = &layout;
    manager.hud = &hud;

    PromotionChooser& chooser = BuildPromotionChooser(object, root, board.pictures);
    const Ref<PromotionChooser> promotions(chooser);
    // Copied out because `board` is a local of this function, while the manager keeps the callback
    // below for later.
    auto makePlayer = board.makePlayer;
    // Wraps the board's own factory so that each player it makes has the promotion chooser set,
    // whichever board is in use.
    manager.makePlayer = [makePlayer, promotions](Board& position) {
        std::unique_ptr<HumanPlayerBase> player = makePlayer(position);
        player->promotionChooser = promotions;
        return player;
    };

    Button& menu = hud::MakeButton(root, "Menu", "\u2190 Menu", WayBackCorner::size);
    // In portrait the button is 200 wide, and the puzzle card beside it starts at 216, which
    // leaves a gap of 16.
    layout.Place(platform::PlaceOf(menu), {RectPlacement::At({0, 1}, {WayBackCorner::inset.x, -WayBackCorner::inset.y},
                                                             WayBackCorner::size, {0, 1}),
                                           Top(0, kPm, 200, kH)});
    menu.onClick.Add([] { platform::SceneManager::LoadScene(GameScenes::menuIndex); });

    BuildRatingCard(layout, hud);
    // The portrait top row of cards ends at 144 + 160 = 304, and the row of modes starts at 320. A
    // change of height here has to move that row as well.
    hud.status = &BodyCard(layout, "Status", Left(SideHud::belowWayBack + kRatingCard + kGap, kStatusCard),
                           Top(416, 144, kPortraitWidth - 416, 160));
    hud.puzzleBody = &BodyCard(layout, "Puzzle", Right(kEdge, kPuzzleCard), Top(216, kPm, kPortraitWidth - 216, kH));

    // The modes: a column at the bottom left in landscape, a row under the cards in portrait.
    const char* modeCaptions[] = {"Rated", "Themes", "Streak", "Your mistakes"};
    for (int i = 0; i < 4; i++) {
        // Counted from the bottom, so the order is reversed to keep the first mode on top: "Rated"
        // stands at 54 + 3 * 110 = 384, "Your mistakes" at 54.
        const float fromBottom = kEdge + static_cast<float>(3 - i) * (kModeHeight + kModeGap);
        Button& button = SideHud::Button(root, modeCaptions[i], modeCaptions[i]);
        layout.Place(platform::PlaceOf(button),
                     {RectPlacement::At({0, 0}, {kM, fromBottom}, {kW, kModeHeight}, {0, 0}),
                      Top(static_cast<float>(i) * (kQuarter + 12), 320, kQuarter, kModeHeight)});
        hud.modes.push_back(&button);
        // The index becomes the mode, so the captions have to stay in the order of
        // PuzzleManager::Mode.
        const Mode mode = static_cast<Mode>(i);
        const Ref<PuzzleHud> shown(hud);
        button.onClick.Add([controller, mode, shown] {
            if (!controller) return;
            // This button only opens the panel. No mode is chosen until a theme is pressed there,
            // so closing the panel leaves the current one as it was.
            if (mode == Mode::Theme) {
                if (shown && shown->themePanel) shown->themePanel->SetActive(true);
                return;
            }
            controller->ChooseMode(mode);
        });
    }

    // What to do with the puzzle: a column at the right in landscape, two rows at the bottom
    // in portrait (Next, the one to press when a puzzle is over, the widest).
    const float actionsTop = kEdge + kPuzzleCard + kGap;
    // One row per action: its caption, the HUD field that receives the button, the manager's
    // method to call and the portrait place. The landscape place follows from the row's position,
    // so reordering rows moves the buttons there only.
    const struct {
        const char* caption;
        Ref<Button> PuzzleHud::*slot;
        void (PuzzleManager::*action)();
        Placement portrait;
    } actions[] = {
        {"Hint", &PuzzleHud::hint, &PuzzleManager::Hint, Bottom(0, kPm + kH + 12, kQuarter)},
        {"Solution", &PuzzleHud::solution, &PuzzleManager::ShowSolution,
         Bottom(kQuarter + 12, kPm + kH + 12, kQuarter)},
        {"Retry", &PuzzleHud::retry, &PuzzleManager::Retry, Bottom(2 * (kQuarter + 12), kPm + kH + 12, kQuarter)},
        {"Analyse", &PuzzleHud::analyse, &PuzzleManager::Analyse, Bottom(3 * (kQuarter + 12), kPm + kH + 12, kQuarter)},
        {"Next", &PuzzleHud::next, &PuzzleManager::Next, Bottom(2 * (kQuarter + 12), kPm, 2 * kQuarter + 12)},
    };
    // The bound has to match the number of rows in the table. In landscape the first button is at
    // 54 + 210 + 16 = 280 from the top, each next one kH + kGap lower.
    for (int i = 0; i < 5; i++) {
        Button& button = PlacedButton(layout, actions[i].caption,
                                      Right(actionsTop + static_cast<float>(i) * (kH + kGap), kH), actions[i].portrait);
        // Stores the button in the field named by the row, so the HUD can reach each action's
        // button.
        hud.*actions[i].slot = &button;
        // The member pointer is copied out, because the table is gone when the button is pressed.
        const auto action = actions[i].action;
        button.onClick.Add([controller, action] {
            if (controller) ((*controller).*action)();
        });
    }

    // "History" and the board button share the width of one column at the foot of the right side.
    // In portrait they take the first two quarters of the bottom row, next to the wide "Next".
    const float half = (kW - kGap) / 2;
    Button& history =
        PlacedButton(layout, "History", RightFromBottom(kEdge, half + kGap, half), Bottom(0, kPm, kQuarter));
    const Ref<PuzzleHud> shown(hud);
    history.onClick.Add([shown, controller] {
        if (shown && controller) shown->ShowHistory(controller->puzzles().Progress(), 0);
    });
    // Read once, so that the caption and the value the callback stores agree: each names the board
    // that is not on screen.
    const bool board3D = WantsBoard3D();
    Button& other = PlacedButton(layout, board3D ? "2D board" : "3D board", RightFromBottom(kEdge, 0, half),
                                 Bottom(kQuarter + 12, kPm, kQuarter));
    other.onClick.Add([board3D] {
        // Must be stored before the scene is loaded again, because BuildBoard reads it while
        // rebuilding. The reload makes the whole scene anew with the other board.
        platform::Preferences::SetString(kBoardPreference, board3D ? "2D" : "3D");
        platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex());
    });

    // The panels are made after the other controls, so that as later children of the canvas they
    // lie over them when opened.
    BuildThemePanel(layout, hud, controller);
    BuildHistoryPanel(layout, hud, controller);
    layout.gameObject().AddComponent<PuzzleKeys>().hud = &hud;
}
