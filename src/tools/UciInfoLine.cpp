// Reading an outside engine's info lines.
#include "tools/UciInfoLine.h"

#include <sstream>

namespace Chess::Testing {

// Reads an engine's info line word by word into a record, skipping words it does not know.
std::optional<UciInfoLine> UciInfoLine::Parse(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "info") return std::nullopt;
    UciInfoLine info;
    bool bound = false;
    while (words >> word) {
        if (word == "depth") words >> info.depth;
        else if (word == "multipv") words >> info.multiPv;
        else if (word == "lowerbound" || word == "upperbound") bound = true;
        else if (word == "score") {
            // "mate 3" becomes 29997 and "mate -3" becomes -29997; "mate 0" takes the negative
            // branch and gives -30000.
            std::string kind;
            int value = 0;
            words >> kind >> value;
            if (kind == "cp") info.score = value;
            else if (kind == "mate") info.score = value > 0 ? mateScore - value : -mateScore - value;
        } else if (word == "pv") {
            // The moves run to the end of the line, so nothing is left to parse after them.
            for (std::string move; words >> move;) info.line.push_back(move);
            if (!info.line.empty()) info.firstMove = info.line[0];
            if (info.line.size() > 1) info.secondMove = info.line[1];
            break;
        }
    }
    // Applied after the loop because the bound word may follow the score it qualifies.
    if (bound) info.score.reset();
    if (!info.score || info.firstMove.empty()) return std::nullopt;
    return info;
}

}  // namespace Chess::Testing
