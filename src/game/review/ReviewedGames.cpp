// {"format": "quillmate-reviews", "version": 1, "games": [{"game": KEY, "white": SIDE,
// "black": SIDE}, ...]}, oldest first; SIDE: {"accuracy", "moves", and a count per mark}.
#include "game/review/ReviewedGames.h"

#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeptFile.h"
#include "review/MoveMark.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::json;
using Written = nlohmann::ordered_json;
using Entries = std::vector<std::pair<std::string, ReviewedGames::Summary>>;

// Stores review summaries as one JSON list whose order is their age, oldest first. Nothing is
// cached: each lookup reads and checks the whole file, and keeping a summary reads it, changes the
// list and writes it all back. The parsing helpers report bad content by throwing, and ReadAll
// turns that into an empty list after moving the file aside.
constexpr const char* kFormat = "quillmate-reviews";
// FromText accepts this number alone, so raising it sets existing files aside unless the reader
// also learns the older form.
constexpr int kVersion = 1;

Written SideToJson(const PlayerReview& side) {
    Written json;
    json["accuracy"] = side.accuracy;
    json["moves"] = side.moves;
    for (const MoveMark mark : allMoveMarks) {
        // The mark's name is the JSON key, and SideFromJson requires each one; renaming a mark
        // makes files already written unreadable.
        if (mark != MoveMark::None) json[MoveMarkName(mark)] = side.Count(mark);
    }
    return json;
}

PlayerReview SideFromJson(const Json& json) {
    PlayerReview side;
    side.accuracy = json.at("accuracy").get<double>();
    side.moves = json.at("moves").get<int>();
    // Missing keys and wrong types already throw in at() and get(); this adds the ranges, and a
    // mark's count may not exceed the side's moves either.
    if (side.accuracy < 0 || side.accuracy > 100 || side.moves < 0) throw std::invalid_argument("a side out of range");
    for (const MoveMark mark : allMoveMarks) {
        if (mark == MoveMark::None) continue;
        const int count = json.at(MoveMarkName(mark)).get<int>();
        if (count < 0 || count > side.moves) throw std::invalid_argument("a mark's count out of range");
        side.marks[static_cast<std::size_t>(mark)] = count;
    }
    return side;
}

// All or nothing: one bad entry throws, and the entries read before it are dropped too.
Entries FromText(const std::string& text) {
    const Json json = Json::parse(text);
    if (json.at("format").get<std::string>() != kFormat || json.at("version").get<int>() != kVersion)
        throw std::invalid_argument("not a reviews file of this version");
    Entries entries;
    for (const Json& game : json.at("games")) {
        const std::string key = game.at("game").get<std::string>();
        // This is the form KeyOf writes, in lower case and padded to 16 digits; the two must
        // change together.
        if (key.size() != 16 || key.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::invalid_argument("a game's key is not 16 hexadecimal digits");
        entries.push_back({key, {SideFromJson(game.at("white")), SideFromJson(game.at("black"))}});
    }
    return entries;
}

std::string ToText(const Entries& entries) {
    Written json;
    json["format"] = kFormat;
    json["version"] = kVersion;
    json["games"] = Written::array();
    for (const auto& [key, summary] : entries) {
        Written game;
        game["game"] = key;
        game["white"] = SideToJson(summary.white);
        game["black"] = SideToJson(summary.black);
        json["games"].push_back(game);
    }
    return json.dump(1);
}

// What the file holds; a file that does not read is moved aside, once, and holds nothing.
Entries ReadAll() {
    const std::filesystem::path path = ReviewedGames::Path();
    platform::KeptFile::RemoveLeftOver(path);
    // Declared outside the try because the exception is gone once its handler ends, while the
    // message is needed for the log after the file has been moved.
    std::string why;
    try {
        const std::optional<std::string> text = platform::KeptFile::Read(path, ReviewedGames::largestFileBytes);
        // No text means no reviews yet, which is not an error, so nothing is moved aside.
        return text ? FromText(*text) : Entries{};
    } catch (const std::exception& error) {
        why = error.what();
    }
    const std::filesystem::path aside = platform::KeptFile::MoveAside(path);  // throws when it cannot
    DevLog::LogError("The reviews kept could not be read; they are kept as " + aside.filename().string() +
                     " and the reviews start anew (" + why + ")");
    return {};
}

}  // namespace

std::filesystem::path ReviewedGames::Path() { return platform::DataFolder::Path() / fileName; }

// FNV-1a over the start position's FEN and the moves in long algebraic notation.
std::string ReviewedGames::KeyOf(const Board& start, const std::vector<Move>& moves) {
    // The start position is part of the key, so the same moves from another start give another
    // game. A change to either notation would leave the entries already kept unfound.
    std::string text = FenUtility::CurrentFen(start);
    for (const Move move : moves) {
        text += ' ';
        text += LongAlgebraicNotation::FromMove(move);
    }
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned so that a byte above 127 is not sign-extended into the hash's upper bits;
    // the multiplication wraps at 64 bits, as FNV-1a expects.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the terminating null; a small hash such as 0xab is padded to
    // "00000000000000ab".
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

void ReviewedGames::Keep(const std::string& key, const Summary& summary) {
    Entries entries = ReadAll();
    // The older entry goes and the new one joins the end, so a game reviewed again counts as the
    // newest when the list is trimmed.
    std::erase_if(entries, [&key](const auto& entry) { return entry.first == key; });
    entries.push_back({key, summary});
    // With 5001 entries the one at the front goes. The size test is needed because end() -
    // mostKept would fall before the start of a shorter list.
    if (entries.size() > mostKept) entries.erase(entries.begin(), entries.end() - mostKept);
    platform::KeptFile::Write(Path(), ToText(entries));
}

std::optional<ReviewedGames::Summary> ReviewedGames::Find(const std::string& key) {
    try {
        for (const auto& [found, summary] : ReadAll()) {
            if (found == key) return summary;
        }
    } catch (const std::exception& error) {
        // Reached when ReadAll itself fails, for instance because a bad file could not be moved
        // aside; the caller then sees the game as not reviewed. Keep lets the same exception
        // through.
        DevLog::LogError(std::string("The reviews kept could not be read: ") + error.what());
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, ReviewedGames::Summary>> ReviewedGames::All() {
    try {
        return ReadAll();
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The reviews kept could not be read: ") + error.what());
        return {};
    }
}
