// The saved game's fields, one by one, in and out of JSON.
#include "game/keeping/SavedGame.h"

#include "base/JsonNesting.h"
#include "notation/LongAlgebraicNotation.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace {

using Json = nlohmann::json;
using Written = nlohmann::ordered_json;  // keeps the fields in the order they are written
using Milliseconds = std::chrono::milliseconds;

// Turns a game in progress into JSON text and back, refusing what does not fit. ToText writes the
// fields by name, and FromText reads the same names through Text, Flag, Whole and Seconds, which
// check type and range and go to Refuse on the first failure. Moves are replayed on a board while
// they are read, so the start position has to come before them. A field added on one side must be
// added on the other, and a file without it is refused if it is read the same way.
constexpr const char* kFormatName = "quillmate saved game";

// Does not return, so the code after a failed check can rely on what was checked. The text goes on
// from the prefix, as in "the saved game is not a JSON object".
[[noreturn]] void Refuse(const std::string& what) { throw std::invalid_argument("the saved game " + what); }

// Returns a reference into `object`, good for as long as the parsed document lives. `where` is
// just the path put before the name in messages: "clocks." and "white" are reported as
// "clocks.white".
const Json& Field(const Json& object, const char* name, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end()) Refuse("has no field \"" + where + name + "\"");
    return *it;
}

std::string Text(const Json& object, const char* name, const std::string& where = "") {
    const Json& value = Field(object, name, where);
    if (!value.is_string()) Refuse("field \"" + where + name + "\" is not text");
    return value.get<std::string>();
}

bool Flag(const Json& object, const char* name, const std::string& where = "") {
    const Json& value = Field(object, name, where);
    if (!value.is_boolean()) Refuse("field \"" + where + name + "\" is not true or false");
    return value.get<bool>();
}

long long Whole(const Json& object, const char* name, long long lowest, long long highest,
                const std::string& where = "") {
    const Json& value = Field(object, name, where);
    // The parser keeps numbers without a minus sign as unsigned, so they are compared as unsigned
    // first: 18446744073709551615 read as long long would turn into -1 and pass under `highest`.
    // For this to hold, `highest` must not be negative.
    const bool inRange =
        value.is_number_unsigned() ? value.get<unsigned long long>() <= static_cast<unsigned long long>(highest) &&
                                         value.get<long long>() >= lowest
        : value.is_number_integer() ? value.get<long long>() >= lowest && value.get<long long>() <= highest
                                    : false;
    // Asked before the range is reported, so 1.5 is refused as not whole instead of as outside the
    // limits.
    if (!value.is_number_integer()) Refuse("field \"" + where + name + "\" is not a whole number");
    if (!inRange) {
        Refuse("field \"" + where + name + "\" is outside " + std::to_string(lowest) + " to " +
               std::to_string(highest));
    }
    return value.get<long long>();
}

// Seconds on a clock: a number no less than zero and no more than a day a side can have.
constexpr double kLongestClock = 1e7;

// Takes the value itself and not an object with a name, because the readings in "clockAfterMove"
// are list entries without names.
double Seconds(const Json& value, const std::string& where) {
    if (!value.is_number()) Refuse("field \"" + where + "\" is not a number");
    const double seconds = value.get<double>();
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= kLongestClock)) Refuse("field \"" + where + "\" is out of range");
    return seconds;
}

Written SideToJson(const GameClocks::Side& side) { return {{"remaining", side.remaining}, {"spent", side.spent}}; }

// `where` serves with a dot as the path for a missing field and again in the name of a bad value,
// so both kinds of message read "clocks.white.spent".
GameClocks::Side SideFromJson(const Json& object, const std::string& where) {
    if (!object.is_object()) Refuse("field \"" + where + "\" is not an object");
    return {Seconds(Field(object, "remaining", where + "."), where + ".remaining"),
            Seconds(Field(object, "spent", where + "."), where + ".spent")};
}

const char* PictureName(Seat::Picture picture) { return picture == Seat::Picture::Male ? "male" : "female"; }

