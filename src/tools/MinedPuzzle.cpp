// The mining output's line: key, FEN, moves, scores, source, ply, game start, tab-separated.
#include "tools/MinedPuzzle.h"

#include "core/TextUtility.h"

#include <sstream>
#include <stdexcept>

namespace Chess::Testing {

namespace {

// Writes a mined puzzle as one line of seven tab-separated fields and reads such a line back.
// Lists are joined with blanks inside their field, so Line and Read must keep the same field order
// and separators. Read checks the key, the scores, the ply and the number of moves, while the FEN,
// the source and the words of the move lists are taken as they stand.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// Runs of blanks count as one separator, and an empty field gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::string MinedPuzzle::Line() const {
    std::ostringstream line;
    // std::hex stays in force on the stream, so std::dec must follow the key or the scores and ply
    // would come out in hexadecimal.
    line << std::hex << key << std::dec << '\t' << fen << '\t' << Joined(moves) << '\t';
    for (std::size_t i = 0; i < bestScores.size(); i++) {
        // Both score lists are walked by one index, so secondScores needs an entry for each best
        // score.
        line << (i > 0 ? " " : "") << bestScores[i] << '/' << secondScores[i];
    }
    line << '\t' << source << '\t' << ply << '\t' << Joined(gameStart);
    return line.str();
}

MinedPuzzle MinedPuzzle::Read(const std::string& line) {
    const std::vector<std::string> fields = TextUtility::Split(line, '\t');
    if (fields.size() != 7)
        throw std::invalid_argument("a mined puzzle has 7 fields, not " + std::to_string(fields.size()));
    MinedPuzzle puzzle;
    std::size_t used = 0;
    try {
        // stoull stops quietly at the first character that is no hexadecimal digit; `used` tells
        // how far it came, so "12xz" gives 2 of 4 and is refused below.
        puzzle.key = std::stoull(fields[0], &used, 16);
    } catch (const std::exception&) {
        // Text without digits and a value beyond 64 bits both throw; 0 sends them to the same
        // error message.
        used = 0;
    }
    if (used == 0 || used != fields[0].size())
        throw std::invalid_argument("key '" + fields[0] + "' is not hexadecimal");
    puzzle.fen = fields[1];
    puzzle.moves = Words(fields[2]);
    for (const std::string& pair : Words(fields[3])) {
        int best = 0, second = 0;
        const std::size_t slash = pair.find('/');
        // The npos test comes first: npos + 1 wraps to 0, and the whole text would then be read as
        // the second score.
        if (slash == std::string::npos || !TextUtility::ParseDecimal(std::string_view(pair).substr(0, slash), best) ||
            !TextUtility::ParseDecimal(std::string_view(pair).substr(slash + 1), second)) {
            throw std::invalid_argument("scores '" + pair + "' are not BEST/SECOND");
        }
        puzzle.bestScores.push_back(best);
        puzzle.secondScores.push_back(second);
    }
    // Each solver move follows an opponent's move and has one score pair, so 4 moves need 2 pairs.
    if (puzzle.moves.size() != 2 * puzzle.bestScores.size()) {
        throw std::invalid_argument("moves '" + fields[2] + "' do not match the scores");
    }
    puzzle.source = fields[4];
    if (!TextUtility::ParseDecimal(fields[5], puzzle.ply)) throw std::invalid_argument("ply '" + fields[5] + "'");
    puzzle.gameStart = Words(fields[6]);
    return puzzle;
}

}  // namespace Chess::Testing
