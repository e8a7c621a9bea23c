// The player's rating in the stored preferences.
#include "choices/PlayerRating.h"

#include "choices/ComputerLevel.h"
#include "core/DevLog.h"
#include "platform/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

namespace choices {

namespace {

// A level whose margin is not measured counts as this uncertain (95% half-width).
constexpr int unmeasuredMargin = 200;

}  // namespace

// Reads the three numbers back in the order in which RecordGame writes them. Text that does not
// hold up is logged and answered with a new player's rating, but it stays stored until the next
// recorded game overwrites it.
Glicko2::Rating PlayerRating::Current() {
    const std::string stored = platform::Preferences::GetString(ratingKey, "");
    if (stored.empty()) return Glicko2::Rating();
    std::istringstream words(stored);
    Glicko2::Rating rating;
    std::string rest;
    // A fourth word makes the text invalid too. The last two tests are written as "not greater
    // than zero" so that NaN fails them along with zero and negative values.
    if (!(words >> rating.rating >> rating.deviation >> rating.volatility) || (words >> rest) ||
        !std::isfinite(rating.rating) || !(rating.deviation > 0) || !(rating.volatility > 0)) {
        DevLog::LogError("The stored player rating \"" + stored + "\" does not read: starting again at 1200");
        return Glicko2::Rating();
    }
    return rating;
}

// Stops at the first word that is not a whole number and keeps what came before it: "1210 1225 x
// 1240" gives two ratings. Nothing stored gives an empty list.
std::vector<int> PlayerRating::History() {
    std::istringstream words(platform::Preferences::GetString(historyKey, ""));
    std::vector<int> history;
    int rating = 0;
    while (words >> rating) history.push_back(rating);
    return history;
}

// Looks the level up, updates the rating from Current() and then stores the rating and its
// history. The one refusal comes before the first write, so an unknown or unrated level changes
// nothing.
std::optional<PlayerRating::Change> PlayerRating::RecordGame(const std::string& levelName, double score) {
    const std::vector<ComputerLevel::Choice> choices = ComputerLevel::Choices();
    const auto level = std::find_if(choices.begin(), choices.end(),
                                    [&](const ComputerLevel::Choice& choice) { return choice.name == levelName; });
    if (level == choices.end() || level->rating <= 0) return std::nullopt;
    const double margin = level->ratingMargin > 0 ? level->ratingMargin : unmeasuredMargin;
    const Glicko2::Rating before = Current();
    // A 95% half-width is 1.96 standard deviations, and the update wants the deviation: a margin
    // of 200 becomes about 102.
    const Glicko2::Rating after = Glicko2::Update(before, {{static_cast<double>(level->rating), margin / 1.96, score}});

    std::ostringstream text;
    // The stream's usual six significant digits would round the rating a little at each save; ten
    // keep 1212.345678 whole.
    text.precision(10);
    text << after.rating << " " << after.deviation << " " << after.volatility;
    platform::Preferences::SetString(ratingKey, text.str());
    std::vector<int> history = History();
    history.push_back(static_cast<int>(std::lround(after.rating)));
    // Drops from the front, where the oldest ratings are: with 101 entries one goes, and a longer
    // stored list is also cut to 100.
    if (history.size() > historyLength) history.erase(history.begin(), history.end() - historyLength);
    std::string historyText;
    for (const int rating : history) {
        if (!historyText.empty()) historyText += ' ';
        historyText += std::to_string(rating);
    }
    platform::Preferences::SetString(historyKey, historyText);
    return Change{before, after};
}

std::string PlayerRating::SuggestedLevel() {
    const std::optional<ComputerLevel::Choice> nearest =
        ComputerLevel::Nearest(ComputerLevel::Choices(), Current().rating);
    return nearest ? nearest->name : "";
}

}  // namespace choices
