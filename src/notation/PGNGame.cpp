// Game records: tags, result, the bare movetext line and the start position.
#include "notation/PGNGame.h"

#include <stdexcept>

// Answers questions about one parsed game from its tags and move tokens. TagValue is the base for
// the others: it returns the first tag of that name, and an absent tag looks the same as an empty
// one. StartPosition turns the tags into a board or throws std::invalid_argument.
std::string PGNGame::TagValue(const std::string& name) const {
    for (const Tag& tag : tags) {
        if (tag.first == name) {
            return tag.second;
        }
    }
    return "";
}

// A tag counts only if it is one of the four result tokens; a tag of "*" still wins over a token.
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

bool PGNGame::HasOwnStartPosition() const { return !TagValue("FEN").empty() || TagValue("SetUp") == "1"; }

Board PGNGame::StartPosition() const {
    // Checked before any tag is looked up, since a FEN could be on the unread line.
    if (!unreadTags.empty()) throw std::invalid_argument(unreadTags);
    Board board;
    const std::string fen = TagValue("FEN");
    if (fen.empty()) {
        if (TagValue("SetUp") == "1") throw std::invalid_argument("tag SetUp \"1\" without a FEN tag");
        board.LoadStartPosition();
        return board;
    }
    try {
        board.LoadPosition(fen);
    } catch (const std::invalid_argument& error) {
        // Rethrown as the same type, so callers need one handler, with the tag named in front.
        throw std::invalid_argument(std::string("tag FEN: ") + error.what());
    }
    return board;
}
