// The screen follows the analysis once a frame: when more positions are in, the texts, the
// graph and the bar are written again.
#include "game/review/ReviewScreen.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "game/review/EvaluationGraph.h"
#include "game/review/ReviewText.h"
#include "game/review/ReviewedGames.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "review/ReviewAssets.h"
#include "view/ArrowDrawer.h"
#include "view/BoardView.h"

#include <algorithm>
#include <thread>

namespace {

// Positions searched at once: every core; in the browser at most three of its six worker
// threads (the music and the computer player's search take others).
int ReviewThreads() {
    // hardware_concurrency may return 0 when the number is not known; the search still needs one
    // thread.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#ifdef __EMSCRIPTEN__
    return std::min(cores, 3);
#else
    return cores;
#endif
}

constexpr platform::Color bestArrow{0.35f, 0.66f, 0.22f, 0.80f};

}  // namespace

// Defined here because ReviewAssets is forward-declared in the header, and unique_ptr needs the
// complete type to destroy it.
ReviewScreen::ReviewScreen() = default;
ReviewScreen::~ReviewScreen() = default;

// Plays the game through once to keep every position, then starts the background analysis. It may
// be called before Start: the position is then remembered and drawn later.
void ReviewScreen::Review(const Board& start, const std::vector<Move>& gameMoves, const std::string& white,
                          const std::string& black) {
    // The old review goes before anything it was made from is replaced; its analysis may still be
    // running.
    review.reset();
    if (!assets) assets = std::make_unique<ReviewAssets>();
    moves = gameMoves;
    whiteName = white;
    blackName = black;
    // positions[i] is the position after i moves, so there is one more position than moves: three
    // moves give positions 0 to 3. The rest of the screen relies on this offset.
    positions = {start};
    for (const Move move : moves) {
        positions.push_back(positions.back());
        positions.back().MakeMove(move, false);
    }
    GameAnalysis::Options options;
    options.nodes = GameReview::defaultNodes;
    options.threads = ReviewThreads();
    analyser = assets->OwnEngine();
    // The review gets a pointer to the opening book inside `assets`, so `assets` has to outlive
    // it. The members are declared in that order, which destroys the review first.
    review = std::make_unique<GameReview>(start, moves, &assets->OpeningBook(), options, analyser);
    // No count of analysed positions equals -1, so the next Update writes the texts even if none
    // is done yet.
    positionsSeen = -1;
    kept = false;
    ShowPosition(PositionCount() - 1);
}

void ReviewScreen::Start() {
    // Set first, because ShowPosition stops before drawing while it is false.
    started = true;
    ShowPosition(shown);
}

void ReviewScreen::OnDestroy() { review.reset(); }

// Keys first, then a refresh if positions have come in since the last one. A key press already
// refreshes through ShowPosition and brings positionsSeen up to date. Stepping past either end is
// harmless, as ShowPosition clamps the index.
void ReviewScreen::Update() {
    using platform::Input;
    using platform::KeyCode;
    if (!review) return;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) ShowPosition(shown - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) ShowPosition(shown + 1);
    if (Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::UpArrow)) ShowPosition(0);
    if (Input::GetKeyDown(KeyCode::End) || Input::GetKeyDown(KeyCode::DownArrow)) ShowPosition(PositionCount() - 1);
    if (review->Analysis().PositionsDone() != positionsSeen) Refresh();
    if (!kept && review->Analysis().Finished()) KeepFinished();
}

void ReviewScreen::KeepFinished() {
    // Set before anything can fail, so that a review with errors or a failed save is not tried
    // again each frame.
    kept = true;
    if (!review->Analysis().Errors().empty()) return;  // a review with holes is not the game's
    // A failure to store is logged and goes no further; the review on screen does not depend on
    // it.
    try {
        ReviewedGames::Keep(ReviewedGames::KeyOf(positions.front(), moves),
                            {review->Player(true), review->Player(false)});
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The review could not be kept for the archive: ") + error.what());
    }
}

void ReviewScreen::ShowPosition(int index) {
    // Before Review is called there are no positions, and the clamp below would have an upper
    // bound of -1.
    if (positions.empty()) return;
    shown = std::clamp(index, 0, PositionCount() - 1);
    // The index is already stored, so Start can draw it.
    if (!started) return;
    if (boardView) {
        boardView->lastMadeMove = shown > 0 ? moves[static_cast<std::size_t>(shown - 1)] : Move::InvalidMove();
        boardView->UpdatePosition(positions[static_cast<std::size_t>(shown)]);
        boardView->ResetSquareColours(shown > 0);
    }
    Refresh();
}

// Writes texts, graph, bar and arrow from one snapshot of the judged moves. Each widget is
// optional and skipped when it is not wired.
void ReviewScreen::Refresh() {
    if (!review) return;
    // Read before the results are fetched: a position that finishes in between leaves this number
    // behind, and the next Update refreshes again instead of missing it.
    positionsSeen = review->Analysis().PositionsDone();
    const std::vector<std::optional<MoveReview>> reviewed = review->Reviewed();
    // The move that led to position n is entry n - 1; the start has none. It is also empty while
    // the move is not yet judged.
    const std::optional<MoveReview> move = shown > 0 ? reviewed[static_cast<std::size_t>(shown - 1)] : std::nullopt;

    if (players) {
        players->text = ReviewText::Players(whiteName, blackName, PlayerReview::Of(reviewed, true),
                                            PlayerReview::Of(reviewed, false), positionsSeen, PositionCount(), colours);
    }
    if (shownMove) shownMove->text = ReviewText::ShownMove(positions, moves, move, shown, colours);
    if (moveList) moveList->text = ReviewText::MoveList(positions, moves, reviewed, shown, moveListRows, colours);

    std::vector<std::optional<double>> chances;
    // Starts with an entry for the start position, which no move led to, so that marks and chances
    // share the same index.
    std::vector<MoveMark> marks{MoveMark::None};
    for (int index = 0; index < PositionCount(); index++) chances.push_back(review->WhiteChance(index));
    for (const auto& judged : reviewed) marks.push_back(judged ? judged->mark : MoveMark::None);
    if (graph) graph->Show(chances, marks, shown);

    const std::optional<double> chance = chances[static_cast<std::size_t>(shown)];
    if (whiteBar) {
        // The chance is in per cent: 62 puts the bar's edge at 0.62 of its width. A position not
        // yet analysed shows an even bar.
        const float white = chance ? static_cast<float>(*chance / 100.0) : 0.5f;
        whiteBar->GetComponent<platform::RectTransform>()->Place({0, 0}, {white, 1}, {0, 0}, {0, 0});
    }

    // The engine's move where another was played: an arrow over the board, from the square
    // its piece stood on before the move shown.
    if (arrows) {
        // Cleared even when no new arrow follows, or the arrow of the position shown before would
        // stay.
        arrows->ClearArrows();
        if (move && !move->bestMove.IsInvalid() && move->bestMove != move->move) {
            arrows->CreateArrow(BoardRepresentation::CoordFromIndex(move->bestMove.StartSquare()),
                                BoardRepresentation::CoordFromIndex(move->bestMove.TargetSquare()), bestArrow);
        }
    }
}
