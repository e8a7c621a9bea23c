// The texts and the buttons' states from the manager's stage.
#include "game/puzzles/PuzzleHud.h"

#include "game/puzzles/MistakeSearch.h"
#include "game/puzzles/PuzzleManager.h"
#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "puzzles/PracticeThemes.h"

#include <algorithm>

namespace {

using Stage = PuzzleManager::Stage;
using Mode = PuzzleManager::Mode;

// Turns the state of a PuzzleManager into label texts, colours and button states. Show rebuilds
// them from the manager on each call and remembers just a pointer to it, which the layout callback
// set up in Start uses to draw again when the canvas is arranged anew. StatusLine picks the
// one-line message by stage, while Enable and Emphasise set how the buttons look. ShowHistory
// stands apart: it works from the progress it is given and pages through it from the newest entry
// back.
constexpr platform::Color kGood = platform::Color::FromBytes(120, 210, 130);
constexpr platform::Color kBad = platform::Color::FromBytes(255, 150, 120);

std::string Side(bool white) { return white ? "White" : "Black"; }

std::string Signed(int change) {
    // The sign is written by hand and the number after it made positive: -7 gives a true minus
    // sign and 7, and 0 gives "±0".
    std::string text = change > 0 ? "+" : change < 0 ? "\u2212" : "\u00B1";
    text += std::to_string(change < 0 ? -change : change);
    return text;
}

// The tags a player reads, by the names of the themes they can practise.
std::string ThemeNames(const Puzzle& puzzle) {
    std::string names;
    for (const PracticeTheme& theme : PracticeTheme::All()) {
        // The "opening" theme is left out even when it takes the puzzle. A puzzle that fits no
        // other theme gives an empty text, which Show tests for.
        if (theme.id == "opening" || !theme.Takes(puzzle)) continue;
        names += (names.empty() ? "" : ", ") + theme.name;
    }
    return names;
}

void Emphasise(platform::Button* button, bool primary) {
    if (!button) return;
    // The button's object must have an Image, since the result is used untested; a label is
    // optional.
    button->GetComponent<platform::Image>()->color = primary ? hud::kAccent : hud::kButton;
    if (auto* label = button->gameObject().GetComponentInChildren<platform::Label>())
        label->color = primary ? hud::kAccentText : hud::kText;
}

void Enable(platform::Button* button, bool enabled) {
    if (!button) return;
    button->interactable = enabled;
    if (auto* label = button->gameObject().GetComponentInChildren<platform::Label>()) {
        // Changes the alpha alone, so the colour Emphasise chose stays. The other way round does
        // not hold: Emphasise puts in a whole colour and would undo the greying.
        label->color = label->color.WithAlpha(enabled ? 1.0f : 0.35f);
    }
}

// `colour` goes out along with the text and starts as the plain text colour for the cases that set
// none. From PlayerToMove on, the stages need an attempt, which is used there without a test.
std::string StatusLine(const PuzzleManager& manager, platform::Color& colour) {
    colour = hud::kText;
    const PuzzleAttempt* attempt = manager.attempt();
    const PuzzleProgress& progress = manager.puzzles().Progress();
    switch (manager.stage()) {
        case Stage::NoPuzzle:
            colour = hud::kQuietText;
            if (manager.mode() == Mode::Mistakes) {
                const MistakeSearch* search = manager.mistakeSearch();
                if (search && search->Searching()) {
                    // The share is cut down to a whole percent: 0.429 shows as 42%.
                    return "Looking through your games for your mistakes: game " +
                           std::to_string(search->GameNumber()) + " of " + std::to_string(search->Games()) + ", " +
                           std::to_string(static_cast<int>(search->ShareDone() * 100)) + "%.";
                }
                return "No puzzles of your own yet: the blunders of the games you play come here.";
            }
            return "No puzzle for this choice: pick another theme.";
        case Stage::Waiting:
        // The side that does not solve makes the first move, hence the negation. Without an
        // attempt the line stays empty.
        case Stage::OpponentMoving: return attempt ? Side(!attempt->SolverIsWhite()) + " moves first. Watch." : "";
        case Stage::PlayerToMove:
            if (attempt->HintLevel() == 1) return "Hint: move the marked piece.";
            if (attempt->HintLevel() == 2) return "Hint: play the marked move.";
            return "Your turn: find the best move for " + Side(attempt->SolverIsWhite()) + ".";
        case Stage::ShowingWrongMove: colour = kBad; return "Not this move. It is taken back: try again.";
        case Stage::Replying:
            // Asked first, so moves that belong to a shown solution are not praised.
            if (manager.solutionShown()) return "The solution.";
            colour = kGood;
            return "Right! Keep going.";
        // The one stage that goes on below the switch; the others have returned by then.
        case Stage::Solved: break;
    }
    // FirstTry is an optional: == false holds when it contains false and not when it is empty, so
    // !attempt->FirstTry() would ask something else.
    if (manager.mode() == Mode::Streak && attempt->FirstTry() == false) {
        colour = kBad;
        return "The streak is over. Best streak: " + std::to_string(progress.bestStreak) + ".";
    }
    if (attempt->FirstTry() == true) {
        colour = kGood;
        return "Solved! On to the next one.";
    }
    colour = hud::kQuietText;
    // What remains here was not solved at the first try: either the solution was shown, or the
    // player got there later.
    return manager.solutionShown() ? "That was the solution. Retry it, or go on." : "Solved, after a miss.";
}

}  // namespace

void PuzzleHud::Start() {
    if (!layout) return;
    const platform::Ref<PuzzleHud> self(*this);
    // The text of puzzleBody depends on whether the canvas is upright, so it is built again after
    // an arrangement. `self` is tested in case this object has gone by then, and shownFor because
    // there may have been no Show yet.
    layout->onArranged.Add([self](bool) {
        if (self && self->shownFor) self->Show(*self->shownFor);
    });
}

