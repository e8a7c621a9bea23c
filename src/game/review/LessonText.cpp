// Writing the lesson's card.
#include "game/review/LessonText.h"

#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "game/DiagnosticsText.h"
#include "notation/PGNCreator.h"
#include "notation/SpokenMove.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The engine's line is cut to this many moves: enough to see the idea, short enough to read.
constexpr std::size_t kLineMoves = 6;

std::string Coloured(const std::string& text, platform::Color colour) {
    return "<color=#" + DiagnosticsText::Hex(colour) + ">" + text + "</color>";
}

// Full-move number from the half-moves played: plyCount 34 with White to move gives "18. ",
// plyCount 35 with Black to move gives "18... ".
std::string MoveNumber(const Board& before) {
    return std::to_string(before.plyCount / 2 + 1) + (before.WhiteToMove ? ". " : "... ");
}

// "1. Nf3 d5 2. c4": movetext from the position, its first move numbered either way.
std::string Line(const Board& before, const std::vector<Move>& line) {
    // Capped by the line's own length, so a line shorter than kLineMoves is copied whole and not
    // read past its end.
    const std::vector<Move> shown(line.begin(), line.begin() + std::min(line.size(), kLineMoves));
    std::string text = PGNCreator::CreatePGN(before, shown);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string LessonText::Points(double drop) {
    char text[40];
    const double shown = std::max(0.0, drop);
    std::snprintf(text, sizeof text, shown >= 0.95 && shown < 1.05 ? "%.1f point" : "%.1f points", shown);
    return text;
}

std::string LessonText::Played(const Board& before, const MoveReview& move) {
    return MoveNumber(before) + PGNCreator::NotationFromMove(before, move.move) + ReviewText::Glyph(move.mark);
}

// Builds the card from top to bottom: the move played, the prompt, how the last try went, then
// what the stage adds (tries left, hint, engine's move, engine's line). `before` must be the
// position before the mistake, as every move here is written from it.
std::string LessonText::Mistake(const Board& before, const MistakeLesson& lesson, const Try& last,
                                const ReviewText::Colours& colours) {
    using Stage = MistakeLesson::Stage;
    const MoveReview& mistake = lesson.Current();
    std::string text = "Played: " + Coloured(Played(before, mistake), ReviewText::MarkColour(mistake.mark)) + "  " +
                       Coloured(MoveMarkName(mistake.mark), ReviewText::MarkColour(mistake.mark));
    text += "\n<b>" + Coloured(lesson.Prompt(), colours.accent) + "</b>";

    const std::string tried = last.move.IsInvalid() ? "" : PGNCreator::NotationFromMove(before, last.move);
    // Leaves early while the try is being analysed. Past this line a non-empty `tried` means
    // last.drop holds a value, which the dereferences below depend on.
    if (!tried.empty() && !last.drop) return text + "\n" + Coloured(tried + ": thinking\u2026", colours.quiet);

    const Stage stage = lesson.CurrentStage();
    if (stage == Stage::Found) {
        text += "\n<b>Well found: " + tried + "</b>";
        // The engine's own move gives nothing away, so the points are mentioned just for another
        // move that was accepted.
        if (last.move != mistake.bestMove) {
            text += Coloured(" gives away " + Points(*last.drop) + ", close to the best", colours.quiet);
        }
    } else if (!tried.empty()) {
        // Reached at any stage but Found, so a wrong try stays on the card beside the hint or the
        // solution.
        text += "\n" + tried + " gives away " + Points(*last.drop);
    }
    // Nothing is said before the first wrong try. If triesBeforeHint is 3, one wrong try leaves "2
    // more" and two leave "one more".
    if (stage == Stage::Trying && lesson.WrongTries() > 0) {
        const int left = MistakeLesson::triesBeforeHint - lesson.WrongTries();
        text += Coloured(left == 1 ? "\nTry again: one more, then a hint"
                                   : "\nTry again: " + std::to_string(left) + " more, then a hint",
                         colours.quiet);
    }
    if (stage == Stage::Hinted) {
        if (const std::optional<int> square = lesson.HintSquare()) {
            // The piece is read from `before`, where it still stands on its square because tries
            // are played on a copy.
            text += "\nHint: move the " + SpokenMove::PieceName(Piece::PieceType(before.Square[*square])) + " on " +
                    BoardRepresentation::SquareNameFromIndex(*square);
        }
    }
    if (const std::optional<Move> solution = lesson.Solution(); solution && stage == Stage::Shown) {
        text += "\nThe engine's move: <b>" + PGNCreator::NotationFromMove(before, *solution) + "</b>";
    }
    // The engine's line is for the mistake's best move, and it is shown even when the player found
    // a different good one.
    if (stage == Stage::Found || stage == Stage::Shown) {
        if (!mistake.bestLine.empty()) {
            text += '\n';
            text += Coloured(Line(before, mistake.bestLine), colours.quiet);
        }
    }
    return text;
}

// `index` counts from 0, so 1 of 5 reads "Mistake 2 of 5". A count of 0 also gives the plain
// title.
std::string LessonText::Heading(int index, int count) {
    if (index >= count) return "Learn from your mistakes";
    return "Mistake " + std::to_string(index + 1) + " of " + std::to_string(count);
}

std::string LessonText::Finished(int found, int count, const ReviewText::Colours& colours) {
    if (count == 0) return "No mistakes or blunders to learn from in this game.";
    // The plural follows the total, not the number found: "0 of 1 mistake."
    return "<b>" + Coloured("All done", colours.accent) + "</b>\nYou found a better move for " + std::to_string(found) +
           " of " + std::to_string(count) + (count == 1 ? " mistake." : " mistakes.");
}
