// Scene data of the archive: the board, then one oriented canvas with the game's page (cards
// and buttons beside the board), the list's page over it, and the question over everything.
#include "game/archive/ArchiveScene.h"

#include "game/archive/ArchiveGameView.h"
#include "game/archive/ArchiveList.h"
#include "game/archive/ArchiveScreen.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/Application.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

#include <string>

namespace {

using platform::OrientedCanvas;
using platform::RectPlacement;
using platform::Ref;
using platform::TextAnchor;

constexpr platform::Color kListBackdrop = platform::Color::FromBytes(22, 38, 36);
constexpr float kGap = 16;
constexpr float kSmallButton = 84;
// Landscape: the list page's buttons down the left column under the title and the count.
constexpr float kListButtonsTop = SideHud::belowWayBack + 200;
// With its step of 82 units, this also spaces the action buttons of the game's page in landscape.
constexpr float kListButton = 72;
constexpr float kListStep = kListButton + 10;
constexpr float kTop = SideHud::belowWayBack;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = SideHud::portraitWidth;
// Landscape: the list takes the screen right of the left column.
constexpr float kListLeft = SideHud::margin + SideHud::columnWidth + 40;
// Portrait: the filters under the title in rows of three, the list below them.
constexpr float kPortraitFiltersTop = 210;
// 210 + 3 * (84 + 16) + 16 = 526 units from the top: three rows of buttons with their gaps, and
// one gap more.
constexpr float kPortraitListTop = kPortraitFiltersTop + 3 * (kSmallButton + kGap) + kGap;
constexpr float kMoveRowHeight = 62;
constexpr int kLandscapeMoveRows = 8;
constexpr int kPortraitMoveRows = 3;
// Twelve widgets cover 12 * 182 = 2184 units, of which almost one step can be scrolled off above
// the view. A view of up to about 2000 units therefore stays filled; a taller one needs a larger
// pool, or its bottom goes blank while scrolling.
constexpr int kListPool = 12;  // rows of the tallest list in view, and one more
constexpr float kGameCard = 400;
// Portrait: the top band (under the way back) holds the game's card and two columns of
// actions, four rows of them at most.
constexpr float kPortraitGameCard = SideHud::portraitBandHeight - SideHud::portraitTop - kGap;
constexpr float kPortraitSlot = 70;
constexpr float kPortraitSlotStep = kPortraitSlot + 8;
// 90 units for the heading, eight rows of 62 and the padding below. The 90 has to agree with the
// top margin set in BuildGamePage when the layout is arranged, or the rows no longer fit their
// card.
constexpr float kMoveCard = 90 + kLandscapeMoveRows * kMoveRowHeight + SideHud::padding;
// No heading is shown upright, so there is padding above and below three rows only: 186 units and
// twice the padding.
constexpr float kPortraitMoveCard = kPortraitMoveRows * kMoveRowHeight + 2 * SideHud::padding;

// Stretched over the parent less the given margins (left, top, right, bottom).
RectPlacement Inset(float left, float top, float right, float bottom) {
    // The anchors span the parent and the pivot is the centre, so the size is given as what is
    // taken off and the position as a shift of the centre. Margins of 100 left and 40 right make
    // it 140 narrower and move it 30 to the right; a larger top margin moves it down.
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, {0.5f, 0.5f}};
}

// The width given here is only a starting size: each caller places the button again through the
// layout, for both ways of holding the screen.
platform::Button& SmallButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                              float height = kSmallButton) {
    platform::Button& button = hud::MakeButton(parent, name, caption, {SideHud::columnWidth, height});
    if (auto* label = button.gameObject().GetComponentInChildren<platform::Label>())
        label->fontSize = hud::kSmallText + 4;
    return button;
}

