// The position an analysis board is to open, handed over by the screen that opens it (the
// review, the position editor; later the pause panel and the archive) and kept across the
// load of the analysis board's scene, which takes it once.
#pragma once

#include "core/Move.h"

#include <optional>
#include <string>
#include <vector>

class AnalysisRequest {
public:
    // The scene of the analysis board.
    static constexpr const char* sceneName = "AnalysisBoard";

    struct Position {
        std::string startFen;     // the game's start
        std::vector<Move> moves;  // the game so far: the main line on the board
        int shown = -1;           // the position shown first (0: the start); -1 for the last
        bool whiteAtBottom = true;
    };

    static void Set(Position position);
    // The position handed over, if any; none after it has been taken.
    static std::optional<Position> Take();
};
