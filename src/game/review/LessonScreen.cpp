// The lesson follows its own steps once a frame: the player's move is taken from the board, the
// position after it analysed in the background, and the card and the board written again when
// the judgement is in.
#include "game/review/LessonScreen.h"

#include "core/BoardRepresentation.h"
#include "game/HumanPlayer.h"
#include "game/review/ReviewScreen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "review/GameAnalysis.h"
#include "review/GameReview.h"
#include "view/ArrowDrawer.h"
#include "view/BoardView.h"

namespace {

// The same four values as bestArrow in ReviewScreen.cpp, so the engine's move has one green in the
// lesson and in the review; change both together.
constexpr platform::Color kBestArrow{0.35f, 0.66f, 0.22f, 0.80f};
constexpr platform::Color kWrongArrow{0.86f, 0.32f, 0.27f, 0.70f};

// Looks for the label among the button's children; a button without one keeps whatever it shows.
void SetCaption(platform::Button& button, const std::string& caption) {
    if (platform::Label* label = button.gameObject().GetComponentInChildren<platform::Label>()) label->text = caption;
}

void Arrow(ArrowDrawer& arrows, Move move, platform::Color colour) {
    arrows.CreateArrow(BoardRepresentation::CoordFromIndex(move.StartSquare()),
                       BoardRepresentation::CoordFromIndex(move.TargetSquare()), colour);
}

}  // namespace

// Defined here, not in the header, because HumanPlayer and GameAnalysis are forward-declared there
// and unique_ptr needs the complete types to destroy them.
LessonScreen::LessonScreen() = default;
LessonScreen::~LessonScreen() = default;

// Null in two cases: no lesson is running, or lessonIndex has passed the last side and the summary
// is up. Update, ShowBoard and Refresh stop on that null. The pointer goes into `lessons`, so it
// must not be kept across Begin, which refills the vector.
const MistakeLesson* LessonScreen::Current() const {
    if (!running || lessonIndex >= lessons.size()) return nullptr;
    return &lessons[lessonIndex];
}

// Builds one MistakeLesson a side from the finished review, then shows the first mistake or, with
// none, the summary. Without a finished analysis it returns before touching any state.
void LessonScreen::Begin() {
    if (!review || !review->Reviewing() || !review->Reviewing()->Analysis().Finished()) return;
    const std::vector<std::optional<MoveReview>> reviewed = review->Reviewing()->Reviewed();
    lessons.clear();
    count = found = 0;
    for (const bool white : {true, false}) {
        if (!(white ? learnWhite : learnBlack)) continue;
        MistakeLesson lesson(reviewed, white);
        // Counted before the lesson is moved from. Sides without mistakes are left out of
        // `lessons`, so each entry has at least one mistake to show when lessonIndex reaches it.
        count += lesson.Count();
        if (lesson.Count() > 0) lessons.push_back(std::move(lesson));
    }
    lessonIndex = 0;
    shownIndex = 0;
    running = true;
    // The review's Update answers the arrow keys and redraws board and arrows, which would
    // overwrite the lesson's; End enables it again.
    review->enabled = false;
    for (const auto& other : reviewPanels) {
        if (other) other->SetActive(false);
    }
    if (panel) panel->SetActive(true);
    // With no lessons, lessonIndex 0 already equals lessons.size(), so Current is null and the
    // next press of Next goes straight to End.
    if (lessons.empty()) {
        ShowFinished();
    } else {
        ShowMistake();
    }
}

// Undoes Begin: drops the player and any running analysis, swaps the panels back, turns the board
// to White's side and has the review redraw its own position. The review's shown index was not
// changed by the lesson, so it returns where it was.
void LessonScreen::End() {
    if (!running) return;
    running = false;
    player.reset();
    judging.reset();
    if (panel) panel->SetActive(false);
    for (const auto& other : reviewPanels) {
        if (other) other->SetActive(true);
    }
    if (boardView) boardView->SetPerspective(true);
    if (review) {
        review->enabled = true;
        review->ShowPosition(review->ShownPosition());
    }
}

