// The game review screen: a reviewed game on the board at the position chosen, with its last
// move marked and the engine's better move as an arrow; the move's mark, scores and the
// engine's line; the move list with the marks; the players' accuracy; the evaluation graph
// and bar. All of it fills in while the game's positions are analysed in the background.
// First, back, forward and last by buttons, the arrow keys (Home and End), or a tap on the
// graph. A review that finishes is kept for the archive (ReviewedGames).
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "game/review/ReviewText.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "review/GameReview.h"

#include <memory>
#include <string>
#include <vector>

class ArrowDrawer;
class BoardView;
class EvaluationGraph;
class ReviewAssets;
namespace platform {
class Image;
class Label;
}  // namespace platform

class ReviewScreen : public platform::Component {
public:
    // Set where the scene wires the screen.
    platform::Ref<BoardView> boardView;
    platform::Ref<ArrowDrawer> arrows;
    platform::Ref<platform::Label> players;    // names, accuracy, marks, progress
    platform::Ref<platform::Label> shownMove;  // the move shown: mark, scores, the engine's move
    platform::Ref<platform::Label> moveList;
    platform::Ref<EvaluationGraph> graph;
    platform::Ref<platform::Image> whiteBar;  // the evaluation bar's white part, from its left
    ReviewText::Colours colours{platform::Color::White(), platform::Color::White(), platform::Color::White()};
    int moveListRows = 10;

    ReviewScreen();
    ~ReviewScreen() override;

    // Starts the review of the game (from its start position); shows the position after its
    // last move (once the scene has started). Names are the players' as the game's tags give
    // them.
    void Review(const Board& start, const std::vector<Move>& moves, const std::string& white, const std::string& black);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Position `index` of the game (0: the start).
    void ShowPosition(int index);
    int ShownPosition() const { return shown; }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    const GameReview* Reviewing() const { return review.get(); }
    // The game's position `index` (0: the start); valid once Review was called.
    const Board& Position(int index) const { return positions[static_cast<std::size_t>(index)]; }
    // What analyses the review's positions: a move tried in one of them is judged by the same.
    const GameAnalysis::AnalyserMaker& Analyser() const { return analyser; }

private:
    std::unique_ptr<ReviewAssets> assets;
    std::unique_ptr<GameReview> review;
    GameAnalysis::AnalyserMaker analyser;
    std::vector<Board> positions;
    std::vector<Move> moves;
    std::string whiteName, blackName;
    int shown = 0;
    int positionsSeen = -1;  // analysed positions the texts show
    bool started = false;    // the board view draws only once the scene has started
    bool kept = false;       // the finished review is kept for the archive

    void Refresh();
    // Once every position is analysed without an error: the players' accuracy and marks kept
    // (ReviewedGames), for the archive to show.
    void KeepFinished();
};
