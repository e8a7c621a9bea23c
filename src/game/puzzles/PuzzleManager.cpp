// The puzzle's steps, each after the slide of the move before it.
#include "game/puzzles/PuzzleManager.h"

#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "game/HumanPlayerBase.h"
#include "game/puzzles/MistakeSearch.h"
#include "game/puzzles/PuzzleHud.h"
#include "platform/Log.h"
#include "puzzles/PracticeThemes.h"
#include "puzzles/PuzzlePicker.h"
#include "view/BoardView.h"

#include <stdexcept>

namespace {

using platform::Routine;
using platform::WaitForSeconds;

// Runs a puzzle as a chain of stages driven by button calls, the player's moves and timed
// routines. Next picks and loads a puzzle, PlayOpponent makes the opponent's move and StartTurn
// opens the board to the player, whose move comes back through OnPlayerMove. The attempt in tries
// holds the true position; shown is a copy taken after a change for the view and the human player.
// The stage decides what input is accepted, so it is set before TellHud. Routines work on the
// current attempt, so what replaces it or plays it out stops them first.
bool Rated(PuzzleManager::Mode mode) {
    return mode == PuzzleManager::Mode::Rated || mode == PuzzleManager::Mode::Theme;
}

// Reads back the names ModeName writes into the record, so the two must agree. A name it does not
// know, or an empty one, gives the rated mode.
PuzzleManager::Mode ModeOf(const std::string& name) {
    if (name == "theme") return PuzzleManager::Mode::Theme;
    if (name == "streak") return PuzzleManager::Mode::Streak;
    if (name == "mistakes") return PuzzleManager::Mode::Mistakes;
    return PuzzleManager::Mode::Rated;
}

}  // namespace

// Defined here rather than in the header, where HumanPlayerBase and MistakeSearch are only
// declared: destroying their unique_ptrs needs the full types.
PuzzleManager::PuzzleManager() = default;
PuzzleManager::~PuzzleManager() = default;

std::string PuzzleManager::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Theme: return "theme";
        case Mode::Streak: return "streak";
        case Mode::Mistakes: return "mistakes";
        case Mode::Rated: break;
    }
    return "rated";
}

// The library comes first, as the mode, the reviewed games and the first puzzle are taken from it.
// Next comes last, since loading a puzzle uses the human player.
void PuzzleManager::Start() {
    random.seed(seed);
    if (!library) library = PuzzleLibrary::Load();
    currentMode = ModeOf(library->Progress().mode);
    if (makePlayer) {
        // The board is passed by reference, and later steps assign into this same object rather
        // than replace it.
        human = makePlayer(shown);
        human->onMoveChosen.Add([this](Move move) { OnPlayerMove(move); });
    }
    if (currentMode == Mode::Mistakes) search = std::make_unique<MistakeSearch>(library->Progress().reviewedGames);
    Next();
}

void PuzzleManager::Update() {
    // The human player is updated in this stage alone, so input is not taken while a move slides
    // or a wrong one is shown. The search for mistakes goes on in any stage.
    if (currentStage == Stage::PlayerToMove && human) human->Update();
    if (search) LookForMistakes();
}

// A game looked through adds its puzzles; the first of them comes at once when there was none.
void PuzzleManager::LookForMistakes() {
    PuzzleProgress& progress = library->Progress();
    const std::optional<MistakeSearch::Found> found = search->Poll(progress.Rating());
    if (!found) {
        if (currentStage == Stage::NoPuzzle) TellHud();  // how far the look has got
        return;
    }
    // The puzzles are stored before the game is marked as reviewed, so a game is not put down as
    // done ahead of its puzzles.
    library->AddMistakes(found->puzzles);
    progress.reviewedGames.insert(found->game);
    Save();
    if (!search->Searching()) search.reset();
    if (currentMode == Mode::Mistakes && currentStage == Stage::NoPuzzle) Next();
    else TellHud();
}

std::optional<Puzzle> PuzzleManager::PickNext() {
    PuzzleProgress& progress = library->Progress();
    const bool mistakes = currentMode == Mode::Mistakes;
    const std::vector<Puzzle>& pool = mistakes ? library->Mistakes() : library->Puzzles();
    // Once the round is over the seen ids are cleared, so that the pool can be drawn from again.
    if (!mistakes && PuzzlePicker::RoundOver(pool, progress.seen)) progress.seen.clear();
    int index = -1;
    if (currentMode == Mode::Streak) {
        index = PuzzlePicker::Rising(pool, progress.seen, progress.streakRating);
    } else {
        // A theme id that Find does not know leaves the filter empty, and the choice is then made
        // from the whole pool.
        const PracticeTheme* theme = currentMode == Mode::Theme ? PracticeTheme::Find(progress.theme) : nullptr;
        PuzzlePicker::Filter filter;
        if (theme) filter = [theme](const Puzzle& puzzle) { return theme->Takes(puzzle); };
        index = PuzzlePicker::NearRating(pool, filter, progress.seen, progress.Rating(), random);
    }
    if (index < 0) return std::nullopt;
    // Returned as a copy, because AddMistakes can later move or erase the pool's elements.
    return pool[static_cast<std::size_t>(index)];
}