// The list's page: the title, the count, the filters, the statistics and the import, and the
// list (or the statistics' card in its place).
void BuildListPage(ArchiveScreen& screen, OrientedCanvas& layout) {
    platform::Image& page = platform::UiBuilder::CreatePanel(layout.transform(), "List Page", kListBackdrop);
    // Each placement in this file is a pair, landscape first and portrait second; here both cover
    // the whole canvas.
    layout.Place(page, {Inset(0, 0, 0, 0), Inset(0, 0, 0, 0)});
    platform::Transform& inside = page.transform();
    screen.listPage = page.gameObject();

    platform::Label& title = hud::Text(inside, "Title", "Archive", hud::kTitleSize, TextAnchor::MiddleLeft);
    layout.Place(title,
                 {SideHud::LeftColumn(kTop, 90), SideHud::TopBand(24, 90, kPortraitWidth / 2, kPortraitWidth / 2)});
    platform::Label& count = hud::Text(inside, "Count", "", hud::kSmallText, TextAnchor::UpperLeft, hud::kQuietText);
    // The line also carries import progress and the note about dropped games, which can be too
    // long for one line of the column.
    count.wrap = true;
    layout.Place(count, {SideHud::LeftColumn(kTop + 100, 90), SideHud::TopBand(130, 60)});
    screen.countLine = count;

    // Two gaps between three buttons are taken off before dividing, so a row fills the portrait
    // width exactly.
    const float third = (kPortraitWidth - 2 * kGap) / 3;
    int i = 0;
    // The click handlers hold a Ref and test it before use, so a click does nothing once the
    // screen is gone.
    const Ref<ArchiveScreen> self(screen);
    for (const ArchiveFilter filter : kArchiveFilters) {
        platform::Button& button =
            SmallButton(inside, "Filter " + ArchiveFilterName(filter), ArchiveFilterName(filter), kListButton);
        // In landscape the filters run down one column; upright, i / 3 is the row and i % 3 the
        // place in it. Filter 4 is in the second row, in the middle, 210 + 100 = 310 units down.
        layout.Place(button, {SideHud::LeftColumn(kListButtonsTop + static_cast<float>(i) * kListStep, kListButton),
                              SideHud::TopBand(kPortraitFiltersTop + static_cast<float>(i / 3) * (kSmallButton + kGap),
                                               kSmallButton, third, static_cast<float>(i % 3) * (third + kGap))});
        button.onClick.Add([self, filter] {
            if (self) self->SetFilter(filter);
        });
        // Kept with its filter so that SetFilter can colour the chosen button and set the others
        // back.
        screen.filterButtons.emplace_back(filter, button);
        i++;
    }
    const float half = (kPortraitWidth - kGap) / 2;
    // The third row, 210 + 2 * 100 = 410 units down, belongs to the statistics and the import.
    // Upright this leaves two rows, so six filters at most; in landscape the statistics button
    // likewise sits six steps down. A seventh filter would overlap both.
    const float lastRow = kPortraitFiltersTop + 2 * (kSmallButton + kGap);
    platform::Button& stats = SmallButton(inside, "Statistics", "Statistics", kListButton);
    layout.Place(stats, {SideHud::LeftColumn(kListButtonsTop + 6 * kListStep + 10, kListButton),
                         SideHud::TopBand(lastRow, kSmallButton, half)});
    stats.onClick.Add([self] {
        if (self) self->ShowStats(!self->StatsShown());
    });
    screen.statsButton = stats;
    // The import: pasted text, and a file where the platform has a file picker (the browser),
    // side by side.
    const bool picker = platform::Application::CanPickTextFiles();
    // One step below the statistics button, with the same 10 units that set the two apart from the
    // filters.
    const float importRow = kListButtonsTop + 7 * kListStep + 10;
    const float columnHalf = (SideHud::columnWidth - kGap) / 2;
    const float quarter = (half - kGap) / 2;
    platform::Button& paste = SmallButton(inside, "PastePgn", "Paste PGN", kListButton);
    // The paste button takes the full column, or the right half of the row upright, unless it has
    // to leave half of that for the file button. The landscape offset is negative because it is
    // measured from the top left corner with y pointing up.
    layout.Place(paste,
                 {picker ? RectPlacement::At({0, 1}, {SideHud::margin, -importRow}, {columnHalf, kListButton}, {0, 1})
                         : SideHud::LeftColumn(importRow, kListButton),
                  SideHud::TopBand(lastRow, kSmallButton, picker ? quarter : half, half + kGap)});
    paste.onClick.Add([self] {
        if (self) self->PasteImport();
    });
    if (picker) {
        platform::Button& open = SmallButton(inside, "OpenPgnFile", "Open file", kListButton);
        layout.Place(open, {RectPlacement::At({0, 1}, {SideHud::margin + columnHalf + kGap, -importRow},
                                              {columnHalf, kListButton}, {0, 1}),
                            SideHud::TopBand(lastRow, kSmallButton, quarter, half + kGap + quarter + kGap)});
        open.onClick.Add([self] {
            if (self) self->OpenFile();
        });
    }

    // The list and the statistics' card share this one place: ShowStats switches one off as it
    // switches the other on, so they must not be placed apart.
    const platform::OrientedPlacement listPlace{Inset(kListLeft, 40, SideHud::margin, 40),
                                                Inset(kPm, kPortraitListTop, kPm, kPm)};
    // Empty for now: ArchiveScreen::Start gives the list its fill function and its answer to a
    // tap.
    ArchiveList& list = ArchiveList::Create(inside, kListPool);
    layout.Place(list, listPlace);
    screen.list = list;

    const SideHud::TextCard card = SideHud::MakeTextCard(inside, "Stats Card", "Against each level");
    card.body->text = "";
    card.body->color = hud::kText;
    layout.Place(*card.card, listPlace);
    screen.statsCard = card.card->gameObject();
    screen.statsText = *card.body;
}

