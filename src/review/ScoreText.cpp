// Writing a score in pawns or in moves to mate.
#include "review/ScoreText.h"

#include "engine/Score.h"

#include <cstdio>
#include <cstdlib>

// Turns the score to white's side first, then writes a result, a mate distance or pawns.
std::string ScoreText::FromWhite(int score, bool whiteToMove) {
    const int white = whiteToMove ? score : -score;
    if (Score::IsMateScore(white)) {
        const int plies = Score::NumPlyToMateFromScore(white);
        if (plies == 0) return white > 0 ? "1-0" : "0-1";
        const int moves = (plies + 1) / 2;
        return (white > 0 ? "#" : "#-") + std::to_string(moves);
    }
    char text[32];
    // The sign is written apart because integer division drops it: -35 / 100 is 0, yet the text
    // must be "-0.35".
    std::snprintf(text, sizeof text, "%c%d.%02d", white < 0 ? '-' : '+', std::abs(white) / 100, std::abs(white) % 100);
    return text;
}
