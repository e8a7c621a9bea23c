// The archive's tags, from the record and the levels' ratings.
#include "game/keeping/ArchivePgn.h"

#include "core/DevLog.h"
#include "engine/DifficultyLevels.h"
#include "notation/PGNGameWriter.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>

namespace {

// Gives the same instant as UTC or local time, so Date and UTCDate can differ for a game begun
// near midnight. The buffer holds 31 characters, and the longest text asked for here, such as
// "2024.01.31", takes 10.
std::string Stamp(const GameRecord::Clock::time_point when, bool utc, const char* format) {
    const std::time_t seconds = GameRecord::Clock::to_time_t(when);
    std::tm parts{};
    if (utc) {
        gmtime_r(&seconds, &parts);
    } else {
        localtime_r(&seconds, &parts);
    }
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::string Termination(Result result) {
    if (result == Result::Playing) return "unterminated";
    if (result == Result::WhiteOutOfTime || result == Result::BlackOutOfTime ||
        result == Result::TimeOutAgainstLoneKing) {
        return "time forfeit";
    }
    // Every other result ends here, draws included.
    return "normal";
}

// The level's measured rating, when it has one (the game's own "Standard" settings have none).
int LevelRating(const std::string& name) {
    try {
        const std::vector<DifficultyLevels::Level> levels = DifficultyLevels::Load();
        if (const DifficultyLevels::Level* level = DifficultyLevels::Named(levels, name)) return level->rating;
    } catch (const std::exception& error) {
        // A failure to read the levels costs only the rating: it is logged, 0 is returned, and
        // Write leaves out the Elo tag, so the game is still archived.
        DevLog::LogError(std::string("The levels' ratings cannot be read for the archive: ") + error.what());
    }
    return 0;
}

}  // namespace

std::vector<PGNGame::Tag> ArchivePgn::RatingTags(const Seats& seats, const choices::PlayerRating::Change& change) {
    // Expects one person and one computer: if White is not the computer, the person is taken to be
    // White.
    const bool personWhite = !seats.SeatOf(true).computer;
    const std::string colour = personWhite ? "White" : "Black";
    const long before = std::lround(change.before.rating);
    // Both ratings are rounded before subtracting, so the two tags add up to the rounded new
    // rating. From 1200.4 to 1211.6 gives 1200 and +12, where rounding the difference of 11.2
    // would give +11.
    const long moved = std::lround(change.after.rating) - before;
    char diff[24];
    // The plus in the format writes the sign for gains too: "+12", "-8", and "+0" for no change.
    std::snprintf(diff, sizeof diff, "%+ld", moved);
    return {{colour + "Elo", std::to_string(before)}, {colour + "RatingDiff", diff}};
}

std::string ArchivePgn::ResultToken(Result result) {
    // A result without a winner is either a draw or a game not finished, and IsDraw tells the two
    // apart.
    if (const std::optional<bool> winner = WinningSide(result)) return *winner ? "1-0" : "0-1";
    return IsDraw(result) ? "1/2-1/2" : "*";
}

std::string ArchivePgn::ClockText(double seconds) {
    // A negative time counts as zero, and fractions are cut: 3725.9 becomes 3725, written
    // "1:02:05".
    const long long whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

std::string ArchivePgn::TimeControlText(const TimeControl& control) {
    if (!control.timed()) return "-";
    std::string text = std::to_string(control.baseSeconds);
    // A zero increment is left out, so 600 seconds gives "600" and not "600+0".
    if (control.incrementSeconds > 0) text.append("+").append(std::to_string(control.incrementSeconds));
    return text;
}

std::string ArchivePgn::Write(const GameRecord& record, const std::vector<PGNGame::Tag>& moreTags) {
    const Seat& white = record.seats.SeatOf(true);
    const Seat& black = record.seats.SeatOf(false);
    const bool againstComputer = white.computer || black.computer;
    std::vector<PGNGame::Tag> tags = {
        {"Event", againstComputer ? "Game against the computer" : "Game between two players"},
        {"Site", "Quillmate"},
        {"Date", Stamp(record.started, false, "%Y.%m.%d")},
        {"Round", "-"},
        {"White", white.name},
        {"Black", black.name},
        {"UTCDate", Stamp(record.started, true, "%Y.%m.%d")},
        {"UTCTime", Stamp(record.started, true, "%H:%M:%S")},
        {"TimeControl", TimeControlText(record.timeControl)},
        {"Termination", Termination(record.result)},
    };
    // Each computer seat gets its tags under its own colour. A person's rating comes through
    // moreTags under the other colour, so the Elo tags do not clash.
    for (const bool side : {true, false}) {
        const Seat& seat = record.seats.SeatOf(side);
        if (!seat.computer) continue;
        const std::string colour = side ? "White" : "Black";
        tags.push_back({colour + "Type", "program"});
        tags.push_back({colour + "Level", seat.level});
        // Zero means no rating was found, and then no Elo tag is written.
        if (const int rating = LevelRating(seat.level)) tags.push_back({colour + "Elo", std::to_string(rating)});
    }
    tags.push_back({"PlayerOne", record.seats.one.white ? "White" : "Black"});
    tags.push_back({"PlyCount", std::to_string(record.moves.size())});
    tags.insert(tags.end(), moreTags.begin(), moreTags.end());

    std::vector<std::string> comments;
    // One comment for each recorded clock time, in the record's order; a record with no times
    // gives no comments.
    for (const double left : record.clockAfterMove) comments.push_back("[%clk " + ClockText(left) + "]");
    Board start;
    // The moves start from the record's own position, so the board is set to it before the writer
    // gets both.
    start.LoadPosition(record.startPosition);
    return PGNGameWriter::WriteKept(tags, start, record.moves, comments, ResultToken(record.result));
}
