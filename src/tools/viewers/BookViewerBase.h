// What the two book viewers share: a board of their own played for both sides by one human
// player (it reads the input every frame and always moves the side to move, since it plays on
// the viewer's board), the moves played, the take-back of the last one (U, or TakeBack), the
// redraw after each step with the last move marked, and the book whose moves the scene lists.
// The members give their view and their player.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "engine/Book.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"

#include <memory>
#include <string>
#include <vector>

class BoardView;
class HumanPlayerBase;

namespace Chess {

class BookViewerBase : public platform::Component {
public:
    Board board;
    // Declared after the board it plays on, so it goes first.
    std::unique_ptr<HumanPlayerBase> player;
    std::vector<Move> moves;  // the moves played, the last on top
    // The opening book whose moves the scene shows beside the board; none is fine, and then
    // `bookProblem` may say why.
    std::shared_ptr<const Book> book;
    std::string bookProblem;
    // The part of the book the computer plays (with the game's own settings), for the chance
    // of each move; none: no move shows a chance.
    std::shared_ptr<const Book> computerBook;

    // Raised after every move and every take-back, and once the position is first shown.
    platform::Event<> onPositionChanged;

    BookViewerBase();
    ~BookViewerBase() override;

    // The computer's part of the book, with the game's own settings; none (and a line in the
    // error log) when they or the book's checks do not read.
    static std::shared_ptr<const Book> LoadComputerBook();
    BookViewerBase(const BookViewerBase&) = delete;

    void Update() override;
    void OnDestroy() override;

    // Takes the last move back; nothing when no move was played.
    void TakeBack();

protected:
    // The view the position is shown on, or none (then nothing is played).
    virtual BoardView* view() const = 0;
    // The member's human player on `board`.
    virtual std::unique_ptr<HumanPlayerBase> CreatePlayer() = 0;
    // The developer log's line for a chosen move, and for the U key.
    virtual void LogMoveChosen() const = 0;
    virtual void LogTakeBackKey() const {}

    // The start position shown, and the player made and told to move.
    void BeginExploring();

private:
    void OnMoveChosen(Move move);
};

}  // namespace Chess
