// The row's facts come from the tags the archive writes (UTCDate and UTCTime, WhiteType and
// BlackType, WhiteLevel and BlackLevel, PlayerOne); a game imported from elsewhere may have none
// of them and still reads.
#include "game/archive/ArchivedGame.h"

#include "notation/OpeningNames.h"
#include "notation/PGNCollectionReader.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

// Local time of a UTC date and time as the archive writes them ("2027.01.04", "09:30:12"); the
// Date tag's known part when there is none.
std::string When(const PGNGame& game) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Both tags must give all three numbers; a date without a time falls through to the Date tag.
    if (std::sscanf(game.TagValue("UTCDate").c_str(), "%4d.%2d.%2d", &year, &month, &day) == 3 &&
        std::sscanf(game.TagValue("UTCTime").c_str(), "%2d:%2d:%2d", &hour, &minute, &second) == 3) {
        std::tm parts{};
        // std::tm counts years from 1900 and months from 0, so 2027.01.04 becomes 127, 0 and 4.
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        parts.tm_sec = second;
        // timegm reads the parts as UTC, where mktime would take them as local time. localtime_r
        // then applies the device's zone, so 09:30 shows as 10:30 at one hour ahead.
        const std::time_t seconds = timegm(&parts);
        std::tm local{};
        localtime_r(&seconds, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
        return text;
    }
    std::string date = game.TagValue("Date");
    for (char& c : date) {
        if (c == '.') c = '-';
    }
    const std::size_t unknown = date.find('?');
    if (unknown != std::string::npos) date.resize(unknown > 0 && date[unknown - 1] == '-' ? unknown - 1 : unknown);
    return date;
}

ArchivedGame::Outcome OutcomeFor(const std::string& result, bool playerOneWhite, bool known) {
    // Tested before the result, so even a draw is Unknown when player 1 is not named.
    if (!known) return ArchivedGame::Outcome::Unknown;
    if (result == "1/2-1/2") return ArchivedGame::Outcome::Drawn;
    if (result == "1-0") return playerOneWhite ? ArchivedGame::Outcome::Won : ArchivedGame::Outcome::Lost;
    if (result == "0-1") return playerOneWhite ? ArchivedGame::Outcome::Lost : ArchivedGame::Outcome::Won;
    return ArchivedGame::Outcome::Unfinished;
}

}  // namespace

Board ArchivedGame::PositionAt(int index) const {
    Board board = game.start;
    // Zero and negative indices give the start. The sign is tested before the cast, which would
    // turn -1 into a huge count and replay the whole game.
    const std::size_t count = index <= 0 ? 0 : std::min(game.moves.size(), static_cast<std::size_t>(index));
    // Replays from the start on each call, so the cost grows with the index.
    for (std::size_t i = 0; i < count; i++) board.MakeMove(game.moves[i]);
    return board;
}

ArchivedGame ArchivedGame::Read(const std::string& name, const std::string& text, const OpeningNames* names) {
    PGNCollectionReader reader(text);
    PGNGame pgn;
    if (!reader.Next(pgn)) throw std::invalid_argument("no game in it");
    ArchivedGame archived;
    archived.name = name;
    archived.game = PGNGameMoves::Read(pgn);
    const PGNGame& tags = archived.game.game;
    archived.white = tags.TagValue("White");
    archived.black = tags.TagValue("Black");
    archived.result = tags.Result();
    archived.when = When(tags);
    const bool whiteComputer = tags.TagValue("WhiteType") == "program";
    const bool blackComputer = tags.TagValue("BlackType") == "program";
    archived.againstComputer = whiteComputer || blackComputer;
    // When both sides are programs, White's level is the one kept.
    if (archived.againstComputer) archived.level = tags.TagValue(whiteComputer ? "WhiteLevel" : "BlackLevel");
    const std::string playerOne = tags.TagValue("PlayerOne");
    // A missing tag leaves White as player 1, but the empty string also makes the outcome Unknown
    // below.
    archived.playerOneWhite = playerOne != "Black";
    archived.outcome = OutcomeFor(archived.result, archived.playerOneWhite, !playerOne.empty());
    // PositionAt replays archived.game, so this has to follow the reading of the moves.
    archived.finalPosition = archived.PositionAt(static_cast<int>(archived.game.moves.size()));
    if (names) {
        if (const auto opening = names->Deepest(archived.game.start, archived.game.moves)) {
            archived.opening = opening->eco + " " + opening->name;
        }
    }
    return archived;
}
