// Reading and writing the outside engine's verdicts on the book's moves.
#include "engine/BookMoveChecks.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// The carriage return is included because std::getline splits only at the line feed and leaves it
// on lines with Windows endings.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view whitespace = " \t\r";
    const auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    text = Trim(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing has to end exactly at the end of the text, so "12x" fails, as does a number too
    // large for T.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// No verdict and a loss of 0 are different answers: 0 means the move was checked and found as good
// as the best.
std::optional<int> BookMoveChecks::Loss(std::uint64_t positionKey, Move move) const {
    const auto position = checks.find(positionKey);
    if (position == checks.end()) return std::nullopt;
    for (const Check& check : position->second) {
        if (check.move == move) return check.loss;
    }
    return std::nullopt;
}

// A repeated move takes the new loss in its old place, so each move is listed once per position
// and Loss can stop at the first match.
void BookMoveChecks::Add(std::uint64_t positionKey, Move move, int loss) {
    std::vector<Check>& moves = checks[positionKey];
    for (Check& check : moves) {
        if (check.move == move) {
            check.loss = loss;
            return;
        }
    }
    moves.push_back({move, loss});
}

// A position with key 42 and two moves comes out as "42: 796 0, 1804 35". The header must be a
// single line, since Load would try to read a second one as a position.
std::string BookMoveChecks::Text(const std::string& header) const {
    std::ostringstream text;
    text << "# " << header << "\n";
    for (const auto& [key, moves] : checks) {
        text << key << ":";
        for (std::size_t i = 0; i < moves.size(); i++) {
            text << (i == 0 ? " " : ", ") << moves[i].move.Value() << " " << moves[i].loss;
        }
        text << "\n";
    }
    return text.str();
}

BookMoveChecks BookMoveChecks::Load(const TextAsset& asset) {
    BookMoveChecks result;
    std::istringstream lines(asset.text);
    std::string lineText;
    for (int lineNumber = 1; std::getline(lines, lineText); lineNumber++) {
        const std::string_view line = Trim(lineText);
        if (line.empty() || line.front() == '#') continue;
        // Throws rather than returns, so the code after each check can rely on the check having
        // passed.
        const auto fail = [&](const std::string& what) {
            throw std::invalid_argument(asset.path + ": line " + std::to_string(lineNumber) + ": " + what);
        };
        const std::size_t colon = line.find(':');
        std::uint64_t key = 0;
        // The order matters: the key is cut out only when a colon was found.
        if (colon == std::string_view::npos || !ParseNumber(line.substr(0, colon), key))
            fail("expected a position key and ':'");
        std::string_view rest = line.substr(colon + 1);
        // A key with nothing after its colon is accepted and adds no entry. A comma at the very
        // end is accepted too, but an empty piece between two commas fails below for want of a
        // space.
        while (!Trim(rest).empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = Trim(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            // The piece is trimmed, so its first space separates the two numbers; further spaces
            // before the loss are trimmed by ParseNumber.
            const std::size_t space = piece.find(' ');
            std::uint16_t move = 0;
            int loss = 0;
            // A move value above 65535 does not fit the 16-bit type and is refused by the parse,
            // while a negative loss parses and needs its own test.
            if (space == std::string_view::npos || !ParseNumber(piece.substr(0, space), move) ||
                !ParseNumber(piece.substr(space + 1), loss) || loss < 0) {
                fail("expected '<move value> <centipawns lost>', not '" + std::string(piece) + "'");
            }
            // Lines repeating a key are merged, and for a move given twice the later loss wins.
            result.Add(key, Move(move), loss);
        }
    }
    return result;
}
