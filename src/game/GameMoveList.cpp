// Each move is written once, from the position before it; the rows shown are filled from the
// written moves whenever the game, the position shown or the scroll changes.
#include "game/GameMoveList.h"

#include "notation/PGNCreator.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// Room on each side of a move's text for the backing of the move shown.
constexpr float kBackingPad = 6;

void SetInteractable(const platform::Ref<platform::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

// Counts plies from the white cell of row 0, so a game that Black starts is shifted by one and
// that cell stays empty. With Black starting, move 0 becomes ply 1 (row 0, black) and move 1
// becomes ply 2 (row 1, white).
GameMoveList::Place GameMoveList::PlaceOf(bool startsWithWhite, int moveIndex) {
    const int ply = moveIndex + (startsWithWhite ? 0 : 1);
    return {ply / 2, ply % 2 == 1};
}

// The inverse of PlaceOf, giving none for a cell without a move. With Black starting, the white
// cell of row 0 works out as index -1 and is refused, while the white cell of row 1 gives index 1.
std::optional<int> GameMoveList::MoveIndexAt(bool startsWithWhite, int moveCount, int row, bool black) {
    const int index = 2 * row + (black ? 1 : 0) - (startsWithWhite ? 0 : 1);
    if (row < 0 || index < 0 || index >= moveCount) return std::nullopt;
    return index;
}

// The empty game is answered first because index -1 would still land in row 0 by integer division
// and count as one row.
int GameMoveList::rowCount() const {
    if (moves_.empty()) return 0;
    return PlaceOf(start_.WhiteToMove, static_cast<int>(moves_.size()) - 1).row + 1;
}

void GameMoveList::Write(const Board& start, const std::vector<Move>& moves) {
    // Only the moves after the part already written, when the game has grown by them.
    const bool grown = start_.ZobristKey == start.ZobristKey && moves.size() >= moves_.size() &&
                       std::equal(moves_.begin(), moves_.end(), moves.begin());
    // A take-back, a changed move or another start position drops every text, since notation
    // written for one line of play may not hold in another.
    if (!grown) written_.clear();
    Board board = start;
    for (std::size_t i = 0; i < moves.size(); i++) {
        // The board is replayed from the start even over moves already written, because a new
        // move's notation needs the position just before it. It must therefore be written before
        // MakeMove.
        if (i >= written_.size()) written_.push_back(PGNCreator::NotationFromMove(board, moves[i]));
        board.MakeMove(moves[i], false);
    }
    // Kept for the next call's comparison; written_ and moves_ must stay the same length, as
    // Refresh looks up the texts by move index.
    start_ = start;
    moves_ = moves;
}

// lookingBack counts moves made, not an index: 0 is the start position and 3 is the position after
// the move at index 2. Write runs first so that the clamp uses the new game's length.
void GameMoveList::Show(const Board& start, const std::vector<Move>& moves, std::optional<int> lookingBack) {
    Write(start, moves);
    lookingBack_ = lookingBack;
    if (lookingBack_) lookingBack_ = std::clamp(*lookingBack_, 0, static_cast<int>(moves_.size()));
    FollowShown();
}

// The last rows while following the game; the row of the move shown while looking back.
void GameMoveList::FollowShown() {
    if (lookingBack_) {
        KeepInSight(*lookingBack_ > 0 ? PlaceOf(start_.WhiteToMove, *lookingBack_ - 1).row : 0);
    } else {
        // Negative while the game has fewer rows than fit (3 rows with 10 visible gives -7); the
        // Scroll below brings it back to 0.
        firstRow_ = rowCount() - visibleRows_;
    }
    // Scrolling by nothing still clamps firstRow_ and refills the labels.
    Scroll(0);
}

// Moves the window no further than needed: with rows 0 to 9 in sight, row 12 makes row 3 the
// first. It neither clamps nor redraws, which the caller leaves to Scroll.
void GameMoveList::KeepInSight(int row) {
    if (row < firstRow_) firstRow_ = row;
    if (visibleRows_ > 0 && row >= firstRow_ + visibleRows_) firstRow_ = row - visibleRows_ + 1;
}

void GameMoveList::Scroll(int rowCountBy) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With 25 rows and 10 visible, firstRow_ ranges from 0 to 15.
    firstRow_ = std::clamp(firstRow_ + rowCountBy, 0, std::max(0, rowCount() - visibleRows_));
    Refresh();
}

