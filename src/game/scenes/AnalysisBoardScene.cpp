// Scene data of the analysis board: the framed board with its arrows; the engine's card and its
// buttons in the left column (the top band and the bottom band's middle row in portrait); the
// moves card and the step buttons in the right column (the bottom band).
#include "game/scenes/AnalysisBoardScene.h"

#include "game/analysis/AnalysisBoardScreen.h"
#include "game/analysis/AnalysisRequest.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "view/ArrowDrawer.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

#include <exception>
#include <functional>

namespace {

using platform::Ref;

// Builds the analysis board's scene and wires it to one AnalysisBoardScreen, which receives the
// board, the text labels and two of the buttons. Each HUD element is given a pair of placements,
// landscape first and portrait second, and the canvas chooses between them. Clicks reach the
// screen through a Ref that is tested before use. The position handed over is opened last, when
// the labels and buttons it may write to are in place.
constexpr float kW = SideHud::columnWidth;
constexpr float kGap = 16;
constexpr float kH = SideHud::buttonHeight;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = SideHud::portraitWidth;
// The buttons below the card are placed from this height, so changing it moves them as well.
constexpr float kEngineCardHeight = 600;
constexpr float kPortraitEngineCardHeight = 320;
// The moves card: the right column above its two rows of buttons; in portrait the bottom
// band above its two rows.
constexpr float kMovesBottom = 54 + 2 * (kH + kGap);
// What the band leaves above the margin and two rows of buttons; the card starts just over those
// rows, so it ends at the band's top.
constexpr float kPortraitMovesHeight = SideHud::portraitBandHeight - kPm - 2 * (kH + kGap);

}  // namespace

