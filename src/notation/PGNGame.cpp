// Game records: tags, result and the bare movetext line.
#include "notation/PGNGame.h"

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