void GameMoveList::Arrange(bool upright, platform::Vector2 size) {
    using platform::RectTransform;
    const float navigationHeight = 96, gap = 16;
    // Upright: the rows at the left, the buttons at the right; otherwise the buttons under the rows.
    const platform::Vector2 rowsSize = upright ? platform::Vector2{whiteColumn.x + 2 * blackColumn.width, size.y}
                                               : platform::Vector2{size.x, size.y - navigationHeight - gap};
    if (rowsArea) rowsArea->Place({0, 1}, {0, 1}, {0, 0}, rowsSize, {0, 1});
    if (navigation) {
        RectTransform* place = navigation->GetComponent<RectTransform>();
        const float width = upright ? size.x - rowsSize.x - gap : size.x;
        if (upright) {
            place->Place({1, 0.5f}, {1, 0.5f}, {0, 0}, {width, navigationHeight}, {1, 0.5f});
        } else {
            place->Place({0, 0}, {0, 0}, {0, 0}, {width, navigationHeight}, {0, 0});
        }
        // Four buttons of the same width across the row, a small gap between them.
        const float buttonGap = upright ? gap : 8;
        // The four buttons share what is left after three gaps, up to 160 each: a width of 400
        // with gaps of 8 gives 94.
        const float buttonWidth = std::min(160.0f, (width - 3 * buttonGap) / 4);
        int i = 0;
        for (const auto* button : {&firstButton, &backButton, &forwardButton, &lastButton}) {
            if (*button) {
                (*button)->GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f},
                                                                {-(3 - i) * (buttonWidth + buttonGap), 0},
                                                                {buttonWidth, navigationHeight}, {1, 0.5f});
            }
            // Counted for an unset button too, so the others keep their places.
            i++;
        }
    }
    // Only whole rows count, and never more than there are label rows to fill.
    visibleRows_ = std::clamp(static_cast<int>(std::floor(rowsSize.y / rowHeight)), 0, static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); r++) {
        const float y = -static_cast<float>(r) * rowHeight;
        const std::pair<const platform::Ref<platform::Label>*, Column> cells[] = {
            {&rows[r].number, numberColumn}, {&rows[r].white, whiteColumn}, {&rows[r].black, blackColumn}};
        // Rows beyond visibleRows_ are placed as well; Refresh is what hides them.
        for (const auto& [label, column] : cells) {
            if (*label) {
                (*label)->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {column.x, y}, {column.width, rowHeight},
                                                               {0, 1});
            }
        }
    }
    // The number of visible rows may have changed, so the window is set again, which also discards
    // any manual scrolling.
    FollowShown();
}

std::optional<int> GameMoveList::MoveAt(platform::Vector2 screen) const {
    if (!rowsArea) return std::nullopt;
    const platform::Rect area = rowsArea->rect();
    const platform::Vector2 local = rowsArea->ScreenToLocalPoint(screen);
    // Local y grows upwards while rows are counted downwards, hence the distance from the top
    // edge.
    const float fromTop = area.y + area.height - local.y, fromLeft = local.x - area.x;
    // Negative distances must go before the cast below, which truncates towards zero and would
    // take a point just above the list for row 0.
    if (fromTop < 0 || fromLeft < 0 || fromLeft > area.width) return std::nullopt;
    const int shownRow = static_cast<int>(fromTop / rowHeight);
    if (shownRow >= visibleRows_) return std::nullopt;
    // The number picks the row's white move; the space between the columns goes to the nearer one.
    const bool black = fromLeft >= (whiteColumn.x + whiteColumn.width + blackColumn.x) / 2;
    const std::optional<int> index =
        MoveIndexAt(start_.WhiteToMove, static_cast<int>(moves_.size()), firstRow_ + shownRow, black);
    if (!index) return std::nullopt;
    // From a move's index to the count of moves made once it is played, the form that Show takes.
    return *index + 1;
}

