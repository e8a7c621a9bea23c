// Explores openings on the flat board: either side's pieces are dragged (or tapped, then
// their target) with the game's own input, move after move, and U (or TakeBack) takes the
// last move back. With a book given, the book's moves for the position are at hand for the
// scene to show.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "engine/Book.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <memory>
#include <vector>

class BoardUI;
class HumanPlayer;

namespace Chess {

class BookViewer : public platform::Component {
public:
    platform::Ref<BoardUI> boardUI;  // found in the scene when not set
    Board board;
    // Declared after the board it plays on, so it goes first.
    std::unique_ptr<HumanPlayer> player;
    std::vector<Move> moves;  // the moves played, the last on top
    // The opening book whose moves the scene shows beside the board; none is fine.
    std::shared_ptr<const Book> book;

    // Raised after every move and every take-back.
    platform::Event<> onPositionChanged;

    BookViewer();
    ~BookViewer() override;
    BookViewer(const BookViewer&) = delete;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Takes the last move back; nothing when no move was played.
    void TakeBack();

private:
    void OnMoveChosen(Move move);
};

}  // namespace Chess
