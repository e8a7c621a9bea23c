// Each move written from the position before it, on a copy of the start.
#include "game/ScoreSheet.h"

#include "game/DiagnosticsText.h"
#include "notation/PGNCreator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>

ScoreSheet& ScoreSheet::Create(platform::Transform& parent, const std::string& name, float textSize,
                               platform::Color numberColour, platform::Color moveColour) {
    using platform::TextAnchor;
    platform::GameObject& panel = platform::UiBuilder::CreateRect(parent, name);
    ScoreSheet& sheet = panel.AddComponent<ScoreSheet>();
    // Columns in units of a text size of 32: the numbers, white's moves, black's.
    const float unit = textSize / 32;
    // The pointer to member says which of the sheet's labels a column fills, so one loop builds
    // all three.
    struct Column {
        const char* name;
        float x, width;
        TextAnchor alignment;
        platform::Color colour;
        platform::Ref<platform::Label> ScoreSheet::*label;
    };
    for (const Column& column :
         {Column{"Numbers", 0, 70, TextAnchor::UpperRight, numberColour, &ScoreSheet::numbers},
          Column{"White", 88, 150, TextAnchor::UpperLeft, moveColour, &ScoreSheet::whiteMoves},
          Column{"Black", 244, 150, TextAnchor::UpperLeft, moveColour, &ScoreSheet::blackMoves}}) {
        platform::Label& label =
            platform::UiBuilder::CreateLabel(panel.transform(), column.name, "", textSize, column.alignment);
        label.color = column.colour;
        // A wrapped move would take two lines and push its column out of step with the others.
        label.wrap = false;
        // Offsets and widths grow with the text: at size 48 the unit is 1.5, so white's column
        // starts at 132 and is 225 wide.
        label.GetComponent<platform::RectTransform>()->Place({0, 0}, {0, 1}, {column.x * unit, 0},
                                                             {column.width * unit, 0}, {0, 0.5f});
        sheet.*column.label = &label;
    }
    return sheet;
}

ScoreSheet::Rows ScoreSheet::Write(const Board& start, const std::vector<Move>& moves, int maxRows, const Mark* mark) {
    struct Row {
        int number;
        std::string white, black;
    };
    std::vector<Row> rows;
    Board board = start;
    // A ply count of 0 gives move 1; 5, with black to move, gives move 3.
    int number = (board.plyCount / 2) + 1;
    std::size_t markedRow = 0;
    for (std::size_t ply = 0; ply < moves.size(); ply++) {
        // The notation needs the position before the move, so it is written before MakeMove
        // advances the copy.
        std::string text = PGNCreator::NotationFromMove(board, moves[ply]);
        // `reached` counts moves from 1 while ply counts from 0: 3 marks the move at ply 2, and 0
        // matches none.
        if (mark && static_cast<int>(ply) + 1 == mark->reached) {
            text = "<color=#" + DiagnosticsText::Hex(mark->colour) + "><b>" + text + "</b></color>";
            // Worked out before the row is added: a move that opens a row will sit at rows.size(),
            // black's reply in the row already last.
            markedRow = board.WhiteToMove || rows.empty() ? rows.size() : rows.size() - 1;
        }
        if (board.WhiteToMove || rows.empty()) rows.push_back({number, board.WhiteToMove ? text : "...", ""});
        if (!board.WhiteToMove) {
            rows.back().black = text;
            // Only black's move completes a number, so a game starting with black still goes on to
            // the next one.
            number++;
        }
        board.MakeMove(moves[ply], false);
    }
    Rows written;
    // Also keeps a negative count from becoming a huge unsigned one below.
    if (maxRows <= 0) return written;
    const std::size_t shown = static_cast<std::size_t>(maxRows);
    const std::size_t last = rows.size() > shown ? rows.size() - shown : 0;
    // With 14 rows and 10 shown, `last` is 4. A mark in row index 7 starts at 7 - 4 = 3, one in
    // row 12 is capped at 4, and one in row 2 starts at 0, the comparison keeping the unsigned
    // subtraction from wrapping.
    const std::size_t first =
        mark ? std::min(last, markedRow > (shown - 1) / 2 ? markedRow - (shown - 1) / 2 : 0) : last;
    const std::size_t end = std::min(rows.size(), first + shown);
    for (std::size_t i = first; i < end; i++) {
        const char* newline = i + 1 < end ? "\n" : "";
        written.numbers += std::to_string(rows[i].number) + "." + newline;
        written.white += rows[i].white + newline;
        // An empty black move still gets its line break, so the three columns keep equal line
        // counts.
        written.black += rows[i].black + newline;
    }
    return written;
}

void ScoreSheet::Show(const Board& start, const std::vector<Move>& moves) {
    shownStart = start;
    shownMoves = moves;
    // Forgetting the mark lets a later SetMaxRows show the latest rows again.
    shownMark.reset();
    Show(Write(start, moves, maxRows));
}

void ScoreSheet::Show(const Board& start, const std::vector<Move>& moves, const Mark& mark) {
    shownStart = start;
    shownMoves = moves;
    shownMark = mark;
    Show(Write(start, moves, maxRows, &mark));
}

void ScoreSheet::SetMaxRows(int rows) {
    if (rows == maxRows) return;
    maxRows = rows;
    // Rewritten from the stored start, moves and mark, so callers need not pass the game again.
    Show(Write(shownStart, shownMoves, maxRows, shownMark ? &*shownMark : nullptr));
}

void ScoreSheet::Show(const Rows& rows) {
    if (numbers) numbers->text = rows.numbers;
    if (whiteMoves) whiteMoves->text = rows.white;
    if (blackMoves) blackMoves->text = rows.black;
}