void GameMoveList::Update() {
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Step(shownMoves() - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) Step(shownMoves() + 1);
    if (Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::UpArrow)) Step(0);
    if (Input::GetKeyDown(KeyCode::End) || Input::GetKeyDown(KeyCode::DownArrow)) Step(moveCount());
}

// Within the game, and only a position other than the one shown.
void GameMoveList::Step(int shown) {
    // Stepping past either end is held there and raises nothing. The list's own state is not
    // changed here; the mark moves with the next Show.
    const int held = std::clamp(shown, 0, static_cast<int>(moves_.size()));
    if (held != shownMoves()) onShow.Invoke(held);
}

GameMoveList::Texts GameMoveList::Shown() const {
    Texts texts;
    for (const Row& row : rows) {
        if (!row.number || !row.number->gameObject().activeSelf()) continue;
        // Decided once from the numbers, before they grow, so the three texts keep the same number
        // of lines even where a move cell is blank.
        const char* newline = texts.numbers.empty() ? "" : "\n";
        texts.numbers += newline + row.number->text;
        texts.white += newline + row.white->text;
        texts.black += newline + row.black->text;
    }
    return texts;
}

void GameMoveList::Refresh() {
    const bool white = start_.WhiteToMove;
    const int count = static_cast<int>(moves_.size());
    const int shown = shownMoves();
    // The move shown: while looking back, the one that led to the position on the board.
    const int marked = lookingBack_ ? shown - 1 : -1;
    bool markInSight = false;
    for (std::size_t r = 0; r < rows.size(); r++) {
        const int row = firstRow_ + static_cast<int>(r);
        // A label row is used only if it fits the area and the game reaches that far.
        const bool inSight = static_cast<int>(r) < visibleRows_ && row < rowCount();
        const auto write = [&](const platform::Ref<platform::Label>& label, bool black) {
            if (!label) return;
            label->gameObject().SetActive(inSight);
            if (!inSight) return;
            const std::optional<int> index = MoveIndexAt(white, count, row, black);
            if (!index) {
                // Dots stand for White's missing move when Black starts; a black cell not yet
                // played stays blank.
                label->text = black || white ? "" : "...";
                return;
            }
            // Set afresh on each pass, so an earlier mark's bold tags do not linger.
            label->text = written_[static_cast<std::size_t>(*index)];
            label->color = index == marked ? markColour : moveColour;
            if (index == marked) {
                markInSight = true;
                label->text = "<b>" + label->text + "</b>";
                if (markBacking) {
                    const Column column = black ? blackColumn : whiteColumn;
                    markBacking->GetComponent<platform::RectTransform>()->Place(
                        {0, 1}, {0, 1}, {column.x - kBackingPad, -static_cast<float>(r) * rowHeight},
                        {column.width, rowHeight}, {0, 1});
                }
            }
        };
        if (rows[r].number) {
            rows[r].number->gameObject().SetActive(inSight);
            // Numbering continues from the start position: a plyCount of 5 there gives 5 / 2 + 1 =
            // 3 for the first row.
            if (inSight) rows[r].number->text = std::to_string(start_.plyCount / 2 + 1 + row) + ".";
        }
        write(rows[r].white, false);
        write(rows[r].black, true);
    }
    // The backing is hidden when nothing is marked or the marked move is scrolled out of sight.
    if (markBacking) markBacking->gameObject().SetActive(markInSight);
    SetInteractable(firstButton, shown > 0);
    SetInteractable(backButton, shown > 0);
    SetInteractable(forwardButton, shown < count);
    SetInteractable(lastButton, shown < count);
    if (backToGameButton) backToGameButton->gameObject().SetActive(lookingBack_.has_value());
}
