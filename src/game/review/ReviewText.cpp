// Writing the review's texts, in the HUD's rich text.
#include "game/review/ReviewText.h"

#include "game/DiagnosticsText.h"
#include "notation/PGNCreator.h"
#include "review/ScoreText.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns a reviewed game into rich text for the HUD: a window of the move list, a card for one
// move, and both players' results. The inputs run in parallel: positions[i] is the board before
// moves[i] and positions[i + 1] the board after it, so positions must hold one entry more than
// moves. `shown` counts positions, so 0 is the start and the move that led to any other is
// moves[shown - 1].
std::string Coloured(const std::string& text, platform::Color colour) {
    return "<color=#" + DiagnosticsText::Hex(colour) + ">" + text + "</color>";
}

// Takes the board before the move: a plyCount of 23 with black to move gives 23 / 2 + 1 = 12,
// written "12... ".
std::string MoveNumber(const Board& before) {
    return std::to_string(before.plyCount / 2 + 1) + (before.WhiteToMove ? ". " : "... ");
}

// A move in standard notation with its glyph, picked out when it is the one shown.
std::string Written(const Board& before, Move move, const std::optional<MoveReview>& review, bool shown,
                    platform::Color accent) {
    std::string text = PGNCreator::NotationFromMove(before, move);
    const MoveMark mark = review ? review->mark : MoveMark::None;
    // A move not yet reviewed counts as None, whose empty glyph adds no tags.
    if (!ReviewText::Glyph(mark).empty()) text += Coloured(ReviewText::Glyph(mark), ReviewText::MarkColour(mark));
    return shown ? "<b>" + Coloured(text, accent) + "</b>" : text;
}

}  // namespace

platform::Color ReviewText::MarkColour(MoveMark mark) {
    switch (mark) {
        case MoveMark::Inaccuracy: return platform::Color::FromBytes(240, 214, 92);
        case MoveMark::Mistake: return platform::Color::FromBytes(240, 150, 60);
        case MoveMark::Blunder: return platform::Color::FromBytes(232, 80, 70);
        default: return platform::Color::White();
    }
}

std::string ReviewText::Glyph(MoveMark mark) {
    switch (mark) {
        case MoveMark::Inaccuracy: return "?!";
        case MoveMark::Mistake: return "?";
        case MoveMark::Blunder: return "??";
        default: return "";
    }
}

// Needs at least one position even when there are no moves, because the front one tells who moves
// first.
std::string ReviewText::MoveList(const std::vector<Board>& positions, const std::vector<Move>& moves,
                                 const std::vector<std::optional<MoveReview>>& reviewed, int shown, int rows,
                                 const Colours& colours) {
    // Rows of two plies, the first row perhaps with black's move alone.
    const bool blackFirst = !positions.front().WhiteToMove;
    const int plies = static_cast<int>(moves.size());
    // When black starts, white's missing move is counted in, so four plies make (4 + 1 + 1) / 2 =
    // 3 rows: black alone, a full pair, then white alone.
    const int rowCount = (plies + (blackFirst ? 1 : 0) + 1) / 2;
    const int rowOfShown = shown == 0 ? 0 : (shown - 1 + (blackFirst ? 1 : 0)) / 2;
    // Centres the shown row, then holds the window inside the list: of 30 rows with 10 to show,
    // row 28 gives 28 - 5 = 23, pulled back to 20. The inner max is for lists shorter than the
    // window, since std::clamp needs its bounds in order.
    const int first = std::clamp(rowOfShown - rows / 2, 0, std::max(0, rowCount - rows));
    std::string text;
    for (int row = first; row < std::min(rowCount, first + rows); row++) {
        // This is -1 in the first row when black starts; firstPly then becomes 0, so the vectors
        // are not read before their start.
        const int whitePly = row * 2 - (blackFirst ? 1 : 0);
        const int firstPly = std::max(0, whitePly);
        text += Coloured(std::to_string(positions[static_cast<std::size_t>(firstPly)].plyCount / 2 + 1) + ". ",
                         colours.quiet);
        if (whitePly < 0) text += "...  ";
        for (int ply = firstPly; ply <= whitePly + 1 && ply < plies; ply++) {
            text += Written(positions[static_cast<std::size_t>(ply)], moves[static_cast<std::size_t>(ply)],
                            reviewed[static_cast<std::size_t>(ply)], ply + 1 == shown, colours.accent) +
                    "  ";
        }
        text += "\n";
    }
    return text;
}

std::string ReviewText::ShownMove(const std::vector<Board>& positions, const std::vector<Move>& moves,
                                  const std::optional<MoveReview>& review, int shown, const Colours& colours) {
    if (shown == 0) return "The start position";
    const Board& before = positions[static_cast<std::size_t>(shown - 1)];
    const Move move = moves[static_cast<std::size_t>(shown - 1)];
    std::string text = MoveNumber(before) + PGNCreator::NotationFromMove(before, move);
    if (!review) return text + "\n" + Coloured("Being analysed\u2026", colours.quiet);
    const std::string name = MoveMarkName(review->mark);
    if (!name.empty()) text += "  " + Coloured(name, ReviewText::MarkColour(review->mark));
    const Board& after = positions[static_cast<std::size_t>(shown)];
    text += '\n';
    // Each score is paired with the side to move on its board. Both are held from the mover's
    // side, so the one after the move is negated to suit the opponent, who is then to move.
    text += ScoreText::FromWhite(review->scoreBefore, before.WhiteToMove);
    text += " \u2192 ";
    text += ScoreText::FromWhite(-review->scoreAfter, after.WhiteToMove);
    if (!review->bestMove.IsInvalid() && review->bestMove != move) {
        std::string line;
        // Each move's notation depends on the position it is played in, so the line is replayed on
        // a copy that starts before the played move, not after it.
        Board board = before;
        for (std::size_t i = 0; i < review->bestLine.size() && i < 6; i++) {
            if (i > 0) line += ' ';
            line += PGNCreator::NotationFromMove(board, review->bestLine[i]);
            board.MakeMove(review->bestLine[i], false);
        }
        text += "\nBest: <b>" + PGNCreator::NotationFromMove(before, review->bestMove) + "</b>\n" +
                Coloured(line, colours.quiet);
    }
    return text;
}

std::string ReviewText::Players(const std::string& white, const std::string& black, const PlayerReview& whiteReview,
                                const PlayerReview& blackReview, int positionsDone, int positionCount,
                                const Colours& colours) {
    auto player = [&colours](const std::string& side, const std::string& name, const PlayerReview& review) {
        char accuracy[32];
        std::snprintf(accuracy, sizeof accuracy, "%.1f", review.accuracy);
        auto count = [&](MoveMark mark) {
            return Coloured(std::to_string(review.Count(mark)) + ReviewText::Glyph(mark), ReviewText::MarkColour(mark));
        };
        // PGN writes "?" for an unknown player, so it is treated like an empty name and the side
        // stands alone.
        return Coloured(side + (name.empty() || name == "?" ? "" : ": " + name), colours.quiet) + "\n<b>" + accuracy +
               "</b>   " + count(MoveMark::Inaccuracy) + " " + count(MoveMark::Mistake) + " " +
               count(MoveMark::Blunder);
    };
    std::string text = player("White", white, whiteReview) + "\n" + player("Black", black, blackReview);
    if (positionsDone < positionCount) {
        text += '\n';
        text += Coloured(
            "Analysing " + std::to_string(positionsDone) + " of " + std::to_string(positionCount) + " positions",
            colours.quiet);
    }
    return text;
}
