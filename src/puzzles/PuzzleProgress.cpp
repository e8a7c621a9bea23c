// The record's update and its JSON form.
#include "puzzles/PuzzleProgress.h"

#include "base/JsonNesting.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

// Updates the player's record after each puzzle and turns it into JSON and back. Record changes
// only the rating and the history; the seen ids are left to the caller and the streak to its own
// two methods. The rating is stored as a double and rounded here, and changes are taken between
// rounded values. ToJson and FromJson must use the same keys, because FromJson requires every one
// it reads.
int PuzzleProgress::Rating() const { return static_cast<int>(std::lround(rating.rating)); }

int PuzzleProgress::Record(const Puzzle& puzzle, bool solved, bool rated) {
    // Taken before the update. If the rating goes from 1500.4 to 1507.6, the change is 1508 - 1500
    // = 8, which matches the numbers a player sees.
    const int before = Rating();
    if (rated) {
        // The puzzle is the opponent in a single game, scored 1 when solved and 0 when missed.
        rating = Glicko2::Update(rating, {{static_cast<double>(puzzle.rating),
                                           static_cast<double>(puzzle.ratingDeviation), solved ? 1.0 : 0.0}});
    }
    const int change = Rating() - before;
    // Added after the update, so ratingAfter is the new rating; the trim that follows drops the
    // oldest entries from the front.
    history.push_back({puzzle.id, puzzle.rating, solved, rated, Rating(), change});
    while (history.size() > historyLength) history.pop_front();
    return change;
}

void PuzzleProgress::StreakGoesOn(int puzzleRating) {
    streak++;
    streakRating = puzzleRating;
    // The best is raised while the streak runs, so StreakEnds can clear the count without losing
    // it.
    if (streak > bestStreak) bestStreak = streak;
}

void PuzzleProgress::StreakEnds() {
    streak = 0;
    // Zero is also the last rating from which PuzzlePicker::Rising starts again at streakStart.
    streakRating = 0;
}

std::string PuzzleProgress::ToJson() const {
    nlohmann::json json;
    // Written unrounded, so saving and loading does not shift the rating.
    json["rating"] = {{"rating", rating.rating}, {"deviation", rating.deviation}, {"volatility", rating.volatility}};
    nlohmann::json entries = nlohmann::json::array();
    for (const Entry& entry : history) {
        entries.push_back({{"id", entry.id},
                           {"puzzleRating", entry.puzzleRating},
                           {"solved", entry.solved},
                           {"rated", entry.rated},
                           {"ratingAfter", entry.ratingAfter},
                           {"change", entry.change}});
    }
    json["history"] = entries;
    // A std::set is written in sorted order, so equal sets give equal text, which operator==
    // relies on.
    json["seen"] = seen;
    json["streak"] = {{"current", streak}, {"rating", streakRating}, {"best", bestStreak}};
    json["mode"] = mode;
    json["theme"] = theme;
    json["reviewedGames"] = reviewedGames;
    return json.dump();
}

PuzzleProgress PuzzleProgress::FromJson(const std::string& text) {
    PuzzleProgress progress;
    // Checked ahead of parsing, so text nested too deeply never reaches the parser.
    if (JsonNesting::DeeperThan(text, JsonNesting::deepest)) {
        throw std::invalid_argument("the puzzle progress nests deeper than " + std::to_string(JsonNesting::deepest));
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // at() throws on a missing key, and the catch below turns that into the promised
        // std::invalid_argument.
        const nlohmann::json& kept = json.at("rating");
        progress.rating = {kept.at("rating").get<double>(), kept.at("deviation").get<double>(),
                           kept.at("volatility").get<double>()};
        if (!std::isfinite(progress.rating.rating) || !std::isfinite(progress.rating.deviation) ||
            !std::isfinite(progress.rating.volatility) || progress.rating.deviation <= 0 ||
            progress.rating.volatility <= 0) {
            // This is not a JSON exception, so it leaves the try block with its own message. A
            // deviation or volatility of zero or less is refused as well.
            throw std::invalid_argument("the rating is not a rating");
        }
        for (const nlohmann::json& entry : json.at("history")) {
            progress.history.push_back({entry.at("id").get<std::string>(), entry.at("puzzleRating").get<int>(),
                                        entry.at("solved").get<bool>(), entry.at("rated").get<bool>(),
                                        entry.at("ratingAfter").get<int>(), entry.at("change").get<int>()});
        }
        while (progress.history.size() > historyLength) progress.history.pop_front();
        progress.seen = json.at("seen").get<std::set<std::string>>();
        const nlohmann::json& streak = json.at("streak");
        progress.streak = streak.at("current").get<int>();
        progress.streakRating = streak.at("rating").get<int>();
        progress.bestStreak = streak.at("best").get<int>();
        progress.mode = json.at("mode").get<std::string>();
        progress.theme = json.at("theme").get<std::string>();
        progress.reviewedGames = json.at("reviewedGames").get<std::set<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("the puzzle progress does not read: ") + error.what());
    }
    return progress;
}

// Compares the saved form, so a new field counts here only once ToJson writes it. Each comparison
// writes out both records in full.
bool operator==(const PuzzleProgress& a, const PuzzleProgress& b) { return a.ToJson() == b.ToJson(); }