void PuzzleHud::Show(const PuzzleManager& manager) {
    shownFor = const_cast<PuzzleManager*>(&manager);
    const PuzzleProgress& progress = manager.puzzles().Progress();
    const Puzzle* puzzle = manager.puzzle();
    const PuzzleAttempt* attempt = manager.attempt();
    const Stage stage = manager.stage();
    // Also true before the stage is Solved, once the first try has been decided: a puzzle that was
    // missed and is still being played counts as over for the themes and the analysis button.
    const bool over = stage == Stage::Solved || (attempt && attempt->FirstTry().has_value());

    // The three labels go together: with one missing, the others are left as they are.
    if (ratingCaption && ratingValue && ratingChange) {
        // Put back first, or the green or red of an earlier rating change would stay after a
        // switch to another mode.
        ratingChange->color = hud::kQuietText;
        switch (manager.mode()) {
            case Mode::Streak:
                ratingCaption->text = "Streak";
                ratingValue->text = std::to_string(progress.streak);
                ratingChange->text = "best " + std::to_string(progress.bestStreak);
                break;
            case Mode::Mistakes:
                ratingCaption->text = "Your own puzzles";
                ratingValue->text = std::to_string(manager.puzzles().Mistakes().size());
                ratingChange->text = "";
                break;
            case Mode::Rated:
            case Mode::Theme: {
                ratingCaption->text = "Your puzzle rating";
                ratingValue->text = std::to_string(progress.Rating());
                const std::optional<int> change = manager.lastChange();
                ratingChange->text = change ? Signed(*change) : "";
                // A change of 0 counts as good, so "±0" is green.
                if (change) ratingChange->color = *change >= 0 ? kGood : kBad;
                break;
            }
        }
    }
    if (puzzleBody) {
        const PracticeTheme* theme = PracticeTheme::Find(progress.theme);
        // Falls back to "Puzzle" outside Theme mode, and also when the stored theme is not found.
        std::string body = manager.mode() == Mode::Theme && theme ? theme->name : "Puzzle";
        if (puzzle) {
            // One line across the top band when upright, two in the narrow column otherwise.
            const bool portrait = layout && layout->upright();
            // Two moves rated 1500 read "Puzzle · 2 moves · rated 1500" when upright; otherwise
            // the rating starts a second line.
            body +=
                " \u00B7 " + std::to_string(puzzle->SolverMoves()) + (puzzle->SolverMoves() == 1 ? " move" : " moves");
            body += (portrait ? " \u00B7 rated " : "\nRated ") + std::to_string(puzzle->rating);
            // The themes are held back until now, as their names can tell the player what to look
            // for.
            if (over) {
                const std::string themes = ThemeNames(*puzzle);
                if (!themes.empty()) body += "\n" + themes;
            }
        }
        puzzleBody->text = body;
    }
    if (status) {
        platform::Color colour;
        status->text = StatusLine(manager, colour);
        status->color = colour;
    }
    const bool playing = stage == Stage::PlayerToMove;
    Enable(hint.get(), playing);
    Enable(solution.get(), puzzle && stage != Stage::Solved && !manager.solutionShown());
    Enable(retry.get(), puzzle != nullptr);
    // A button that would do nothing stays greyed: the analysis board is given by the scene, if any.
    Enable(analyse.get(), puzzle && over && static_cast<bool>(manager.analyse));
    Enable(next.get(), true);
    // Goes by the stage and not by `over`, so this button is not accented while a missed puzzle is
    // still being played.
    Emphasise(next.get(), stage == Stage::Solved || stage == Stage::NoPuzzle);
    // The buttons must stand in `modes` in the order of the Mode values, as the index is compared
    // with the value itself.
    for (std::size_t i = 0; i < modes.size(); i++)
        Emphasise(modes[i].get(), static_cast<int>(i) == static_cast<int>(manager.mode()));
}

void PuzzleHud::ShowHistory(const PuzzleProgress& progress, int page) {
    const int entries = static_cast<int>(progress.history.size());
    // Rounded up, and at least 1 so that an empty history still has a page: with 10 lines a page,
    // 21 entries would make (21 + 9) / 10 = 3.
    const int pages = std::max(1, (entries + historyLines - 1) / historyLines);
    // A page past either end is pulled back, so a caller may step one too far.
    historyPageShown = std::clamp(page, 0, pages - 1);
    std::string text;
    for (int i = 0; i < historyLines; i++) {
        // Walks back from the end of the list: with 21 entries, 10 lines a page and page 1, the
        // first line is 21 - 1 - 10 - 0, index 10.
        const int index = entries - 1 - historyPageShown * historyLines - i;
        // The last page may be partly filled.
        if (index < 0) break;
        const PuzzleProgress::Entry& entry = progress.history[static_cast<std::size_t>(index)];
        text += std::string(entry.solved ? "\u2713 " : "\u2717 ") + "Puzzle " + entry.id + "  rated " +
                std::to_string(entry.puzzleRating);
        // An entry that was not rated shows neither a change nor a new rating.
        if (entry.rated) text += "   " + Signed(entry.change) + " \u2192 " + std::to_string(entry.ratingAfter);
        text += "\n";
    }
    // The page was clamped above, so an empty text means an empty history.
    if (text.empty()) text = "No puzzles played yet.";
    if (historyText) historyText->text = text;
    if (historyPage) {
        historyPage->text = std::to_string(historyPageShown + 1) + " of " + std::to_string(pages) + " \u00B7 " +
                            std::to_string(entries) + (entries == 1 ? " puzzle" : " puzzles");
    }
    if (historyPanel) historyPanel->SetActive(true);
}
