// Replays a game given as PGN text on the flat board, one move per press of Space (or the
// right arrow), and steps back with the left arrow or Backspace. The text may be bare
// movetext or whole games with tag pairs; a game with a FEN tag starts from its position.
// When the text holds several games, N (or NextGame) goes on to the next one.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "notation/PGNGame.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

class BoardView;

namespace Chess {

class GameViewer : public platform::Component {
public:
    std::string pgn;                   // set in the scene
    std::vector<Move> gameMoves;       // the moves read from the game shown
    int moveIndex = 0;                 // moves made so far on `board`
    platform::Ref<BoardView> boardUI;  // found in the scene when not set
    Board board;

    // The games of `pgn` and the one shown.
    std::vector<PGNGame> games;
    int gameIndex = 0;
    // Each read move in standard notation, for the score sheet.
    std::vector<std::string> notation;
    // Why the game's moves stop before the end of its text (a move that is not legal, a start
    // position that cannot be read); empty when every move was read.
    std::string problem;

    // Raised after every step and every game loaded.
    platform::Event<> onPositionChanged;

    void Start() override;
    void Update() override;

    // One move on; nothing after the last move.
    void StepForward();
    // One move back; nothing at the start.
    void StepBack();
    // The next game of the text (after the last, the first again), at its start.
    void NextGame();
    // Loads game `index` of `games` and shows its start position.
    void LoadGame(int index);

    // The start of the game shown, and the move that led to the position (invalid at the start).
    const Board& startPosition() const { return gameStart; }
    Move lastMove() const {
        return moveIndex > 0 ? gameMoves[static_cast<std::size_t>(moveIndex) - 1] : Move::InvalidMove();
    }

private:
    Board gameStart;

    void Show();
};

}  // namespace Chess
