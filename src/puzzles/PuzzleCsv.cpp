// Splitting a line into its columns and checking each.
#include "puzzles/PuzzleCsv.h"

#include "core/Board.h"
#include "core/TextUtility.h"
#include "notation/LongAlgebraicNotation.h"

#include <sstream>
#include <vector>

namespace {

// Turns one line of text into a Puzzle and a Puzzle back into a line. Read splits the line into
// fields, checks them column by column and plays the moves on a board set up from the FEN; the
// first check that fails throws a LineError, so no half-checked puzzle is returned. The
// enumerators are indices into the split fields and into columnNames, so both lists must keep the
// same order. Line writes in that order too, but checks nothing.
enum Column { Id, Fen, Moves, Rating, Deviation, Popularity, Plays, Themes, GameUrl, OpeningTags, Columns };

const char* const columnNames[] = {"PuzzleId",   "FEN",     "Moves",  "Rating",  "RatingDeviation",
                                   "Popularity", "NbPlays", "Themes", "GameUrl", "OpeningTags"};

// Errors raised here carry illegalMove = false, which the importer counts as unreadable; the
// legality check in Read throws its own LineError with true.
[[noreturn]] void Unreadable(const std::string& what) { throw PuzzleCsv::LineError(what, false); }

// The columns of a line; a column in double quotes may hold commas, and "" is one quote.
std::vector<std::string> Split(std::string_view line) {
    // Starting with one empty field means an empty line has one column, and "a,b," has three, the
    // last one empty.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); i++) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
            else quoted = false;
        } else if (c == '"' && fields.back().empty()) {
            // A quote opens a quoted column only while the field is still empty; in ab"c it is
            // kept as an ordinary character.
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted) Unreadable("a quoted column is not closed");
    return fields;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // Extraction skips runs of whitespace, so no word is empty and a blank text gives an empty
    // list.
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool AllOf(const std::string& text, const char* extra) {
    for (const char c : text) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && std::string_view(extra).find(c) == std::string_view::npos) return false;
    }
    // An empty text is refused, which is what turns away a line without a PuzzleId.
    return !text.empty();
}

