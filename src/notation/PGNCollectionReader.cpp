// A line-by-line scanner for PGN collections. Comments and variations may span lines, so
// their state is kept between lines; a tag pair outside a comment starts a new tag section.
#include "notation/PGNCollectionReader.h"

#include <optional>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsTagNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const int continuation = lead < 0x80           ? 0
                                 : (lead >> 5) == 0x6  ? 1
                                 : (lead >> 4) == 0xE  ? 2
                                 : (lead >> 3) == 0x1E ? 3
                                                       : -1;
        if (continuation < 0 || i + continuation >= s.size()) {
            return false;
        }
        for (int k = 1; k <= continuation; k++) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += continuation + 1;
    }
    return true;
}

// Collections from older programs write names in Latin-1, where every byte is a character.
std::string AsUtf8(std::string_view s) {
    if (IsUtf8(s)) {
        return std::string(s);
    }
    std::string utf8;
    for (char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// One tag pair, [Name "value"], from the start of `s`; advances `s` past it.
std::optional<PGNGame::Tag> TakeTagPair(std::string_view& s) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && IsBlank(s[i])) i++;
    };
    if (i >= s.size() || s[i] != '[') return std::nullopt;
    i++;
    skipBlanks();
    const std::size_t nameStart = i;
    while (i < s.size() && IsTagNameCharacter(s[i])) i++;
    if (i == nameStart) return std::nullopt;
    const std::string name(s.substr(nameStart, i - nameStart));
    skipBlanks();
    if (i >= s.size() || s[i] != '"') return std::nullopt;
    i++;
    std::string value;
    while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size()) i++;
        value += s[i++];
    }
    if (i >= s.size()) return std::nullopt;
    i++;
    skipBlanks();
    if (i >= s.size() || s[i] != ']') return std::nullopt;
    s.remove_prefix(i + 1);
    return PGNGame::Tag{name, AsUtf8(value)};
}

}  // namespace

PGNCollectionReader::PGNCollectionReader(std::string_view text) : text(text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        position = 3;
    }
}

bool PGNCollectionReader::Next(PGNGame& game) {
    while (ready.empty() && position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ReadLine(text.substr(position, end - position));
        position = end < text.size() ? end + 1 : end;
        if (position >= text.size()) {
            EndToken();
            if (inComment || variationDepth > 0) {
                current.problem = std::string(inComment ? "comment" : "variation") + " opened on line " +
                                  std::to_string(inComment ? commentLine : variationLine) +
                                  " is not closed by the end of the text";
            }
            FinishGame();
        }
    }
    if (ready.empty()) {
        return false;
    }
    game = std::move(ready.front());
    ready.pop_front();
    return true;
}

void PGNCollectionReader::ReadLine(std::string_view line) {
    lineNumber++;
    std::string_view trimmed = Trimmed(line);
    if (trimmed.empty()) {
        return;
    }
    // Inside a comment every line is the comment's text, even one that looks like a tag pair.
    if (!inComment) {
        if (trimmed.front() == '[') {
            const bool read = ReadTagPairs(trimmed);
            if (!trimmed.empty() && trimmed.front() == '[') {
                UnreadTagLine(trimmed);
                return;
            }
            if (trimmed.empty()) {
                return;
            }
            if (read) line = trimmed;  // movetext on the same line as the tags
        } else if (variationDepth == 0 && trimmed.front() == '%') {
            return;  // an escape line, for programs that add their own data
        }
    }
    movetextSeen = true;
    ReadMovetext(line);
    EndToken();  // a line break ends a token, and a ";" comment
}

bool PGNCollectionReader::ReadTagPairs(std::string_view& line) {
    std::vector<PGNGame::Tag> pairs;
    while (auto pair = TakeTagPair(line)) {
        pairs.push_back(std::move(*pair));
        line = Trimmed(line);
    }
    if (pairs.empty()) {
        return false;
    }
    StartTagSection();
    for (auto& pair : pairs) {
        current.tags.push_back(std::move(pair));
    }
    return true;
}

void PGNCollectionReader::StartTagSection() {
    // A tag pair cannot stand inside a game's movetext: it opens the next game. A variation
    // left open there ends, and the game says that its moves after it are lost.
    EndToken();
    if (variationDepth > 0) {
        current.problem = "variation opened on line " + std::to_string(variationLine) +
                          " is not closed before the next game's tags on line " + std::to_string(lineNumber);
        variationDepth = 0;
    }
    if (movetextSeen) {
        FinishGame();
    }
}

void PGNCollectionReader::UnreadTagLine(std::string_view line) {
    StartTagSection();
    if (current.unreadTags.empty()) {
        current.unreadTags =
            "the tags on line " + std::to_string(lineNumber) + " do not read as [Name \"value\"]: " + AsUtf8(line);
    }
}

void PGNCollectionReader::ReadMovetext(std::string_view line) {
    for (const char c : line) {
        if (inComment) {
            inComment = c != '}';
            continue;
        }
        switch (c) {
            case '{':
                EndToken();
                inComment = true;
                commentLine = lineNumber;
                continue;
            case ';': EndToken(); return;
            case '(':
                EndToken();
                if (variationDepth++ == 0) variationLine = lineNumber;
                continue;
            case ')':
                EndToken();
                if (variationDepth > 0) variationDepth--;
                continue;
            default: break;
        }
        if (variationDepth > 0) {
            continue;
        }
        if (IsBlank(c)) {
            EndToken();
        } else {
            token += c;
        }
    }
}

void PGNCollectionReader::EndToken() {
    if (token.empty()) {
        return;
    }
    std::string move;
    move.swap(token);
    const auto glyph = move.find('$');  // a numeric annotation glyph, $1 ... $255
    if (glyph != std::string::npos) {
        move.resize(glyph);
    }
    while (!move.empty() && (move.back() == '!' || move.back() == '?')) {
        move.pop_back();
    }
    const auto lastDot = move.rfind('.');
    if (lastDot != std::string::npos) {
        move.erase(0, lastDot + 1);  // "12." or "12...", possibly glued to the move
    }
    if (move.empty()) {
        return;
    }
    const bool result = PGNGame::IsResult(move);
    current.moveTokens.push_back(std::move(move));
    if (result) {
        FinishGame();  // the result ends the movetext, even when no tag pair follows
    }
}

void PGNCollectionReader::FinishGame() {
    if (!current.tags.empty() || !current.moveTokens.empty() || !current.problem.empty() ||
        !current.unreadTags.empty()) {
        ready.push_back(std::move(current));
    }
    current = PGNGame();
    movetextSeen = false;
}