// A routine still waiting would otherwise play its move into the new puzzle. The puzzle is marked
// as seen and saved before it is loaded, so one left halfway counts as seen.
void PuzzleManager::Next() {
    StopAllRoutines();
    std::optional<Puzzle> next = PickNext();
    if (!next) {
        current.reset();
        tries.reset();
        currentStage = Stage::NoPuzzle;
        TellHud();
        return;
    }
    library->Progress().seen.insert(next->id);
    Save();
    Load(*next);
}

void PuzzleManager::Retry() {
    if (!current) return;
    StopAllRoutines();
    // Load assigns to current, so it is given a copy rather than a reference into it.
    const Puzzle again = *current;
    Load(again);
}

void PuzzleManager::Load(const Puzzle& puzzle) {
    try {
        tries = std::make_unique<PuzzleAttempt>(puzzle);
    } catch (const std::invalid_argument& error) {
        platform::LogError(error.what());
        // Moves, hints and the solution all check the stage, so none of them acts from here on.
        currentStage = Stage::NoPuzzle;
        TellHud();
        return;
    }
    // A retry keeps recorded and the rating change, so a puzzle solved the second time is not
    // recorded again. If no first try was recorded before the retry, the next one still counts.
    const bool again = current && current->id == puzzle.id;
    current = puzzle;
    if (!again) {
        recorded = false;
        change.reset();
    }
    gaveUp = false;
    if (human) human->CancelPieceSelection();
    shown = tries->Position();
    lastShownMove = lastOpponentMove = Move::InvalidMove();
    if (faceSolver) faceSolver(tries->SolverIsWhite());
    if (view) {
        view->lastMadeMove = Move::InvalidMove();
        view->UpdatePosition(shown);
        view->ResetSquareColours(false);
    }
    currentStage = Stage::OpponentMoving;
    TellHud();
    StartRoutine(PlayOpponent(pauseBeforeOpponent));
}

// The pause passed in must cover any slide still running. After a right move it is 0.15 + 0.35 =
// 0.5 s by default, and the reply's own slide brings the player's turn 0.65 s after the move. An
// invalid move means there is nothing to play, and the turn is not started.
Routine PuzzleManager::PlayOpponent(float pause) {
    co_await WaitForSeconds{pause};
    const Move move = tries->PlayOpponentMove();
    if (move.IsInvalid()) co_return;
    lastOpponentMove = move;
    Show(move, true);
    co_await WaitForSeconds{slideSeconds};
    StartTurn();
}

void PuzzleManager::StartTurn() {
    currentStage = Stage::PlayerToMove;
    TellHud();
    if (human) human->NotifyTurnToMove();
}

// The attempt must have made the move already, as the position is taken from it.
void PuzzleManager::Show(Move move, bool slide) {
    shown = tries->Position();
    lastShownMove = move;
    if (!view) return;
    // The marks of the selection and of a hint go as the move starts to slide.
    view->ResetSquareColours(false);
    view->OnMoveMade(shown, move, slide);
}

void PuzzleManager::Redraw() {
    shown = tries->Position();
    if (!view) return;
    view->lastMadeMove = lastShownMove;
    view->UpdatePosition(shown);
    view->ResetSquareColours(true);
}

void PuzzleManager::OnPlayerMove(Move move) {
    // A move can arrive outside the player's turn; it is dropped before it reaches the attempt.
    if (currentStage != Stage::PlayerToMove || !tries || !tries->SolverToMove()) return;
    const PuzzleAttempt::Verdict verdict = tries->Try(move);
    Show(move, true);
    // Recorded before the HUD is told below, so that it can show the new rating at once.
    RecordFirstTry();
    switch (verdict) {
        case PuzzleAttempt::Verdict::Wrong:
            currentStage = Stage::ShowingWrongMove;
            TellHud();
            StartRoutine(TakeBackWrongMove());
            break;
        case PuzzleAttempt::Verdict::Right:
            currentStage = Stage::Replying;
            TellHud();
            StartRoutine(PlayOpponent(slideSeconds + pauseBeforeReply));
            break;
        case PuzzleAttempt::Verdict::Solved:
            currentStage = Stage::Solved;
            TellHud();
            break;
    }
}

// By default the wrong move stands for 0.15 + 0.9 = 1.05 s. The last move shown goes back to the
// opponent's, and the hint is drawn again because Redraw resets the square colours.
Routine PuzzleManager::TakeBackWrongMove() {
    co_await WaitForSeconds{slideSeconds + wrongMoveShownFor};
    tries->TakeBackWrongMove();
    lastShownMove = lastOpponentMove;
    Redraw();
    ShowHint();
    StartTurn();
}