Written SeatToJson(const Seat& seat) {
    return {{"name", seat.name},
            {"white", seat.white},
            {"picture", PictureName(seat.picture)},
            {"computer", seat.computer},
            {"level", seat.level}};
}

Seat SeatFromJson(const Json& object, const std::string& where) {
    if (!object.is_object()) Refuse("field \"" + where + "\" is not an object");
    const std::string prefix = where + ".";
    Seat seat;
    seat.name = Text(object, "name", prefix);
    seat.white = Flag(object, "white", prefix);
    const std::string picture = Text(object, "picture", prefix);
    // Other words are refused here, so the choice below may take whatever is not "male" as female.
    if (picture != "male" && picture != "female") Refuse("field \"" + prefix + "picture\" is neither male nor female");
    seat.picture = picture == "male" ? Seat::Picture::Male : Seat::Picture::Female;
    seat.computer = Flag(object, "computer", prefix);
    seat.level = Text(object, "level", prefix);
    return seat;
}

// Checks the moves by playing them: each text is read against the board left by the moves before
// it, so moves that are fine in themselves but stand in the wrong order are refused.
std::vector<Move> MovesFromJson(const Json& list, const std::string& startPosition) {
    if (!list.is_array()) Refuse("field \"moves\" is not a list");
    Board board;
    try {
        board.LoadPosition(startPosition);
    } catch (const std::invalid_argument& error) {
        Refuse("start position does not read (" + std::string(error.what()) + ")");
    }
    std::vector<Move> moves;
    for (const Json& entry : list) {
        // Counts from 1 for the messages: with two moves accepted, the next is move 3.
        const std::string number = std::to_string(moves.size() + 1);
        if (!entry.is_string()) Refuse("move " + number + " is not text");
        const Move move = LongAlgebraicNotation::ToMove(board, entry.get<std::string>());
        if (move.IsInvalid()) Refuse("move " + number + " (\"" + entry.get<std::string>() + "\") is not legal there");
        // The board has to move on before the next entry is read, or a reply would be checked in
        // the position before the move it answers.
        board.MakeMove(move);
        moves.push_back(move);
    }
    return moves;
}

}  // namespace

std::string SavedGame::ToText() const {
    // Made an array from the start: a default value is null and would stay null for a game without
    // moves, and MovesFromJson refuses what is not a list.
    Written moves = Written::array();
    for (const Move move : record.moves) moves.push_back(LongAlgebraicNotation::FromMove(move));
    // Anything finer than a millisecond is dropped here, so a start time with microseconds does
    // not come back equal.
    const auto started = std::chrono::duration_cast<Milliseconds>(record.started.time_since_epoch()).count();
    // Written in this order, for a person reading the file; read by name.
    const Written document = {
        {"format", kFormatName},
        {"version", formatVersion},
        {"scene", scene},
        {"id", record.id},
        {"startedMilliseconds", started},
        {"startPosition", record.startPosition},
        {"moves", moves},
        {"clockAfterMove", record.clockAfterMove},
        {"timeControl",
         {{"baseSeconds", record.timeControl.baseSeconds}, {"incrementSeconds", record.timeControl.incrementSeconds}}},
        {"clocks", {{"white", SideToJson(record.clock(true))}, {"black", SideToJson(record.clock(false))}}},
        {"takeBacksUsed", record.takeBacksUsed},
        {"takenBackThisTurn", record.takenBackThisTurn},
        {"hintsUsed", record.hintsUsed},
        {"seats", {{"one", SeatToJson(record.seats.one)}, {"two", SeatToJson(record.seats.two)}}},
        {"result", ResultName(record.result)},
    };
    // One space of indent, and a line break at the end. dump throws on text that is not valid
    // UTF-8, such as a broken player name, and no document comes back then.
    return document.dump(1) + "\n";
}

