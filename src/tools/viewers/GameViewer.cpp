// Reading the games, and the steps on the board.
#include "tools/viewers/GameViewer.h"

#include "core/DevLog.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNCreator.h"
#include "notation/PGNLoader.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "tools/viewers/ViewerDisplay.h"
#include "view/BoardView.h"

#include <climits>
#include <stdexcept>

namespace Chess {

using platform::Input;
using platform::KeyCode;

void GameViewer::Start() {
    if (!boardUI) boardUI = platform::GameObject::FindObjectOfType<BoardView>();
    games.clear();
    PGNCollectionReader reader(pgn);
    PGNGame game;
    while (reader.Next(game)) games.push_back(game);
    // If no game was read, index 0 fails the range check and the standard start position is shown.
    LoadGame(0);
}

void GameViewer::Update() {
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::RightArrow)) StepForward();
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::Backspace)) StepBack();
    if (Input::GetKeyDown(KeyCode::N)) NextGame();
}

// Clears the former game's state first, so an index out of range, or a start position that throws,
// leaves the standard start without moves.
void GameViewer::LoadGame(int index) {
    gameIndex = index;
    gameMoves.clear();
    notation.clear();
    problem.clear();
    moveIndex = 0;
    gameStart.LoadStartPosition();
    if (index >= 0 && index < static_cast<int>(games.size())) {
        const PGNGame& game = games[static_cast<std::size_t>(index)];
        try {
            gameStart = game.StartPosition();
            PGNLoader::Stop stop;
            gameMoves = PGNLoader::MovesFromPGN(gameStart, game.BareMoveText(), INT_MAX, &stop);
            if (stop.stopped) {
                // The index counts from zero: a stop at 4 is reported as move 5.
                problem = "stopped at \"" + stop.token + "\", move " + std::to_string(stop.moveIndex + 1) + " (" +
                          stop.reason + ")";
            }
        } catch (const std::invalid_argument& error) {
            problem = error.what();
            DevLog::LogError("Game " + std::to_string(index + 1) + " cannot be shown: " + problem);
        }
        // The reader's own problem is used only when loading the moves reported none.
        if (problem.empty() && !game.problem.empty()) problem = game.problem;
    }
    // Notation depends on the position before the move, so each entry is written before its move
    // is made. A copy is played through, which keeps gameStart intact for startPosition() and the
    // reset of board below.
    Board replay = gameStart;
    for (const Move move : gameMoves) {
        notation.push_back(PGNCreator::NotationFromMove(replay, move));
        replay.MakeMove(move, false);
    }
    board = gameStart;
    Show();
}

void GameViewer::StepForward() {
    if (moveIndex >= static_cast<int>(gameMoves.size())) return;
    const Move move = gameMoves[static_cast<std::size_t>(moveIndex)];
    board.MakeMove(move, false);
    if (boardUI) boardUI->OnMoveMade(board, move, false);
    // Advanced before the event so that lastMove() gives listeners the move just made: from 2,
    // gameMoves[2] is played and the index becomes 3.
    moveIndex++;
    onPositionChanged.Invoke();
}

void GameViewer::StepBack() {
    if (moveIndex == 0) return;
    // Lowered first, as the index counts moves made: from 3 it becomes 2, gameMoves[2] is undone,
    // and Show marks gameMoves[1].
    moveIndex--;
    board.UnmakeMove(gameMoves[static_cast<std::size_t>(moveIndex)], false);
    Show();
}

void GameViewer::NextGame() {
    // Also keeps the modulo below from dividing by zero when there are no games. With three games,
    // index 2 wraps to 0.
    if (games.size() < 2) return;
    LoadGame((gameIndex + 1) % static_cast<int>(games.size()));
}

void GameViewer::Show() {
    if (boardUI) ViewerDisplay::Show(*boardUI, board, lastMove());
    onPositionChanged.Invoke();
}

}  // namespace Chess