// The game's page: its card (with the line an action answers in), the actions, the move list
// and the buttons that step through it, and a button for each other screen it can go to.
void BuildGamePage(ArchiveScreen& screen, ArchiveGameView& view, OrientedCanvas& layout,
                   const std::vector<GameHandOff>& handOffs) {
    platform::GameObject& page = platform::UiBuilder::CreateRect(layout.transform(), "Game Page");
    layout.Place(*page.GetComponent<platform::RectTransform>(), {Inset(0, 0, 0, 0), Inset(0, 0, 0, 0)});
    platform::Transform& inside = page.transform();
    screen.gamePage = page;

    const float half = (kPortraitWidth - kGap) / 2;
    const SideHud::TextCard card = SideHud::MakeTextCard(inside, "Game Card", "Game");
    card.body->richText = false;  // names and tags as written
    card.body->fontSize = hud::kSmallText - 2;
    layout.Place(*card.card, {SideHud::LeftColumn(kTop, kGameCard),
                              SideHud::TopBand(SideHud::portraitTop, kPortraitGameCard, half)});
    view.about = *card.body;
    // What an action did: under the move list, or above it held upright.
    platform::Label& message = hud::Text(inside, "Message", "", hud::kSmallText, TextAnchor::UpperLeft, hud::kAccent);
    message.wrap = true;
    // In landscape it starts one gap under the move card, which begins at 54. Upright it is
    // stacked from the bottom: margin, step buttons, gap, move card and 8 units more.
    layout.Place(message, {SideHud::RightColumn(54 + kMoveCard + kGap, 120),
                           SideHud::BottomBand(kPm + SideHud::buttonHeight + kGap + kPortraitMoveCard + 8, 48)});
    screen.message = message;

    const Ref<ArchiveScreen> self(screen);
    struct Action {
        const char* name;
        const char* caption;
        void (ArchiveScreen::*act)();
    };
    // The order is the order on screen. Deleting and playing on go through functions that ask
    // first; the others act at once.
    const Action actions[] = {{"Share", "Share", &ArchiveScreen::Share},
                              {"CopyPgn", "Copy PGN", &ArchiveScreen::CopyPgn},
                              {"Delete", "Delete", &ArchiveScreen::AskDelete},
                              {"PlayFromHere", "Play from here", &ArchiveScreen::AskPlayFromHere},
                              {"BackToList", "\u2190 All games", &ArchiveScreen::BackToList}};
    const float quarterBand = (half - kGap) / 2;
    int i = 0;
    for (const Action& action : actions) {
        platform::Button& button = SmallButton(inside, action.name, action.caption, kListButton);
        // Upright the actions fill two columns, i / 2 being the row and i % 2 the column: the
        // fourth, i = 3, is in the second row on the right.
        layout.Place(
            button,
            {SideHud::LeftColumn(kTop + kGameCard + kGap + static_cast<float>(i) * kListStep, kListButton),
             SideHud::TopBand(SideHud::portraitTop + static_cast<float>(i / 2) * kPortraitSlotStep, kPortraitSlot,
                              quarterBand, half + kGap + static_cast<float>(i % 2) * (quarterBand + kGap))});
        // The member pointer is copied into the handler, because the table it comes from is gone
        // when this function returns.
        button.onClick.Add([self, act = action.act] {
            if (self) ((*self).*act)();
        });
        i++;
    }
    const Ref<ArchiveGameView> shown(view);
    int h = 0;
    // `i` goes on from the actions: with five of them the first hand-off takes slot 5, the third
    // row on the right. The band's four rows have eight slots, so three hand-offs fit upright. In
    // landscape they stack upwards from above the step buttons, 96 units apart.
    for (const GameHandOff& handOff : handOffs) {
        platform::Button& button = SmallButton(inside, handOff.name, handOff.caption);
        layout.Place(
            button,
            {SideHud::RightColumnBottom(54 + SideHud::buttonHeight + kGap + static_cast<float>(h) * (kSmallButton + 12),
                                        kSmallButton),
             SideHud::TopBand(SideHud::portraitTop + static_cast<float>((i + h) / 2) * kPortraitSlotStep, kPortraitSlot,
                              quarterBand, half + kGap + static_cast<float>((i + h) % 2) * (quarterBand + kGap))});
        // The game and the position are looked up at the click, not now, so the other screen opens
        // at the position then shown. `open` is copied, as the hand-offs belong to the caller.
        button.onClick.Add([shown, open = handOff.open] {
            if (shown && shown->Shown() && open) open(*shown->Shown(), shown->ShownPosition());
        });
        h++;
    }

    const SideHud::TextCard moves = SideHud::MakeTextCard(inside, "Moves", "Moves", false);
    layout.Place(*moves.card, {SideHud::RightColumn(54, kMoveCard),
                               SideHud::BottomBand(kPm + SideHud::buttonHeight + kGap, kPortraitMoveCard)});
    platform::GameObject& rows = platform::UiBuilder::CreateRect(moves.card->transform(), "Move Rows");
    // Built with the landscape number of rows, the larger of the two; upright rowsShown limits how
    // many are used.
    view.BuildMoveList(rows.transform(), kLandscapeMoveRows, kMoveRowHeight);
    const Ref<platform::Label> heading(*moves.heading);
    const Ref<platform::RectTransform> rowsRect(*rows.GetComponent<platform::RectTransform>());
    // Runs with each arrangement of the canvas and fits the move card to it: the heading, the
    // space for the rows and how many are shown have to change together.
    layout.onArranged.Add([shown, heading, rowsRect](bool portrait) {
        if (heading) heading->gameObject().SetActive(!portrait);
        if (rowsRect) {
            const float top = portrait ? SideHud::padding : 90;
            // Takes `top` off above and the padding off below, then moves the centre down by half
            // their difference. In landscape the card's height less 90 and the padding is 496,
            // eight rows of 62; upright it is 186, three rows.
            rowsRect->Place({0, 0}, {1, 1}, {0, -top / 2 + SideHud::padding / 2},
                            {-2 * SideHud::padding, -top - SideHud::padding}, {0.5f, 0.5f});
        }
        if (shown) {
            shown->rowsShown = portrait ? kPortraitMoveRows : kLandscapeMoveRows;
            // The position stays the same: it is shown again only so that the move list follows
            // the new number of rows.
            shown->ShowPosition(shown->ShownPosition());
        }
    });

    const float quarter = (SideHud::columnWidth - 3 * kGap) / 4;
    const float portraitQuarter = (kPortraitWidth - 3 * kGap) / 4;
    const char* captions[] = {"\u25C0\u25C0", "\u25C0", "\u25B6", "\u25B6\u25B6"};
    const char* names[] = {"First", "Back", "Forward", "Last"};
    // The first and last buttons step further than a game is long, so ShowPosition has to take
    // numbers far outside the game.
    const int steps[] = {-100000, -1, 1, 100000};
    for (int b = 0; b < 4; b++) {
        platform::Button& button = SideHud::Button(inside, names[b], captions[b], b == 2);
        // The offsets run opposite ways: in landscape the last button has offset 0 and the first
        // three steps, upright it is the reverse.
        layout.Place(button,
                     {SideHud::RightColumnBottom(54, SideHud::buttonHeight, quarter, (3 - b) * (quarter + kGap)),
                      SideHud::BottomBand(kPm, SideHud::buttonHeight, portraitQuarter, b * (portraitQuarter + kGap))});
        button.onClick.Add([shown, step = steps[b]] {
            if (shown) shown->ShowPosition(shown->ShownPosition() + step);
        });
    }
}

