// Bounded lines, each given to the line reader.
#include "puzzles/PuzzleImport.h"

#include "puzzles/PuzzleCsv.h"

#include <sstream>

namespace {

// The next line without its ending; a line longer than `longest` is cut there (the rest
// skipped) and marked. False at the end of the input.
bool NextLine(std::istream& in, std::string& line, bool& tooLong, std::size_t longest) {
    // The caller reuses both variables, so they are reset before anything is read.
    line.clear();
    tooLong = false;
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc();; c = buffer.sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            // Reading from the buffer directly leaves the stream's state alone, so the end of
            // input is marked by hand.
            in.setstate(std::ios::eofbit);
            // A last line without a line break still counts; the call after it finds nothing and
            // returns false.
            return !line.empty() || tooLong;
        }
        if (c == '\n') break;
        // Characters past the limit are read and dropped, so the next call starts at the next
        // line.
        if (line.size() < longest) line += static_cast<char>(c);
        else tooLong = true;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::string Grouped(std::size_t number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); i++) {
        // A comma goes in wherever the digits left are a multiple of three: 1234 has three left at
        // i = 1 and becomes 1,234. The i > 0 test keeps 123 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string PuzzleImportCounts::Summary() const {
    std::ostringstream text;
    text << Grouped(read) << (read == 1 ? " puzzle" : " puzzles") << " read";
    if (known > 0) text << " (" << Grouped(known) << " already there)";
    if (unreadable > 0 || illegal > 0) {
        text << "; " << Grouped(unreadable)
             << (unreadable == 1 ? " line that does not read" : " lines that do not read") << " and "
             << Grouped(illegal) << " with illegal moves"
             << " left out";
    }
    return text.str();
}

PuzzleImportCounts PuzzleImport::Read(std::istream& in, const std::function<bool(Puzzle&&)>& take,
                                      const std::function<void(std::size_t)>& progress) {
    PuzzleImportCounts counts;
    std::string line;
    bool tooLong = false;
    for (std::size_t number = 1; NextLine(in, line, tooLong, PuzzleCsv::longestLine); number++) {
        // A UTF-8 byte order mark would otherwise hide the header from IsHeader or become part of
        // the first id.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
        if (progress && number % 100000 == 0) progress(number);
        // Skipped lines still advance `number`, so the problems name the line's true place in the
        // input.
        if ((line.empty() && !tooLong) || PuzzleCsv::IsHeader(line)) continue;
        counts.lines++;
        try {
            // Thrown here so that a cut line goes through the same counting as other bad lines and
            // is never parsed.
            if (tooLong) throw PuzzleCsv::LineError("the line is longer than any puzzle", false);
            // Each counted line ends up in just one of read, known, illegal or unreadable.
            // Exceptions other than LineError pass through to the caller and end the import.
            if (take(PuzzleCsv::Read(line))) counts.read++;
            else counts.known++;
        } catch (const PuzzleCsv::LineError& error) {
            (error.illegalMove ? counts.illegal : counts.unreadable)++;
            if (counts.firstProblems.size() < problemsKept) {
                counts.firstProblems.push_back("line " + std::to_string(number) + ": " + error.what());
            }
        }
    }
    return counts;
}
