// Reading opening-book text, with the leniencies of spacing and line ends other programs add.
#include "engine/BookReader.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whitespace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

// The whole of `text` (trimmed) as a decimal number of type T; false if it is anything else.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    text = Trim(text);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the first catches overflow and text that is no number, the second
    // anything left over after the digits.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Book BookReader::LoadBookFromFile(const TextAsset& bookFile) {
    Book book;
    const std::string_view text = bookFile.text;
    std::size_t lineStart = 0;
    // The start moves past each line feed, so a final line feed adds no empty last line, and a
    // last line without one is still read.
    for (int lineNumber = 1; lineStart < text.size(); lineNumber++) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // Done before the test for an empty line, so that a blank line with a Windows ending
        // counts as empty too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first empty line ends the book and whatever follows is not read. A line of spaces is
        // not empty and fails for its missing colon.
        if (line.empty()) break;

        // Each failure leaves by exception, so the half-filled book is dropped and never returned.
        const auto fail = [&](const std::string& what) {
            throw std::invalid_argument(bookFile.path + ": line " + std::to_string(lineNumber) + ": " + what);
        };

        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) fail("no ':' after the position key");
        std::uint64_t key = 0;
        if (!ParseNumber(line.substr(0, colon), key))
            fail("position key '" + std::string(line.substr(0, colon)) + "' is not an unsigned 64-bit number");

        std::string_view rest = line.substr(colon + 1);
        // A second colon would otherwise surface as a puzzling bad count, for instance when two
        // lines have run together.
        if (rest.find(':') != std::string_view::npos) fail("a second ':' (a line is one key, ':', then its moves)");
        rest = Trim(rest);
        // The weighted choice divides by the counts: a line of moves never played gives it
        // nothing to choose by.
        bool anyPlayed = false;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = Trim(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            // Stray commas, doubled or at the end, are skipped here, whereas BookMoveChecks
            // refuses a doubled one.
            if (piece.empty()) continue;

            // As the piece is trimmed, a space found here has text on both sides.
            const std::size_t space = piece.find(' ');
            if (space == std::string_view::npos) fail("move entry '" + std::string(piece) + "' has no count");
            std::uint16_t moveValue = 0;
            if (!ParseNumber(piece.substr(0, space), moveValue))
                fail("move value in '" + std::string(piece) + "' is not a 16-bit number");
            // The count in parentheses, as the builder writes it, or bare.
            std::string_view count = Trim(piece.substr(space + 1));
            // "796 (30)" gives "(30)" and then "30". The parentheses come off only as a pair, so
            // "(30" stays as it is and fails the parse, as does "()", which leaves nothing.
            if (count.size() >= 2 && count.front() == '(' && count.back() == ')')
                count = count.substr(1, count.size() - 2);
            int numTimesPlayed = 0;
            // The count is a signed int, so "-5" parses and has to be refused separately.
            if (!ParseNumber(count, numTimesPlayed) || numTimesPlayed < 0) {
                fail("count in '" + std::string(piece) + "' is not a whole number from 0 to 2147483647");
            }
            // A move listed again under the same key goes to the existing entry, whose count can
            // then pass the largest int. That error is rethrown through fail to carry the path and
            // line like the others.
            try {
                book.Add(key, Move(moveValue), numTimesPlayed);
            } catch (const std::overflow_error& error) {
                fail(error.what());
            }
            // Moves with a count of 0 are kept in the book; the line only needs one move above 0.
            anyPlayed = anyPlayed || numTimesPlayed > 0;
        }
        // This also refuses a line with no moves at all, so every position in the returned book
        // has something to choose.
        if (!anyPlayed) fail("no move with a count above 0");
    }
    return book;
}
