// The review screen's words: the move list with each move's mark, the card of the move shown
// (its mark, the scores, the engine's move and line), and the players' accuracy and marks.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "platform/Math.h"
#include "review/MoveReview.h"
#include "review/PlayerReview.h"

#include <optional>
#include <string>
#include <vector>

class ReviewText {
public:
    // The HUD's colours the texts are written in (the scene's).
    struct Colours {
        platform::Color accent;  // the move shown
        platform::Color text;
        platform::Color quiet;  // move numbers, lines, progress
    };

    // The colours of the marks: an inaccuracy yellow, a mistake orange, a blunder red.
    static platform::Color MarkColour(MoveMark mark);
    // The glyph a chess reader puts after such a move: "?!", "?", "??", or nothing.
    static std::string Glyph(MoveMark mark);
    // The rows of the game around position `shown` (the move that led to it picked out), at
    // most `rows` of them: "12. Nf3 Bg4?" with each mark's glyph in its colour.
    static std::string MoveList(const std::vector<Board>& positions, const std::vector<Move>& moves,
                                const std::vector<std::optional<MoveReview>>& reviewed, int shown, int rows,
                                const Colours& colours);
    // The move that led to position `shown`: "12... Bg4?  mistake", the scores before and
    // after it from white's side, and what the engine would have played with its line; the
    // start position says so; a move not yet judged says it is being analysed.
    static std::string ShownMove(const std::vector<Board>& positions, const std::vector<Move>& moves,
                                 const std::optional<MoveReview>& review, int shown, const Colours& colours);
    // "White: Ann", then the accuracy and the counts of the marks ("87.3   2?! 1? 0??"); then how far the
    // analysis has got while it runs.
    static std::string Players(const std::string& white, const std::string& black, const PlayerReview& whiteReview,
                               const PlayerReview& blackReview, int positionsDone, int positionCount,
                               const Colours& colours);
};