// Fills a local SavedGame and returns it after the last check, so no half-read game reaches the
// caller.
SavedGame SavedGame::FromText(const std::string& text) {
    // Copying or printing a parsed value recurses as deep as it nests: a saved game is flat.
    if (JsonNesting::DeeperThan(text, JsonNesting::deepest)) Refuse("nests deeper than a saved game ever does");
    // With exceptions turned off, bad JSON comes back as a discarded value, so this failure can go
    // through Refuse like the others.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) Refuse("is not JSON (cut short, or not a saved game)");
    if (!document.is_object()) Refuse("is not a JSON object");
    if (Text(document, "format") != kFormatName) Refuse("is not marked as a Quillmate saved game");
    // Read before the game's own fields, so a file of version 2 is refused as newer and not for
    // some field it lacks. Version 0 is out of range.
    const long long version = Whole(document, "version", 1, 1LL << 30);
    if (version > formatVersion) {
        Refuse("was written by a newer version of Quillmate (format " + std::to_string(version) + ", this one reads " +
               std::to_string(formatVersion) + ")");
    }

    SavedGame saved;
    saved.scene = Text(document, "scene");
    GameRecord& record = saved.record;
    record.id = Text(document, "id");
    record.started = GameRecord::Clock::time_point(std::chrono::duration_cast<GameRecord::Clock::duration>(
        Milliseconds(Whole(document, "startedMilliseconds", 0, 1LL << 50))));
    record.startPosition = Text(document, "startPosition");
    record.moves = MovesFromJson(Field(document, "moves", ""), record.startPosition);

    const Json& clocksAfter = Field(document, "clockAfterMove", "");
    if (!clocksAfter.is_array()) Refuse("field \"clockAfterMove\" is not a list");
    // A reading is checked on its own here, not against the number of moves.
    for (const Json& reading : clocksAfter) record.clockAfterMove.push_back(Seconds(reading, "clockAfterMove"));

    const Json& control = Field(document, "timeControl", "");
    if (!control.is_object()) Refuse("field \"timeControl\" is not an object");
    // One day, 86400 seconds, which also keeps the casts to int below from losing anything.
    constexpr long long kLongestControl = 24 * 3600;
    record.timeControl.baseSeconds =
        static_cast<int>(Whole(control, "baseSeconds", 0, kLongestControl, "timeControl."));
    record.timeControl.incrementSeconds =
        static_cast<int>(Whole(control, "incrementSeconds", 0, kLongestControl, "timeControl."));

    const Json& clocks = Field(document, "clocks", "");
    if (!clocks.is_object()) Refuse("field \"clocks\" is not an object");
    // clock(true) is White's side and clock(false) Black's, the same pairing as in ToText.
    record.clock(true) = SideFromJson(Field(clocks, "white", "clocks."), "clocks.white");
    record.clock(false) = SideFromJson(Field(clocks, "black", "clocks."), "clocks.black");

    // This is 1048576, which fits in an int; the lower bound of 0 passed along with it refuses
    // negative counts.
    constexpr long long kMostCounted = 1 << 20;
    record.takeBacksUsed = static_cast<int>(Whole(document, "takeBacksUsed", 0, kMostCounted));
    record.takenBackThisTurn = Flag(document, "takenBackThisTurn");
    record.hintsUsed = static_cast<int>(Whole(document, "hintsUsed", 0, kMostCounted));

    const Json& seats = Field(document, "seats", "");
    if (!seats.is_object()) Refuse("field \"seats\" is not an object");
    // C++ leaves open which of the two arguments is evaluated first, so with both seats broken
    // either may be the one named in the message.
    record.seats = Seats(SeatFromJson(Field(seats, "one", "seats."), "seats.one"),
                         SeatFromJson(Field(seats, "two", "seats."), "seats.two"));
    const std::string result = Text(document, "result");
    // The reverse of ResultName in ToText; a name it does not know comes back empty and is
    // refused.
    const std::optional<Result> named = ResultNamed(result);
    if (!named) Refuse("field \"result\" (\"" + result + "\") is no result");
    record.result = *named;

    // The record's own checks: the clock readings, both seats, the counts.
    try {
        // The position is thrown away: the call is made for the std::invalid_argument it raises
        // when the fields do not agree, which Refuse then words like the other refusals.
        record.FinalPosition();
    } catch (const std::invalid_argument& error) {
        Refuse(std::string("does not hold together: ") + error.what());
    }
    return saved;
}