void BuildAnalysisBoardScene(platform::Scene& scene) {
    Board2DOptions boardOptions = SideHud::BoardOptions();
    boardOptions.arrows = true;
    const Board2D board = BuildBoard2D(scene, boardOptions);
    AnalysisBoardScreen& screen =
        platform::GameObject::Create("Analysis Board Screen").AddComponent<AnalysisBoardScreen>();
    screen.boardView = *board.boardUI;
    // The arrows were asked for in the options above, but the pointer is still tested before it is
    // followed.
    if (board.arrows) screen.arrows = *board.arrows;
    screen.colours = {hud::kAccent, hud::kText, hud::kQuietText};
    screen.warning = SideHud::warning;

    platform::OrientedCanvas& layout = SideHud::CreateCanvas("Analysis Board HUD");
    platform::Transform& root = layout.transform();

    const SideHud::TextCard engine = SideHud::MakeTextCard(root, "Engine", "Engine");
    layout.Place(*engine.card, {SideHud::LeftColumn(SideHud::belowWayBack, kEngineCardHeight),
                                SideHud::TopBand(SideHud::portraitTop, kPortraitEngineCardHeight)});
    screen.linesText = *engine.body;

    const SideHud::TextCard moves = SideHud::MakeTextCard(root, "Moves", "Moves");
    // Measured on a canvas 1080 high: 54 is left free at the top, and kMovesBottom covers the same
    // edge below plus two rows of buttons with their gaps.
    const float movesHeight = 1080 - 54 - kMovesBottom;
    layout.Place(*moves.card, {SideHud::RightColumn(54, movesHeight),
                               SideHud::BottomBand(kPm + 2 * (kH + kGap), kPortraitMovesHeight)});
    screen.movesText = *moves.body;

    // The engine's and the game's buttons: two rows of two under the engine card and in the
    // right column; in portrait one row of five over the step buttons.
    const float half = (kW - kGap) / 2;
    // Five buttons have four gaps between them, so the gaps come off the width before it is
    // divided.
    const float fifth = (kPortraitWidth - 4 * kGap) / 5;
    const float belowEngine = SideHud::belowWayBack + kEngineCardHeight + kGap;
    const Ref<AnalysisBoardScreen> analysing(screen);
    // One row of the table below: how the button looks, where it stands in landscape and what it
    // does. Its portrait place is not stored, as it follows from its index.
    struct Action {
        const char* name;
        const char* caption;
        bool primary;
        SideHud::Placement landscape;
        std::function<void(AnalysisBoardScreen&)> act;
    };
    // The order matters twice: it sets the places from left to right in portrait, and the loop
    // hands entries 0 and 1 to the screen as its engine and lines buttons. A new entry also needs
    // the portrait width divided anew.
    const Action actions[] = {
        {"Engine Button", "Start", true,
         SideHud::Placement::At({0, 1}, {SideHud::margin, -belowEngine}, {half, kH}, {0, 1}),
         [](AnalysisBoardScreen& s) { s.ToggleEngine(); }},
        {"Lines Button", "Lines: 3", false,
         SideHud::Placement::At({0, 1}, {SideHud::margin + half + kGap, -belowEngine}, {half, kH}, {0, 1}),
         [](AnalysisBoardScreen& s) { s.CycleLines(); }},
        {"Copy PGN", "Copy PGN", false, SideHud::RightColumnBottom(54 + kH + kGap, kH, half, half + kGap),
         [](AnalysisBoardScreen& s) { s.CopyPgn(); }},
        {"Paste FEN", "Paste FEN", false, SideHud::RightColumnBottom(54 + kH + kGap, kH, half),
         [](AnalysisBoardScreen& s) { s.PasteFen(); }},
        {"Edit Position", "Edit position", false, SideHud::LeftColumn(belowEngine + kH + kGap, kH),
         [](AnalysisBoardScreen& s) { s.Edit(); }},
    };
    int index = 0;
    for (const Action& action : actions) {
        platform::Button& button = SideHud::Button(root, action.name, action.caption, action.primary);
        layout.Place(button,
                     {action.landscape, SideHud::BottomBand(kPm + kH + kGap, kH, fifth, index * (fifth + kGap))});
        // The action is copied into the handler because the table is local and gone when this
        // function returns, long before a click. The Ref test makes a click do nothing once the
        // screen no longer exists.
        button.onClick.Add([analysing, act = action.act] {
            if (analysing) act(*analysing);
        });
        // The screen keeps these two buttons, whose captions, "Start" and "Lines: 3", name a state
        // that a click changes.
        if (index == 0) screen.engineButton = button;
        if (index == 1) screen.linesButton = button;
        index++;
    }

    const float quarter = (kW - 3 * kGap) / 4;
    const float portraitQuarter = (kPortraitWidth - 3 * kGap) / 4;
    const char* captions[] = {"\u25C0\u25C0", "\u25C0", "\u25B6", "\u25B6\u25B6"};
    const char* names[] = {"First", "Back", "Forward", "Last"};
    // Runs parallel to the captions and names above; the three arrays must keep the same order and
    // length, as one index reads them all.
    const std::function<void(AnalysisBoardScreen&)> steps[] = {
        [](AnalysisBoardScreen& s) { s.First(); }, [](AnalysisBoardScreen& s) { s.Back(); },
        [](AnalysisBoardScreen& s) { s.Forward(); }, [](AnalysisBoardScreen& s) { s.Last(); }};
    for (int i = 0; i < 4; i++) {
        platform::Button& button = SideHud::Button(root, names[i], captions[i], false);
        // The right column's offset counts from its right edge and the portrait band's from its
        // left, so the index is reversed in the first only: "First" is three steps from the right
        // in landscape and at offset 0 in portrait, leftmost in both.
        layout.Place(button, {SideHud::RightColumnBottom(54, kH, quarter, (3 - i) * (quarter + kGap)),
                              SideHud::BottomBand(kPm, kH, portraitQuarter, i * (portraitQuarter + kGap))});
        button.onClick.Add([analysing, step = steps[i]] {
            if (analysing) step(*analysing);
        });
    }

    const Ref<AnalysisBoardScreen> arranged(screen);
    // A turn of the screen changes how much movesShown allows, so the current position is shown
    // again at once with the new value, without moving to another one.
    layout.onArranged.Add([arranged](bool portrait) {
        if (!arranged) return;
        arranged->movesShown = portrait ? 150 : 300;
        arranged->Show(arranged->Shown());
    });

    // With no request nothing is opened here, and the screen keeps the state it starts with.
    if (const std::optional<AnalysisRequest::Position> request = AnalysisRequest::Take()) {
        Board start;
        try {
            // Loading comes first because it throws on a FEN it cannot read; the board's side is
            // then left unchanged and the handler passes the raw text to OpenFen. An exception
            // from Open ends in the same handler, but after whiteAtBottom has been set.
            start.LoadPosition(request->startFen);
            screen.whiteAtBottom = request->whiteAtBottom;
            screen.Open(start, request->moves, request->shown);
        } catch (const std::exception&) {
            screen.OpenFen(request->startFen);  // says on the card why it did not read
        }
    }
}
