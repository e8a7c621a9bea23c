// Game records out: escaped tag values and movetext wrapped to the customary line width.
#include "notation/PGNGameWriter.h"

#include "core/FenUtility.h"
#include "notation/PGNCreator.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

// Builds the text of a game as tag pairs, a blank line and wrapped movetext. Write takes its
// movetext whole from PGNCreator and cuts it into words, whereas WriteKept replays the moves on
// its own copy of the board and makes the tokens itself, so that comments can stand between them.
// Both finish in Wrapped, which breaks lines only between tokens.
constexpr std::size_t lineWidth = 80;

std::string Escaped(const std::string& value) {
    std::string escaped;
    for (char c : value) {
        // A bare quote would end the tag value early and a bare backslash would start an escape,
        // so each gets a backslash in front.
        if (c == '"' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// Tokens joined by spaces, a line broken before a token that would pass the width.
std::string Wrapped(const std::vector<std::string>& tokens) {
    std::string wrapped;
    std::string line;
    for (const std::string& token : tokens) {
        // The 1 is the joining space: a line of 76 characters still takes a token of 3 (76 + 1 + 3
        // = 80) but not one of 4. An empty line is never broken, so a token longer than the width
        // goes out whole on a line of its own.
        if (!line.empty() && line.size() + 1 + token.size() > lineWidth) {
            wrapped += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + token;
    }
    return wrapped + line + "\n";
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::string TagPairs(const std::vector<PGNGame::Tag>& tags, const Board& startPosition, const std::string& result,
                     bool everyTag) {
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
        // A Result among `tags` is ignored in favour of the argument, and an empty value takes the
        // roster's default.
        const std::string value = name == "Result" ? result : given.TagValue(name);
        text += "[" + name + " \"" + Escaped(value.empty() ? fallback : value) + "\"]\n";
    }
    if (everyTag) {
        for (const PGNGame::Tag& tag : tags) {
            const bool inRoster = std::any_of(roster.begin(), roster.end(), [&tag](const PGNGame::Tag& standard) {
                return standard.first == tag.first;
            });
            // SetUp and FEN are derived from the start position below, so a pair copied from
            // `tags` could repeat or contradict them.
            if (!inRoster && tag.first != "SetUp" && tag.first != "FEN") {
                text += "[" + tag.first + " \"" + Escaped(tag.second) + "\"]\n";
            }
        }
    }
    const std::string fen = FenUtility::CurrentFen(startPosition);
    if (fen != FenUtility::startFen) {
        text += "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n";
    }
    return text;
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
    return TagPairs(tags, startPosition, result, false) + "\n" +
           Wrapped(Words(PGNCreator::CreatePGN(startPosition, moves) + result)) + "\n";
}

std::string PGNGameWriter::WriteKept(const std::vector<PGNGame::Tag>& tags, const Board& startPosition,
                                     const std::vector<Move>& moves, const std::vector<std::string>& comments,
                                     const std::string& result) {
    std::vector<std::string> tokens;
    Board board = startPosition;
    bool numberBlack = true;  // the first move, or a move after a comment
    for (std::size_t i = 0; i < moves.size(); i++) {
        // Two plies share a number: plies 0 and 1 give 1, ply 2 gives 2.
        const std::string number = std::to_string(board.plyCount / 2 + 1);
        if (board.WhiteToMove) {
            tokens.push_back(number + ".");
        } else if (numberBlack) {
            tokens.push_back(number + "...");
        }
        // The notation has to be taken before MakeMove, while the board still shows the position
        // the move is played from.
        tokens.push_back(PGNCreator::NotationFromMove(board, moves[i]));
        board.MakeMove(moves[i], false);
        std::string comment = i < comments.size() ? comments[i] : "";
        comment.erase(std::remove(comment.begin(), comment.end(), '}'), comment.end());
        // Tested after the braces are removed, so a comment of nothing but "}" writes no token and
        // does not make black's next move carry a number.
        numberBlack = !comment.empty();
        if (numberBlack) tokens.push_back("{" + comment + "}");
    }
    tokens.push_back(result);
    return TagPairs(tags, startPosition, result, true) + "\n" + Wrapped(tokens) + "\n";
}
