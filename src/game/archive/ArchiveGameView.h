// One archived game stepped through on the board: the position chosen with its last move
// marked, the players and what the game was, and the move list as buttons (a tap on a move
// goes to the position after it) that keeps the move shown in view; first, back, forward and
// last move through it.
#pragma once

#include "game/archive/ArchivedGame.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>
#include <vector>

class BoardView;
namespace platform {
class Button;
class Image;
class Label;
class Transform;
}  // namespace platform

class ArchiveGameView : public platform::Component {
public:
    platform::Ref<BoardView> boardView;
    platform::Ref<platform::Label> about;  // players, result, when, the opening
    // The move list: each row a move number and white's and black's move.
    struct MoveRow {
        platform::Ref<platform::Label> number;
        platform::Ref<platform::Button> white, black;
        platform::Ref<platform::Label> whiteText, blackText;
    };
    std::vector<MoveRow> moveRows;
    int rowsShown = 8;  // rows of the list in view (fewer in portrait)

    // The rows of the move list under `parent` (placed by the caller, `rows` of them from the
    // top down, each `rowHeight` tall), wired to this view.
    void BuildMoveList(platform::Transform& parent, int rows, float rowHeight);

    void Show(std::shared_ptr<const ArchivedGame> game);
    const ArchivedGame* Shown() const { return game_.get(); }
    // Position `index` (0: the start), cut to the game.
    void ShowPosition(int index);
    int ShownPosition() const { return shown_; }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // The text of move `index` (0: the first) in standard notation.
    const std::string& MoveText(int index) const { return san_.at(static_cast<std::size_t>(index)); }

    void Start() override;

private:
    std::shared_ptr<const ArchivedGame> game_;
    std::vector<Board> positions_;
    std::vector<std::string> san_;
    int shown_ = 0;
    int firstRow_ = 0;
    bool started_ = false;

    // A game from a position with black to move starts its list on black's half of a row.
    int Offset() const;
    void Refresh();
};
