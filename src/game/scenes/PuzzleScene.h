// The puzzle screen, scene "Puzzles": the board (flat, or 3D when the player chose it there;
// the choice is kept as the preference "puzzleBoard"), the player's puzzle rating, the
// puzzle's card, a line on what to do, the modes (rated, themes, streak, your own mistakes),
// hint, solution, retry, analyse and next, the history of the last 200 puzzles, and the way
// back to the menu. Landscape and portrait.
#pragma once

namespace platform {
class Scene;
}

void BuildPuzzleScene(platform::Scene& scene);
