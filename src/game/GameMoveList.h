// The moves of the game as a list the player uses: a row a move number with white's and
// black's moves, the whole game scrolled by a drag or the wheel; a tap on a move, the first /
// back / forward / last buttons and the arrow keys ask for a position of the game, and "Back
// to the game" for the position being played. The list only shows and asks: the controller
// decides what the board shows and tells the list (Show).
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

class GameMoveList : public platform::Component {
public:
    // Reference units of a row and of the columns in it (for a text size of 32).
    static constexpr float rowHeight = 48;
    struct Column {
        float x, width;
    };
    static constexpr Column numberColumn{0, 70}, whiteColumn{88, 150}, blackColumn{244, 150};

    struct Row {
        platform::Ref<platform::Label> number, white, black;
    };
    // Set where the HUD builds the list: the rows (as many as can show; the first `visibleRows`
    // are), the backing behind the move shown, the buttons.
    platform::Ref<platform::RectTransform> rowsArea;
    std::vector<Row> rows;
    platform::Ref<platform::Image> markBacking;
    platform::Ref<platform::GameObject> navigation;  // the four stepping buttons' row
    platform::Ref<platform::Button> firstButton, backButton, forwardButton, lastButton;
    platform::Ref<platform::Button> backToGameButton;
    platform::Color moveColour = platform::Color::White();
    platform::Color markColour = platform::Color::White();

    // Asked for: the position after that many moves (0: the start; all of them: the game as
    // it stands).
    platform::Event<int> onShow;

    // The game from `start` with `moves`; `lookingBack`: the moves made in the position the
    // board shows instead of the game's, none while it shows the game. While the list follows
    // the game it keeps its last rows in sight; while looking back it keeps where it was, with
    // the move shown in sight.
    void Show(const Board& start, const std::vector<Move>& moves, std::optional<int> lookingBack);
    // Places the rows and buttons in the list's rectangle, `size` reference units (the
    // buttons beside the rows on a screen held upright, under them otherwise), and shows as
    // many rows as fit.
    void Arrange(bool upright, platform::Vector2 size);
    // By whole rows, later moves for a positive count; held within the game.
    void Scroll(int rowCount);
    // The moves made in the position after the move under `screen` (pixels), none when no
    // move is there.
    std::optional<int> MoveAt(platform::Vector2 screen) const;

    // Asks for the position after `shown` moves, held within the game (a count past the last
    // move is the game as it stands); nothing when that position is the one shown.
    void Step(int shown);
    void Update() override;  // the arrow keys (up: the start, down: the game), Home and End

    // The position the list marks: the one looked back at, or the game's.
    int shownMoves() const { return lookingBack_ ? *lookingBack_ : static_cast<int>(moves_.size()); }
    int moveCount() const { return static_cast<int>(moves_.size()); }
    bool lookingBack() const { return lookingBack_.has_value(); }
    int firstRow() const { return firstRow_; }
    int visibleRows() const { return visibleRows_; }
    int rowCount() const;

    // The rows in sight as three columns of lines (the move shown in bold), as a reader of
    // the screen sees them.
    struct Texts {
        std::string numbers, white, black;
    };
    Texts Shown() const;

    // Where a move stands: its row, and whether in black's column. A game that starts with
    // black to move has "..." for white in its first row.
    struct Place {
        int row;
        bool black;
    };
    static Place PlaceOf(bool startsWithWhite, int moveIndex);
    // The move in a row's column, none where the row has no move.
    static std::optional<int> MoveIndexAt(bool startsWithWhite, int moveCount, int row, bool black);

private:
    Board start_;
    std::vector<Move> moves_;
    std::vector<std::string> written_;  // each move in standard notation
    std::optional<int> lookingBack_;
    int firstRow_ = 0;
    int visibleRows_ = 0;

    void Write(const Board& start, const std::vector<Move>& moves);
    void KeepInSight(int row);
    void FollowShown();
    void Refresh();
};