// Called wherever a first try may have been settled; it does nothing while FirstTry is empty or
// once the result is recorded. The streak and mistakes modes are recorded without setting a rating
// change.
void PuzzleManager::RecordFirstTry() {
    if (recorded || !tries || !tries->FirstTry() || !current) return;
    recorded = true;
    const bool solved = *tries->FirstTry();
    PuzzleProgress& progress = library->Progress();
    const int moved = progress.Record(*current, solved, Rated(currentMode));
    if (Rated(currentMode)) change = moved;
    if (currentMode == Mode::Streak) {
        if (solved) progress.StreakGoesOn(current->rating);
        else progress.StreakEnds();
    }
    Save();
}

void PuzzleManager::Hint() {
    if (currentStage != Stage::PlayerToMove || !tries) return;
    // The result is asked for straight after, so a hint that settles the first try is recorded
    // before the HUD is told.
    tries->UseHint();
    RecordFirstTry();
    if (human) human->CancelPieceSelection();
    ShowHint();
    TellHud();
}

// Level 1 marks the square the expected move starts from, and higher levels its target as well. At
// level 0 the board is left alone, which lets TakeBackWrongMove call this without checking.
void PuzzleManager::ShowHint() {
    const int level = tries ? tries->HintLevel() : 0;
    if (!view || level == 0) return;
    const Move move = tries->ExpectedMove();
    view->ResetSquareColours(true);
    view->SelectSquare(BoardRepresentation::CoordFromIndex(move.StartSquare()));
    if (level > 1) view->SelectSquare(BoardRepresentation::CoordFromIndex(move.TargetSquare()));
}

void PuzzleManager::ShowSolution() {
    if (!tries || tries->Solved() || currentStage == Stage::NoPuzzle) return;
    StopAllRoutines();
    // Stopping the routines may have cut off the one that takes a wrong move back, so it is done
    // here before the solution is played from that position.
    if (tries->WrongMoveStands()) {
        tries->TakeBackWrongMove();
        lastShownMove = lastOpponentMove;
        Redraw();
    }
    tries->GiveUp();
    gaveUp = true;
    RecordFirstTry();
    if (human) human->CancelPieceSelection();
    currentStage = Stage::Replying;
    TellHud();
    StartRoutine(PlayOutSolution());
}

Routine PuzzleManager::PlayOutSolution() {
    // The opponent's first move may still be to come.
    if (!tries->SolverToMove()) {
        const Move move = tries->PlayOpponentMove();
        if (!move.IsInvalid()) {
            lastOpponentMove = move;
            Show(move, true);
            co_await WaitForSeconds{slideSeconds + pauseBeforeReply};
        }
    }
    // Stops when a reply is invalid or the solver is not to move. With a solver's move, a reply
    // and a last solver's move left, three waits of 0.5 s pass before the stage becomes Solved.
    while (tries->SolverToMove()) {
        const Move move = tries->ExpectedMove();
        tries->Try(move);
        Show(move, true);
        co_await WaitForSeconds{slideSeconds + pauseBeforeReply};
        const Move reply = tries->PlayOpponentMove();
        if (reply.IsInvalid()) break;
        lastOpponentMove = reply;
        Show(reply, true);
        co_await WaitForSeconds{slideSeconds + pauseBeforeReply};
    }
    currentStage = Stage::Solved;
    TellHud();
}

void PuzzleManager::Analyse() {
    if (analyse && tries) analyse(FenUtility::CurrentFen(tries->Position()));
}

// Choosing the mistakes mode again keeps a search already running; another mode drops it. The
// streak is ended before Next, which reads its rating to pick the puzzle, so choosing the streak
// mode again also starts over.
void PuzzleManager::ChooseMode(Mode mode) {
    currentMode = mode;
    if (mode == Mode::Mistakes && !search) search = std::make_unique<MistakeSearch>(library->Progress().reviewedGames);
    if (mode != Mode::Mistakes) search.reset();
    library->Progress().mode = ModeName(mode);
    if (mode == Mode::Streak) library->Progress().StreakEnds();
    Save();
    Next();
}

void PuzzleManager::ChooseTheme(const std::string& theme) {
    // Set before ChooseMode, which saves the record and picks the next puzzle by this theme.
    library->Progress().theme = theme;
    ChooseMode(theme.empty() ? Mode::Rated : Mode::Theme);
}

void PuzzleManager::TellHud() {
    if (hud) hud->Show(*this);
}

void PuzzleManager::Save() {
    // A failed write is only logged, so play goes on; the record stays in memory and the next save
    // writes it whole again.
    try {
        library->SaveProgress();
    } catch (const std::exception& error) {
        platform::LogError(std::string("the puzzle record cannot be kept: ") + error.what());
    }
}