// The question before a deletion or a new game: its text, up to two answers and "Cancel".
void BuildQuestion(ArchiveScreen& screen, platform::Transform& root) {
    // Set by ModalCard. This outer panel, not the card on it, is what gets shown and hidden, so it
    // is what the screen keeps as its question.
    platform::GameObject* panel = nullptr;
    const platform::Vector2 size{1000, 460};
    platform::Image& card = hud::ModalCard(root, "Question", size, panel);
    platform::Transform& inside = card.transform();
    platform::Label& text = hud::Text(inside, "Text", "", hud::kNameSize, TextAnchor::UpperLeft);
    text.wrap = true;
    platform::PlaceOf(text).Place({0, 1}, {1, 1}, {0, -40}, {-80, 220}, {0.5f, 1});
    // Three buttons share 1000 - 80 - 32 = 888 units, 296 each. They start at 40, 352 and 664, the
    // last one placed from the right edge.
    const platform::Vector2 button{(size.x - 80 - 2 * kGap) / 3, SideHud::buttonHeight};
    // The captions of this button and the next are only placeholders and neither has a handler
    // yet: ArchiveScreen::Ask sets both for each question.
    platform::Button& yes = hud::MakeButton(inside, "Yes", "Yes", button, true);
    platform::PlaceOf(yes).Place({0, 0}, {0, 0}, {40, 40}, button, {0, 0});
    platform::Button& other = hud::MakeButton(inside, "Other", "Other", button, true);
    platform::PlaceOf(other).Place({0, 0}, {0, 0}, {40 + button.x + kGap, 40}, button, {0, 0});
    platform::Button& cancel = hud::MakeButton(inside, "Cancel", "Cancel", button);
    platform::PlaceOf(cancel).Place({1, 0}, {1, 0}, {-40, 40}, button, {1, 0});
    for (platform::Button* b : {&yes, &other, &cancel}) {
        if (auto* label = b->gameObject().GetComponentInChildren<platform::Label>())
            label->fontSize = hud::kSmallText + 2;
    }
    const Ref<platform::GameObject> shade(*panel);
    // Cancelling means the same for every question, so it is wired once here and Ask leaves this
    // handler alone.
    cancel.onClick.Add([shade] {
        if (shade) shade->SetActive(false);
    });
    panel->SetActive(false);
    screen.question = *panel;
    screen.questionText = text;
    screen.questionYes = yes;
    screen.questionOther = other;
    screen.questionCancel = cancel;
}

}  // namespace

void BuildArchiveScene(platform::Scene& scene, const std::vector<GameHandOff>& handOffs) {
    Board2DOptions boardOptions = SideHud::BoardOptions();
    boardOptions.arrows = false;
    boardOptions.showLegalMoves = false;
    const Board2D board = BuildBoard2D(scene, boardOptions);

    platform::GameObject& controller = platform::GameObject::Create("Archive Screen");
    // The view and the screen share one object. The view comes first because the game's page is
    // built around it and the screen keeps a reference to it.
    ArchiveGameView& view = controller.AddComponent<ArchiveGameView>();
    view.boardView = *board.boardUI;
    OrientedCanvas& layout = SideHud::CreateCanvas("Archive HUD");
    ArchiveScreen& screen = controller.AddComponent<ArchiveScreen>();
    screen.gameView = view;
    screen.board = *board.woodenBoard;
    // The order matters: what is added to the canvas later lies over what came before, so the
    // question has to be built last to cover both pages.
    BuildGamePage(screen, view, layout, handOffs);
    BuildListPage(screen, layout);
    BuildQuestion(screen, layout.transform());
}
