// The analysis board: a position on the flat board, moves played on it by drag or tap (each
// new move in a position a side line beside the moves already tried there), first, back,
// forward and last along the line shown, and our engine thinking about the position shown with
// up to three lines at once, updated as it completes each depth, started and stopped by one
// button. The moves and their side lines copy out as PGN; a FEN pasted in opens its position.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "game/review/ReviewText.h"
#include "notation/MoveTree.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

class AISettings;
class ArrowDrawer;
class BoardView;
class HumanPlayer;
class LiveAnalysis;
class ReviewAssets;
namespace platform {
class Button;
class Label;
}  // namespace platform

class AnalysisBoardScreen : public platform::Component {
public:
    static constexpr int mostLines = 3;

    // Set where the scene wires the screen.
    platform::Ref<BoardView> boardView;
    platform::Ref<ArrowDrawer> arrows;
    platform::Ref<platform::Label> linesText;  // the engine's lines, or what went wrong
    platform::Ref<platform::Label> movesText;
    platform::Ref<platform::Button> engineButton;  // "Start" / "Stop"
    platform::Ref<platform::Button> linesButton;   // "Lines: 3"
    ReviewText::Colours colours{platform::Color::White(), platform::Color::White(), platform::Color::White()};
    platform::Color warning = platform::Color::White();
    std::size_t movesShown = 240;  // characters of movetext the moves card holds
    bool whiteAtBottom = true;     // the board's side, set before the scene starts

    AnalysisBoardScreen();
    ~AnalysisBoardScreen() override;

    // The game's moves from `start` as the main line, position `shown` on the board (-1: the last).
    void Open(const Board& start, const std::vector<Move>& moves, int shown = -1);
    // A FEN (as pasted: spaces around it are dropped) opens its position with no moves; one
    // that does not read changes nothing and says why on the lines card. Returns whether it read.
    bool OpenFen(const std::string& fen);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The node of the position shown.
    void Show(int node);
    void First() { Show(MoveTree::start); }
    void Back();
    void Forward();
    void Last();
    int Shown() const { return shown; }
    const MoveTree& Tree() const { return *tree; }
    // A move played in the position shown, as if by the board (it must be legal there).
    void Play(Move move);

    void ToggleEngine();
    bool EngineOn() const { return engineOn; }
    // 1, 2, 3, then 1 again.
    void CycleLines();
    int LineCount() const { return lineCount; }

    // The moves and their side lines as a PGN game.
    std::string Pgn() const;
    void CopyPgn() const;
    void PasteFen();
    // The position shown, in the position editor.
    void Edit() const;

private:
    std::unique_ptr<ReviewAssets> assets;
    std::unique_ptr<AISettings> liveSettings;  // the analysis settings with a larger table
    std::unique_ptr<LiveAnalysis> live;
    std::unique_ptr<MoveTree> tree;
    std::unique_ptr<HumanPlayer> player;
    Board position;  // the position shown; the player's moves are looked up here
    int shown = 0;
    bool engineOn = false;
    int lineCount = mostLines;
    int depthShown = -1;  // the depth the lines card shows
    bool started = false;

    void Think();
    void RefreshLines();
    void RefreshMoves();
    void RefreshButtons();
};
