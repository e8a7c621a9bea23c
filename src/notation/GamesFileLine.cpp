// The games file's optional start position in front of the movetext.
#include "notation/GamesFileLine.h"

#include <stdexcept>

namespace {
// Joins a start position and movetext into one line and splits them again, with the same two
// markers used in both directions.
constexpr std::string_view fenOpen = "[FEN \"";
constexpr std::string_view fenClose = "\"]";
}  // namespace

std::string GamesFileLine::Text() const {
    if (startFen.empty()) return moveText;
    return std::string(fenOpen) + startFen + std::string(fenClose) + " " + moveText;
}

GamesFileLine GamesFileLine::Read(std::string_view line) {
    GamesFileLine read;
    if (line.substr(0, fenOpen.size()) != fenOpen) {
        read.moveText = std::string(line);
        return read;
    }
    // The search begins after the opening marker, and the first closing marker found there ends
    // the position.
    const std::size_t close = line.find(fenClose, fenOpen.size());
    if (close == std::string_view::npos) throw std::invalid_argument("[FEN \" is not closed by \"]");
    read.startFen = std::string(line.substr(fenOpen.size(), close - fenOpen.size()));
    // The space that Text puts after the closing marker stays at the front of moveText.
    read.moveText = std::string(line.substr(close + fenClose.size()));
    return read;
}
