// The words of "learn from your mistakes": which mistake of how many, the move that was played,
// the prompt, and how the last try went (the points it gave away, the hint, the move found or
// the engine's move with its line), in the HUD's rich text.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "game/review/ReviewText.h"
#include "review/MistakeLesson.h"
#include "review/MoveReview.h"

#include <optional>
#include <string>

class LessonText {
public:
    // The last try at the mistake shown, as far as it has been judged.
    struct Try {
        Move move;                   // invalid before the first try
        std::optional<double> drop;  // none while it is being analysed
    };

    // The card for the mistake shown: `before` is the position it was played in, `lesson` the
    // lesson at that mistake, `last` the latest try.
    static std::string Mistake(const Board& before, const MistakeLesson& lesson, const Try& last,
                               const ReviewText::Colours& colours);
    // "Mistake 2 of 5" (counted over both sides), or the lesson's name once all are done.
    static std::string Heading(int index, int count);
    // Once every mistake has been gone through: how many were found.
    static std::string Finished(int found, int count, const ReviewText::Colours& colours);
    // The move and its glyph as the review writes it: "18. Bd6??".
    static std::string Played(const Board& before, const MoveReview& move);
    // "1.5 points" (one decimal, "1 point" spelt out).
    static std::string Points(double drop);
};