void LessonScreen::Next() {
    if (!running) return;
    // The summary is on screen, so this press leaves the lesson.
    if (lessonIndex >= lessons.size()) {
        End();
        return;
    }
    // Drops an analysis still running, or its result would be credited to the next mistake.
    judging.reset();
    // shownIndex runs over both sides while each lesson counts its own. With two mistakes by White
    // and one by Black it goes 0, 1, 2; the second call finishes White's lesson and moves
    // lessonIndex to 1, and the third moves it to 2, which brings the summary.
    shownIndex++;
    lessons[lessonIndex].Next();
    if (lessons[lessonIndex].Done()) lessonIndex++;
    if (lessonIndex < lessons.size()) {
        ShowMistake();
    } else {
        ShowFinished();
    }
}

void LessonScreen::OnDestroy() {
    player.reset();
    judging.reset();
}

// One of three things a frame: the learn button while no lesson runs, a judgement that has come
// in, or the player's input.
void LessonScreen::Update() {
    if (!running) {
        UpdateLearnButton();
        return;
    }
    if (judging && judging->Finished()) {
        // The last position is the one after the tried move. It is copied out before `judging` is
        // released. Indexing `lessons` below is valid because Next and End drop `judging` before
        // the lesson moves on.
        const std::optional<PositionAnalysis> after = judging->Position(judging->PositionCount() - 1);
        judging.reset();
        const MoveReview& mistake = lessons[lessonIndex].Current();
        // The position before the move comes from the review's own analysis, so just the position
        // after the try had to be searched.
        const std::optional<PositionAnalysis> beforeIt = review->Reviewing()->Analysis().Position(mistake.ply);
        if (after && beforeIt) {
            Judged(MoveReview::Judge(mistake.ply, last.move, mistake.byWhite, *beforeIt, *after, false).drop);
        } else {
            // The try could not be analysed: it is not counted, and the player tries again.
            last = {};
            ShowBoard(Move::InvalidMove());
            Refresh();
        }
        return;
    }
    const MistakeLesson* lesson = Current();
    if (!player || judging || !lesson) return;
    // Once the mistake is Found or Shown the board takes no more moves; the player has to press
    // the button.
    if (lesson->CurrentStage() != MistakeLesson::Stage::Trying &&
        lesson->CurrentStage() != MistakeLesson::Stage::Hinted)
        return;
    Move chosen = Move::InvalidMove();
    // The listener writes to a local by reference, so it must be removed before this function
    // returns. The move is acted on after the player's Update is over, because TryMove can reach
    // back into the player through Judged and CancelPieceSelection.
    const auto token = player->onMoveChosen.Add([&chosen](Move move) { chosen = move; });
    player->Update();
    player->onMoveChosen.Remove(token);
    if (!chosen.IsInvalid()) TryMove(chosen);
}

// Plays the try on the board, then judges it at once when its drop is already known, or else
// starts a background analysis that Update picks up.
void LessonScreen::TryMove(Move move) {
    const MoveReview& mistake = lessons[lessonIndex].Current();
    last = {move, std::nullopt};
    // Played on a copy: `before` has to stay the position of the mistake for the next try and for
    // the card's notation.
    Board after = before;
    after.MakeMove(move, false);
    if (boardView) {
        boardView->lastMadeMove = move;
        boardView->UpdatePosition(after);
        boardView->ResetSquareColours(true);
    }
    if (arrows) arrows->ClearArrows();
    // The engine's own move and the move played need no search: their drops are known.
    if (move == mistake.bestMove) {
        Judged(0);
        return;
    }
    if (move == mistake.move) {
        Judged(mistake.drop);
        return;
    }
    // The game's moves up to the mistake, then the try. For a mistake at ply 5 that is moves 0 to
    // 4 plus the try, six in all, and options.from = 6 is the index of the position after the
    // sixth.
    std::vector<Move> moves(review->Reviewing()->Moves().begin(), review->Reviewing()->Moves().begin() + mistake.ply);
    moves.push_back(move);
    GameAnalysis::Options options;
    // The same node budget and the same analyser as the review, so that the drop compares with the
    // review's own figures.
    options.nodes = GameReview::defaultNodes;
    options.from = mistake.ply + 1;
    judging = std::make_unique<GameAnalysis>(review->Position(0), moves, options, review->Analyser());
    Refresh();
}

// Stores the drop before Refresh, since the card reads it for any judged try. Update lets no try
// through after Found, so `found` rises at most once for each mistake. A found move stays on the
// board; any other is taken back.
void LessonScreen::Judged(double drop) {
    MistakeLesson& lesson = lessons[lessonIndex];
    last.drop = drop;
    const MistakeLesson::Stage stage = lesson.Try(last.move, drop);
    if (stage == MistakeLesson::Stage::Found) {
        found++;
    } else {
        // Back to the position of the mistake, the try left as a red arrow (the engine's
        // move as a green one once it is shown).
        ShowBoard(last.move);
        if (player) player->CancelPieceSelection();
    }
    Refresh();
}

