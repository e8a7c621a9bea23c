/*
 * Steps through one archived game on the board, with its moves listed beside it. Loading a game
 * plays it through once and keeps each position and each move's text, so later steps only look
 * them up. Position 0 is the start and position n the one after move n, so there is one more
 * position than there are moves. Choosing a position goes through ShowPosition, which limits the
 * index and lets Refresh scroll the list and redraw. The pieces are set on the board only once
 * Start has run.
 */
#include "game/archive/ArchiveGameView.h"

#include "game/scenes/HudStyle.h"
#include "notation/PGNCreator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "view/BoardView.h"

#include <algorithm>
#include <string>

namespace {

// The date and the opening get a row only when they are known, so no blank rows appear.
std::string About(const ArchivedGame& game) {
    std::string text = "White: ";
    text.append(game.white).append("\nBlack: ").append(game.black).append("\n").append(game.result);
    text.append(", ").append(std::to_string(game.FullMoves())).append(game.FullMoves() == 1 ? " move" : " moves");
    if (!game.when.empty()) text.append("\n").append(game.when);
    if (!game.opening.empty()) text.append("\n").append(game.opening);
    return text;
}

}  // namespace

void ArchiveGameView::BuildMoveList(platform::Transform& parent, int rows, float rowHeight) {
    // The click handlers hold this reference and test it, so a tap after the view is gone does
    // nothing.
    const platform::Ref<ArchiveGameView> self(*this);
    for (int r = 0; r < rows; r++) {
        MoveRow row;
        const float top = -static_cast<float>(r) * rowHeight;
        platform::Label& number =
            hud::Text(parent, "Move Number", "", hud::kSmallText, platform::TextAnchor::MiddleRight, hud::kQuietText);
        platform::PlaceOf(number).Place({0, 1}, {0.2f, 1}, {0, top}, {-8, rowHeight - 8}, {0, 1});
        row.number = number;
        for (const bool white : {true, false}) {
            platform::Button& button =
                hud::MakeButton(parent, white ? "White Move" : "Black Move", "", {100, rowHeight - 8});
            platform::PlaceOf(button).Place({white ? 0.2f : 0.6f, 1}, {white ? 0.6f : 1.0f, 1}, {4, top},
                                            {-8, rowHeight - 8}, {0, 1});
            platform::Label* label = button.gameObject().GetComponentInChildren<platform::Label>();
            label->fontSize = hud::kScoreSheetText;
            label->richText = false;
            (white ? row.whiteText : row.blackText) = *label;
            const int column = white ? 0 : 1;
            button.onClick.Add([self, r, column] {
                // Row and column are fixed when the button is made, but firstRow_ is read at the
                // tap, because the list scrolls under the buttons. With firstRow_ 2, r 1, white's
                // column and no offset this is 3 * 2 + 0 - 0 + 1 = 7, the position after the
                // seventh single move.
                if (self) self->ShowPosition((self->firstRow_ + r) * 2 + column - self->Offset() + 1);
            });
            (white ? row.white : row.black) = button;
        }
        moveRows.push_back(row);
    }
}

void ArchiveGameView::Show(std::shared_ptr<const ArchivedGame> game) {
    game_ = std::move(game);
    positions_.clear();
    san_.clear();
    // With no game the lists stay empty and nothing is redrawn.
    if (!game_) return;
    Board board = game_->game.start;
    positions_.push_back(board);
    for (const Move move : game_->game.moves) {
        // The notation is written before the move is made, as it is read from the position the
        // move is played in.
        san_.push_back(PGNCreator::NotationFromMove(board, move));
        board.MakeMove(move);
        positions_.push_back(board);
    }
    if (about) about->text = About(*game_);
    if (boardView) boardView->SetPerspective(game_->playerOneWhite);
    firstRow_ = 0;
    // A game opens on its final position.
    ShowPosition(PositionCount() - 1);
}

int ArchiveGameView::Offset() const { return game_ && !game_->game.start.WhiteToMove ? 1 : 0; }

void ArchiveGameView::ShowPosition(int index) {
    // The inner maximum keeps the upper bound from falling to -1 when there are no positions,
    // since clamp needs bounds in order.
    shown_ = std::clamp(index, 0, std::max(0, PositionCount() - 1));
    Refresh();
}

void ArchiveGameView::Start() {
    started_ = true;
    Refresh();
}

void ArchiveGameView::Refresh() {
    if (!game_) return;
    const int offset = Offset();
    // Rounds up to whole rows: five moves take (5 + 0 + 1) / 2 = 3 rows, and four moves starting
    // with black also take (4 + 1 + 1) / 2 = 3.
    const int rowCount = (static_cast<int>(san_.size()) + offset + 1) / 2;
    const int shownRow = shown_ > 0 ? (shown_ - 1 + offset) / 2 : 0;
    const int rows = std::min<int>(rowsShown, static_cast<int>(moveRows.size()));
    // Scrolls just far enough to bring the shown move into view: with 8 rows from row 0, row 10
    // makes the first row 10 - 8 + 1 = 3. The clamp then avoids empty rows at the end of the list.
    if (shownRow < firstRow_) firstRow_ = shownRow;
    if (shownRow >= firstRow_ + rows) firstRow_ = shownRow - rows + 1;
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, rowCount - rows));
    // Goes over all the rows built, not just those in view, so that the surplus ones are hidden.
    for (int r = 0; r < static_cast<int>(moveRows.size()); r++) {
        MoveRow& row = moveRows[static_cast<std::size_t>(r)];
        const int listRow = firstRow_ + r;
        const bool inView = r < rows && listRow < rowCount;
        for (const bool white : {true, false}) {
            platform::Ref<platform::Button>& button = white ? row.white : row.black;
            if (!button) continue;
            // The reverse of the sum in the click handler. When black moves first, white's half of
            // row 0 gives -1 and its button is hidden.
            const int move = listRow * 2 + (white ? 0 : 1) - offset;
            const bool there = inView && move >= 0 && move < static_cast<int>(san_.size());
            button->gameObject().SetActive(there);
            if (!there) continue;
            const bool current = move + 1 == shown_;
            // Kept, not looked up: the page may be hidden (its labels not found) as it is filled.
            if (platform::Label* label = (white ? row.whiteText : row.blackText).get()) {
                label->text = san_[static_cast<std::size_t>(move)];
                label->color = current ? hud::kAccentText : hud::kText;
            }
            button->GetComponent<platform::Image>()->color = current ? hud::kAccent : hud::kButton;
        }
        if (row.number) {
            row.number->gameObject().SetActive(inView);
            // Numbering continues from the start position: a plyCount of 21 gives the first row 21
            // / 2 + 0 + 1 = 11.
            row.number->text = std::to_string(game_->game.start.plyCount / 2 + listRow + 1) + ".";
        }
    }
    if (!started_ || !boardView) return;
    // Move shown_ - 1 is the one that led to position shown_; the start has none. It is set before
    // the board is updated and its squares are coloured.
    boardView->lastMadeMove =
        shown_ > 0 ? game_->game.moves[static_cast<std::size_t>(shown_ - 1)] : Move::InvalidMove();
    boardView->UpdatePosition(positions_[static_cast<std::size_t>(shown_)]);
    boardView->ResetSquareColours(shown_ > 0);
}
