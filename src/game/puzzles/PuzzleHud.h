// What the puzzle screen shows beside the board, told by the PuzzleManager: the player's
// puzzle rating and its last change (or the streak, or the count of the player's own
// puzzles), the puzzle's rating and, once it is over, its themes, a line on what to do, and
// which buttons can be pressed. The history panel pages through the last 200 puzzles.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Label;
class OrientedCanvas;
}  // namespace platform
class PuzzleManager;
class PuzzleProgress;

class PuzzleHud : public platform::Component {
public:
    static constexpr int historyLines = 10;

    platform::Ref<platform::Label> ratingCaption, ratingValue, ratingChange;
    platform::Ref<platform::Label> puzzleBody;
    platform::Ref<platform::Label> status;
    platform::Ref<platform::Button> hint, solution, next, retry, analyse;
    // In PuzzleManager::Mode's order: rated, themes, streak, your mistakes.
    std::vector<platform::Ref<platform::Button>> modes;
    platform::Ref<platform::GameObject> themePanel;
    // The themes panel's buttons by theme ("" for every theme): the one practised is marked.
    std::vector<std::pair<std::string, platform::Ref<platform::Button>>> themes;
    platform::Ref<platform::GameObject> historyPanel;
    platform::Ref<platform::Label> historyText, historyPage;
    // The canvas the HUD stands on: the puzzle's card is written for its arrangement.
    platform::Ref<platform::OrientedCanvas> layout;

    void Start() override;
    void Show(const PuzzleManager& manager);

    // The history panel at a page (0 the newest ten); it stays within the pages there are.
    void ShowHistory(const PuzzleProgress& progress, int page);
    void TurnHistoryPage(const PuzzleProgress& progress, int by) { ShowHistory(progress, historyPageShown + by); }
    int historyPageShown = 0;

private:
    platform::Ref<PuzzleManager> shownFor;
};
