// Splits the text of a PGN collection into games, one at a time: tag pairs, then movetext
// with comments, variations, NAGs and move marks removed and move numbers dropped. A game
// whose comment or variation is left open says so in its `problem`.
#pragma once

#include "notation/PGNGame.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class PGNCollectionReader {
public:
    // The text must outlive the reader. A UTF-8 byte-order mark is skipped, Windows line
    // endings are accepted, and tag values that are not UTF-8 are read as Latin-1.
    explicit PGNCollectionReader(std::string_view text);

    // The next game, or false when the text is used up.
    bool Next(PGNGame& game);

    // How far the reader has got, for progress reports.
    std::size_t BytesRead() const { return position; }
    std::size_t Size() const { return text.size(); }

private:
    std::string_view text;
    std::size_t position = 0;

    PGNGame current;
    bool movetextSeen = false;
    bool inComment = false;
    int variationDepth = 0;
    int lineNumber = 0;
    int commentLine = 0;    // where the open comment began
    int variationLine = 0;  // where the outermost open variation began
    std::string token;
    std::deque<PGNGame> ready;

    void ReadLine(std::string_view line);
    // Takes the tag pairs at the start of the line; leaves `line` at what follows them.
    bool ReadTagPairs(std::string_view& line);
    // Tags begin here: the game before them, if it has movetext, is complete.
    void StartTagSection();
    // A line that starts like a tag pair but does not read as one: it begins a game whose
    // tags cannot be trusted, and the rest of the line is dropped with it.
    void UnreadTagLine(std::string_view line);
    void ReadMovetext(std::string_view line);
    void EndToken();
    void FinishGame();
};
