// Game records: tag look-up and the text of a game written back out.
#include "notation/PGNGame.h"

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

std::string PGNGame::TagValue(const std::string& name) const {
    for (const Tag& tag : tags) {
        if (tag.first == name) {
            return tag.second;
        }
    }
    return "";
}

std::string PGNGame::Result() const {
    const std::string tagged = TagValue("Result");
    if (IsResult(tagged)) {
        return tagged;
    }
    if (!moveTokens.empty() && IsResult(moveTokens.back())) {
        return moveTokens.back();
    }
    return "*";
}

bool PGNGame::HasMoves() const {
    for (const std::string& token : moveTokens) {
        if (!IsResult(token)) {
            return true;
        }
    }
    return false;
}

std::string PGNGame::BareMoveText() const {
    std::string text;
    for (const std::string& token : moveTokens) {
        text += (text.empty() ? "" : " ") + token;
    }
    return text;
}

std::string PGNGame::Write(const std::vector<Tag>& tags, const std::vector<Move>& moves, const std::string& result) {
    static const std::array<Tag, 7> roster = {{{"Event", "?"}, {"Site", "?"}, {"Date", "????.??.??"},
                                               {"Round", "?"}, {"White", "?"}, {"Black", "?"}, {"Result", "*"}}};
    PGNGame given;
    given.tags = tags;
    std::string text;
    for (const auto& [name, fallback] : roster) {
        const std::string value = name == "Result" ? result : given.TagValue(name);
        text += "[" + name + " \"" + Escaped(value.empty() ? fallback : value) + "\"]\n";
    }
    return text + "\n" + Wrapped(PGNCreator::CreatePGN(moves) + result) + "\n";
}
