// The moves of the game so far in standard notation, as a chess player reads them: a row a
// move number, white's move and black's beside it, the latest rows when they do not all fit.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Label;
class Transform;
}  // namespace platform

class ScoreSheet : public platform::Component {
public:
    // Three columns, top aligned, one line a row.
    platform::Ref<platform::Label> numbers;
    platform::Ref<platform::Label> whiteMoves;
    platform::Ref<platform::Label> blackMoves;
    int maxRows = 10;

    // A move picked out on the sheet: the last of the first `reached` moves (none when it is
    // 0), written in `colour` and bold, its row in the middle of the rows shown (just above
    // it with an even number of rows) so the moves after it show too.
    struct Mark {
        int reached = 0;
        platform::Color colour;
    };

    // An object under `parent` holding the sheet and its three columns, the numbers in
    // `numberColour` and right aligned, the moves in `moveColour`; the caller places it (it is
    // about 400 units wide at a text size of 32).
    static ScoreSheet& Create(platform::Transform& parent, const std::string& name, float textSize,
                              platform::Color numberColour, platform::Color moveColour);

    // The game from `start` with `moves` made.
    void Show(const Board& start, const std::vector<Move>& moves);
    // The whole game from `start`, around the move `mark` picks out.
    void Show(const Board& start, const std::vector<Move>& moves, const Mark& mark);
    // Shows at most `rows` rows from now on, the game shown last written again to fit.
    void SetMaxRows(int rows);

    struct Rows {
        std::string numbers, white, black;  // one line a row
    };
    // The last `maxRows` rows of the game, or with a mark the rows around it; a game that
    // starts with black to move has "..." for white in its first row.
    static Rows Write(const Board& start, const std::vector<Move>& moves, int maxRows, const Mark* mark = nullptr);

private:
    // The game shown last, to write again when the number of rows changes.
    Board shownStart;
    std::vector<Move> shownMoves;
    std::optional<Mark> shownMark;

    void Show(const Rows& rows);
};