int Number(const std::vector<std::string>& fields, Column column, int lowest, int highest) {
    int value = 0;
    // The range is compared only once the text has parsed; both failures give the same message.
    if (!TextUtility::ParseDecimal(fields[column], value) || value < lowest || value > highest) {
        Unreadable(std::string(columnNames[column]) + " '" + fields[column] + "' is not a whole number from " +
                   std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return value;
}

std::vector<std::string> Tags(const std::vector<std::string>& fields, Column column, const char* extra) {
    std::vector<std::string> tags = Words(fields[column]);
    // An empty column gives no tags and passes, so a line without opening tags is accepted.
    if (tags.size() > 40) Unreadable(std::string(columnNames[column]) + " has more than 40 tags");
    for (const std::string& tag : tags) {
        if (tag.size() > 80 || !AllOf(tag, extra)) {
            Unreadable(std::string(columnNames[column]) + " tag '" + tag + "' is not a word");
        }
    }
    return tags;
}

bool LooksLikeAMove(const std::string& move) {
    const auto square = [&](std::size_t at) {
        return move[at] >= 'a' && move[at] <= 'h' && move[at + 1] >= '1' && move[at + 1] <= '8';
    };
    // The length is checked first because square() reads up to index 3 without a check. This tests
    // only the form: e2e4 and e7e8q pass, and so does e2e5 even where it is illegal.
    if (move.size() != 4 && move.size() != 5) return false;
    return square(0) && square(2) &&
           (move.size() == 4 || std::string_view("qrbn").find(move[4]) != std::string_view::npos);
}

std::string Quoted(const std::string& field) {
    // The reverse of Split: a plain field goes out as it is, while a"b is written as "a""b".
    if (field.find_first_of(",\"") == std::string::npos) return field;
    std::string text = "\"";
    for (const char c : field) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

// The comma is part of the test, so an id that merely begins with PuzzleId is not taken for a
// header.
bool PuzzleCsv::IsHeader(std::string_view line) { return line.rfind("PuzzleId,", 0) == 0; }

Puzzle PuzzleCsv::Read(std::string_view line) {
    // Checked before splitting, so an overlong line is never copied into fields.
    if (line.size() > longestLine) Unreadable("the line is longer than " + std::to_string(longestLine) + " characters");
    std::vector<std::string> fields = Split(line);
    // Nine fields are read as a line without opening tags and get an empty tenth; other counts are
    // refused below.
    if (fields.size() == Columns - 1) fields.emplace_back();
    if (fields.size() != Columns) Unreadable("a puzzle has 10 columns, this line " + std::to_string(fields.size()));

    Puzzle puzzle;
    puzzle.id = fields[Id];
    if (puzzle.id.size() > 32 || !AllOf(puzzle.id, "_-")) Unreadable("PuzzleId '" + puzzle.id + "' is not a word");
    puzzle.fen = fields[Fen];
    Board board;
    try {
        board.LoadPosition(puzzle.fen);
    } catch (const std::invalid_argument& error) {
        // Rethrown as a LineError so that a bad FEN is counted by the importer instead of ending
        // the import.
        Unreadable(std::string("FEN: ") + error.what());
    }
    if (!board.HasKing(Board::WhiteIndex) || !board.HasKing(Board::BlackIndex)) Unreadable("FEN: a side has no king");

    puzzle.moves = Words(fields[Moves]);
    // Moves come in pairs of opponent and solver: 3 moves would end on the opponent's, so an odd
    // count is refused.
    if (puzzle.moves.size() < 2 || puzzle.moves.size() > mostMoves || puzzle.moves.size() % 2 != 0) {
        Unreadable("Moves: the opponent's move and the solver's, an even number from 2 to " +
                   std::to_string(mostMoves) + ", not " + std::to_string(puzzle.moves.size()));
    }
    for (std::size_t i = 0; i < puzzle.moves.size(); i++) {
        const std::string& text = puzzle.moves[i];
        if (!LooksLikeAMove(text)) Unreadable("Moves: '" + text + "' is not a move in long algebraic notation");
        // Each move is resolved on the board left by the ones before it, so MakeMove has to follow
        // before the next pass.
        const Move move = LongAlgebraicNotation::ToMove(board, text);
        if (move.IsInvalid()) {
            throw LineError("Moves: move " + std::to_string(i + 1) + " '" + text + "' is not legal where it stands",
                            true);
        }
        board.MakeMove(move);
    }

    puzzle.rating = Number(fields, Rating, 0, 4000);
    puzzle.ratingDeviation = Number(fields, Deviation, 0, 1000);
    puzzle.popularity = Number(fields, Popularity, -100, 100);
    puzzle.plays = Number(fields, Plays, 0, 2000000000);
    puzzle.themes = Tags(fields, Themes, "");
    puzzle.gameUrl = fields[GameUrl];
    if (puzzle.gameUrl.size() > 200) Unreadable("GameUrl is longer than 200 characters");
    // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
    // fall below 0x20.
    for (const unsigned char c : puzzle.gameUrl) {
        if (c < 0x20 || c == 0x7f) Unreadable("GameUrl holds a control character");
    }
    puzzle.openingTags = Tags(fields, OpeningTags, "_-'");
    return puzzle;
}

std::string PuzzleCsv::Line(const Puzzle& puzzle) {
    std::ostringstream line;
    // Only the id and the URL are quoted when needed; the FEN, moves and tags must hold no comma
    // or quote for the line to split back into the same columns.
    line << Quoted(puzzle.id) << ',' << puzzle.fen << ',' << Joined(puzzle.moves) << ',' << puzzle.rating << ','
         << puzzle.ratingDeviation << ',' << puzzle.popularity << ',' << puzzle.plays << ',' << Joined(puzzle.themes)
         << ',' << Quoted(puzzle.gameUrl) << ',' << Joined(puzzle.openingTags);
    return line.str();
}
