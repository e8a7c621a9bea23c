// Game records out: escaped tag values and movetext wrapped to the customary line width.
#include "notation/PGNGameWriter.h"

#include "core/FenUtility.h"
#include "notation/PGNCreator.h"

#include <array>
#include <sstream>

namespace {

constexpr std::size_t lineWidth = 80;

std::string Escaped(const std::string& value) {
    std::string escaped;
    for (char c : value) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string Wrapped(const std::string& moveText) {
    std::istringstream tokens(moveText);
    std::string wrapped;
    std::string line;
    std::string token;
    while (tokens >> token) {
        if (!line.empty() && line.size() + 1 + token.size() > lineWidth) {
            wrapped += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + token;
    }
    return wrapped + line + "\n";
}

}  // namespace

std::string PGNGameWriter::Write(const std::vector<PGNGame::Tag>& tags, const std::vector<Move>& moves,
                                 const std::string& result) {
    Board board;
    board.LoadStartPosition();
    return Write(tags, board, moves, result);
}

std::string PGNGameWriter::Write(const std::vector<PGNGame::Tag>& tags, const Board& startPosition,
                                 const std::vector<Move>& moves, const std::string& result) {
    static const std::array<PGNGame::Tag, 7> roster = {{{"Event", "?"},
                                                        {"Site", "?"},
                                                        {"Date", "????.??.??"},
                                                        {"Round", "?"},
                                                        {"White", "?"},
                                                        {"Black", "?"},
                                                        {"Result", "*"}}};
    PGNGame given;
    given.tags = tags;
    std::string text;
    for (const auto& [name, fallback] : roster) {
        const std::string value = name == "Result" ? result : given.TagValue(name);
        text += "[" + name + " \"" + Escaped(value.empty() ? fallback : value) + "\"]\n";
    }
    const std::string fen = FenUtility::CurrentFen(startPosition);
    if (fen != FenUtility::startFen) {
        text += "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n";
    }
    return text + "\n" + Wrapped(PGNCreator::CreatePGN(startPosition, moves) + result) + "\n";
}
