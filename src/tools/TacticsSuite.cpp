// Reading and writing the EPD lines of a tactics suite.
#include "tools/TacticsSuite.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/TextUtility.h"
#include "notation/SanMove.h"
#include "tools/MatchReferee.h"

#include <sstream>
#include <stdexcept>

namespace Chess::Testing {

namespace {

// The value of `operation` ("bm", "id", "c0") in the operations of an EPD line, without its quotes.
std::string Operation(const std::string& operations, const std::string& operation) {
    // Splits at every semicolon, so a value must not contain one. From ` bm Qxf7+; id
    // "quillmate.012";` the operation "id" gives quillmate.012.
    std::istringstream parts(operations);
    for (std::string part; std::getline(parts, part, ';');) {
        const std::size_t start = part.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        part = part.substr(start);
        // The space after the name keeps "c0" from matching a longer operation that begins the
        // same way.
        if (part.rfind(operation + " ", 0) != 0) continue;
        std::string value = part.substr(operation.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    // A missing operation and an empty one look alike to the caller. Read insists on "bm" but
    // accepts a position without "id" or "c0".
    return "";
}

}  // namespace

// Generates the legal moves and returns the first that the parsed notation describes, so the
// result is always playable in this position. The work is repeated on each call.
Move TacticsPosition::BestMove() const {
    Board board;
    board.LoadPosition(fen);
    const auto san = SanMove::Parse(bestMove);
    if (san) {
        MoveGenerator generator;
        for (const Move move : generator.GenerateMoves(board)) {
            if (san->Describes(board, move)) return move;
        }
    }
    throw std::runtime_error(id + ": \"" + bestMove + "\" is no legal move of " + fen);
}

std::vector<TacticsPosition> TacticsSuite::Read(const std::string& path) {
    const std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    std::vector<TacticsPosition> positions;
    std::istringstream lines(*text);
    std::string line;
    // Blank lines and comments are counted too, so the number in an error matches the line in the
    // file.
    for (int number = 1; std::getline(lines, line); number++) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        const std::string where = path + ": line " + std::to_string(number);
        std::istringstream fields(line);
        std::string placement, side, castling, enPassant;
        if (!(fields >> placement >> side >> castling >> enPassant)) throw std::runtime_error(where + ": no position");
        std::string operations;
        std::getline(fields, operations);
        TacticsPosition position;
        // EPD has no move counters, while a full FEN ends with the halfmove clock and the move
        // number; 0 and 1 fill them in.
        position.fen = placement + " " + side + " " + castling + " " + enPassant + " 0 1";
        position.bestMove = Operation(operations, "bm");
        position.id = Operation(operations, "id");
        position.comment = Operation(operations, "c0");
        if (position.bestMove.empty()) throw std::runtime_error(where + ": no \"bm\" operation");
        try {
            Board board;
            board.LoadPosition(position.fen);
            // An empty string means that the position can be played; otherwise the text gives the
            // reason and goes into the error.
            if (const std::string unplayable = MatchReferee::Unplayable(board); !unplayable.empty()) {
                throw std::runtime_error("no engine can be asked about this position: " + unplayable);
            }
            // Called only for its exception: a wrong move shows up while reading, not in the
            // middle of a run over the suite.
            position.BestMove();
        } catch (const std::exception& error) {
            // Puts the file and line in front of the message, whichever of the checks above
            // failed.
            throw std::runtime_error(where + ": " + error.what());
        }
        positions.push_back(position);
    }
    return positions;
}

// The inverse of Read for one position: it keeps the first four FEN fields and drops the counters,
// which Read adds again as "0 1". The id and comment are written in quotes, which Operation
// strips; the move is written without them.
std::string TacticsSuite::Line(const TacticsPosition& position) {
    std::istringstream fields(position.fen);
    std::string placement, side, castling, enPassant;
    fields >> placement >> side >> castling >> enPassant;
    return placement + " " + side + " " + castling + " " + enPassant + " bm " + position.bestMove + "; id \"" +
           position.id + "\"; c0 \"" + position.comment + "\";";
}

}  // namespace Chess::Testing
