// The puzzle screen's controller: it owns the player's puzzles and record, gives the next
// puzzle for the mode chosen (rated, a theme, a streak, the player's own mistakes), plays the
// opponent's move onto the board view, hands the player's moves to the puzzle, shows a wrong
// one and takes it back after a moment, answers a right one with the reply, and records the
// first try (rated modes move the puzzle rating). The HUD only shows what it is told.
#pragma once

#include "game/puzzles/PuzzleLibrary.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "puzzles/PuzzleAttempt.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

class BoardView;
class HumanPlayerBase;
class MistakeSearch;
class PuzzleHud;

class PuzzleManager : public platform::Component {
public:
    enum class Mode { Rated, Theme, Streak, Mistakes };
    enum class Stage { Waiting, OpponentMoving, PlayerToMove, ShowingWrongMove, Replying, Solved, NoPuzzle };

    // How long the screen waits: before the opponent's move, between a right move and the
    // reply, and while a wrong move is shown (each after the slide itself).
    float pauseBeforeOpponent = 0.5f;
    float pauseBeforeReply = 0.35f;
    float wrongMoveShownFor = 0.9f;
    float slideSeconds = 0.15f;

    platform::Ref<BoardView> view;
    platform::Ref<PuzzleHud> hud;
    // Makes the human player for the scene's board (flat or 3D) on the board it is given.
    std::function<std::unique_ptr<HumanPlayerBase>(Board&)> makePlayer;
    // Puts the solver's side at the bottom of the screen.
    std::function<void(bool solverIsWhite)> faceSolver;
    // Opens the analysis board on a position (FEN); none: the screen offers no analysis.
    std::function<void(const std::string& fen)> analyse;

    // The player's puzzles; read from the game's set and the data folder at Start unless given.
    std::optional<PuzzleLibrary> library;
    unsigned seed = std::random_device{}();

    PuzzleManager();
    ~PuzzleManager() override;
    PuzzleManager(const PuzzleManager&) = delete;

    void Start() override;
    void Update() override;

    // The HUD's buttons.
    void Hint();
    void ShowSolution();
    void Next();
    void Retry();
    void Analyse();
    void ChooseMode(Mode mode);
    // A theme to practise (a PracticeTheme id); empty for every theme. Chooses the theme mode.
    void ChooseTheme(const std::string& theme);

    Mode mode() const { return currentMode; }
    Stage stage() const { return currentStage; }
    const Puzzle* puzzle() const { return current ? &*current : nullptr; }
    const PuzzleAttempt* attempt() const { return tries.get(); }
    // What the board view shows (the position as it stands).
    const Board& shownBoard() const { return shown; }
    // The rating change of the last first try (rated modes), for the HUD.
    std::optional<int> lastChange() const { return change; }
    // Whether the solution is being, or was, played out for the player.
    bool solutionShown() const { return gaveUp; }
    const PuzzleLibrary& puzzles() const { return *library; }
    // The look through the player's games for their mistakes, while the mode is theirs.
    const MistakeSearch* mistakeSearch() const { return search.get(); }
    static std::string ModeName(Mode mode);

private:
    Mode currentMode = Mode::Rated;
    Stage currentStage = Stage::Waiting;
    std::optional<Puzzle> current;
    std::unique_ptr<PuzzleAttempt> tries;
    std::unique_ptr<HumanPlayerBase> human;
    std::unique_ptr<MistakeSearch> search;
    Board shown;
    Move lastShownMove;
    Move lastOpponentMove;
    std::optional<int> change;
    bool recorded = false;
    bool gaveUp = false;
    std::mt19937 random;

    void Load(const Puzzle& puzzle);
    std::optional<Puzzle> PickNext();
    void OnPlayerMove(Move move);
    void RecordFirstTry();
    void ShowHint();
    void Show(Move move, bool slide);
    void Redraw();
    void TellHud();
    void Save();
    void LookForMistakes();
    void StartTurn();
    platform::Routine PlayOpponent(float pause);
    platform::Routine TakeBackWrongMove();
    platform::Routine PlayOutSolution();
};