// Draws `before`, which ShowMistake must have set, with the move that led to it: at ply 12 that is
// Moves()[11], at ply 0 there is none. An invalid `wrongTry` draws no red arrow.
void LessonScreen::ShowBoard(Move wrongTry) {
    const MistakeLesson* lesson = Current();
    if (!boardView || !lesson) return;
    const int ply = lesson->Current().ply;
    boardView->lastMadeMove =
        ply > 0 ? review->Reviewing()->Moves()[static_cast<std::size_t>(ply - 1)] : Move::InvalidMove();
    boardView->UpdatePosition(before);
    boardView->ResetSquareColours(ply > 0);
    if (const std::optional<int> hint = lesson->HintSquare()) {
        boardView->SelectSquare(BoardRepresentation::CoordFromIndex(*hint));
    }
    if (!arrows) return;
    arrows->ClearArrows();
    if (!wrongTry.IsInvalid()) Arrow(*arrows, wrongTry, kWrongArrow);
    if (const std::optional<Move> solution = lesson->Solution()) Arrow(*arrows, *solution, kBestArrow);
}

void LessonScreen::ShowMistake() {
    const MoveReview& mistake = lessons[lessonIndex].Current();
    // Set ahead of ShowBoard and Refresh, which both read it.
    before = review->Position(mistake.ply);
    last = {};
    if (boardView) boardView->SetPerspective(mistake.byWhite);
    ShowBoard(Move::InvalidMove());
    // Made once and kept for the following mistakes, which assign new positions into the same
    // `before`. Without a board view there is no player, and Update then takes no moves.
    if (!player && boardView) {
        player = std::make_unique<HumanPlayer>(before, *boardView, platform::Camera::main());
    }
    // Lets go of a piece still picked up from the mistake before.
    if (player) player->CancelPieceSelection();
    Refresh();
}

void LessonScreen::ShowFinished() {
    player.reset();
    if (arrows) arrows->ClearArrows();
    // An index equal to the count makes Heading give the lesson's name instead of a number.
    if (heading) heading->text = LessonText::Heading(count, count);
    if (card) card->text = LessonText::Finished(found, count, colours);
    if (nextButton) SetCaption(*nextButton, "Back to the review");
}

void LessonScreen::Refresh() {
    const MistakeLesson* lesson = Current();
    if (!lesson) return;
    if (heading) heading->text = LessonText::Heading(shownIndex, count);
    if (card) card->text = LessonText::Mistake(before, *lesson, last, colours);
    if (!nextButton) return;
    const bool over =
        lesson->CurrentStage() == MistakeLesson::Stage::Found || lesson->CurrentStage() == MistakeLesson::Stage::Shown;
    // Last mistake of the last side. With two by White and one by Black it holds at lessonIndex 1
    // and Index 0. It relies on Begin leaving out sides without mistakes.
    const bool lastOne = lessonIndex + 1 == lessons.size() && lesson->Index() + 1 == lesson->Count();
    SetCaption(*nextButton, !over ? "Skip" : lastOne ? "Finish" : "Next mistake");
}

void LessonScreen::UpdateLearnButton() {
    if (!learnButton || !review) return;
    const GameReview* reviewing = review->Reviewing();
    const bool ready = reviewing && reviewing->Analysis().Finished();
    // Written once before the review is finished and once after.
    if (learnButtonWritten && ready == learnButtonReady) return;
    learnButtonWritten = true;
    learnButtonReady = ready;
    int mistakes = 0;
    if (ready) {
        const std::vector<std::optional<MoveReview>> reviewed = reviewing->Reviewed();
        // Counted through the same MistakeLesson that Begin builds, so the number on the button
        // matches the lesson's.
        if (learnWhite) mistakes += MistakeLesson(reviewed, true).Count();
        if (learnBlack) mistakes += MistakeLesson(reviewed, false).Count();
    }
    learnButton->interactable = ready && mistakes > 0;
    SetCaption(*learnButton, !ready          ? "Learn from your mistakes\u2026"
                             : mistakes == 0 ? "No mistakes to learn from"
                                             : "Learn from your mistakes (" + std::to_string(mistakes) + ")");
}
