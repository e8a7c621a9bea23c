// Rating, themes and the spread over the bands.
#include "tools/PuzzleSetWriter.h"

#include "engine/DifficultyLevels.h"
#include "notation/FileWriter.h"
#include "puzzles/Puzzle.h"
#include "puzzles/PuzzleCsv.h"
#include "puzzles/PuzzleThemes.h"
#include "tools/OpeningNames.h"
#include "tools/PuzzleRater.h"
#include "tools/PuzzleRatingFit.h"
#include "tools/PuzzleResults.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Chess::Testing {

namespace {

constexpr int band = 100;

// Six base-62 digits of the position's key, more when two puzzles would share them.
std::string IdOf(std::uint64_t key, std::unordered_set<std::string>& taken) {
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id;
    // Digits come lowest first, so a key of 64 gives "21". Eleven digits hold any 64-bit key, as
    // 62^11 exceeds 2^64.
    for (std::uint64_t rest = key; rest > 0 && id.size() < 11; rest /= 62) {
        id += digits[rest % 62];
        // Stops at the first free id of six or more digits. On a clash the puzzle met later gets
        // the longer id, so ids depend on the order of the mined file.
        if (id.size() >= 6 && !taken.count(id)) break;
    }
    taken.insert(id);
    return id;
}

// These tags tell only a line's length, and Spread leaves them out when it weighs how rare a
// puzzle's themes are.
bool LengthTag(const std::string& theme) {
    return theme == "oneMove" || theme == "short" || theme == "long" || theme == "veryLong";
}

// The puzzles of each band, the rarer themes first; bands with room left give it to the others.
std::vector<Puzzle> Spread(std::vector<Puzzle> puzzles, std::size_t count) {
    if (puzzles.size() <= count) return puzzles;
    std::map<std::string, std::size_t> frequency;
    for (const Puzzle& puzzle : puzzles) {
        for (const std::string& theme : puzzle.themes) frequency[theme]++;
    }
    const auto rarity = [&](const Puzzle& puzzle) {
        // Each theme adds one over its frequency among all the puzzles, not just the band's: a
        // theme found in 4 puzzles adds 0.25, one found in 200 adds 0.005.
        double score = 0;
        for (const std::string& theme : puzzle.themes) {
            if (!LengthTag(theme)) score += 1.0 / static_cast<double>(frequency[theme]);
        }
        return score;
    };
    std::map<int, std::vector<Puzzle>> bands;
    // Whole-number division puts 1234 in band 12. The puzzles are moved out here, so the
    // frequencies have to be counted before this.
    for (Puzzle& puzzle : puzzles) bands[puzzle.rating / band].push_back(std::move(puzzle));
    for (auto& [lower, members] : bands) {
        // A stable sort keeps equally rare puzzles in their mined order, so the same input gives
        // the same choice.
        std::stable_sort(members.begin(), members.end(),
                         [&](const Puzzle& a, const Puzzle& b) { return rarity(a) > rarity(b); });
    }
    // The largest share every band can have, so that the bands together hold `count`.
    std::size_t share = 0;
    // A binary search, which works because the total never falls as the share grows. Bands of 50,
    // 300 and 400 with a count of 600 give a share of 275: 50 + 275 + 275. A middle of 0 totals 0
    // and always fits, so `high` cannot wrap below zero. The total may stay under `count`: three
    // bands of 10 with a count of 20 give 6 each, 18 in all.
    for (std::size_t low = 0, high = count; low <= high;) {
        const std::size_t middle = (low + high) / 2;
        std::size_t total = 0;
        for (const auto& [lower, members] : bands) total += std::min(members.size(), middle);
        if (total <= count) share = middle, low = middle + 1;
        else high = middle - 1;
    }
    std::vector<Puzzle> kept;
    for (auto& [lower, members] : bands) {
        // Cuts from the end, where the sort put the puzzles with the commonest themes.
        members.resize(std::min(members.size(), share));
        for (Puzzle& puzzle : members) kept.push_back(std::move(puzzle));
    }
    return kept;
}

}  // namespace

PuzzleSetReport PuzzleSetWriter::Write(const PuzzleSetWriting& writing) {
    const std::vector<MinedPuzzle> mined = PuzzleResults::ReadMined(writing.mined);
    const std::vector<DifficultyLevels::Level> levels = DifficultyLevels::Load(writing.levelsFolder);
    std::vector<PuzzleResults::LevelResults> results;
    for (const DifficultyLevels::Level& level : levels) {
        // Kept in the order of `levels`, since the loops below use one index for both and
        // SolvedBelow expects the weakest first.
        results.push_back(PuzzleResults::ReadLevel(PuzzleRater::ResultsFile(writing.results, level.path)));
    }
    const OpeningNames openings(writing.openings);

    PuzzleSetReport report;
    report.mined = mined.size();
    std::vector<Puzzle> puzzles;
    std::unordered_set<std::string> ids;
    for (const MinedPuzzle& found : mined) {
        std::vector<LevelTries> tries;
        int lastTries = 1;
        for (std::size_t k = 0; k < levels.size(); k++) {
            const auto result = results[k].find(found.key);
            if (result != results[k].end()) {
                tries.push_back({levels[k].rating, result->second.solved, result->second.tries});
                lastTries = result->second.tries;
            } else if (PuzzleResults::SolvedBelow(results, k, found.key)) {
                // A level spared the puzzle is entered as solving it every time, with as many
                // tries as the nearest weaker level that has a result. Without these solves the
                // fit would rate the puzzle too high.
                tries.push_back({levels[k].rating, lastTries, lastTries});
            }
        }
        // A puzzle with no result at any level is counted and left out, before it can take an id.
        if (tries.empty()) {
            report.unrated++;
            continue;
        }
        Puzzle puzzle;
        puzzle.id = IdOf(found.key, ids);
        puzzle.fen = found.fen;
        puzzle.moves = found.moves;
        const FittedRating rating = PuzzleRatingFit::Fit(tries);
        puzzle.rating = std::clamp(rating.rating, 0, 4000);
        puzzle.ratingDeviation = std::clamp(rating.deviation, 0, 1000);
        puzzle.themes = PuzzleThemes::Find(found.fen, found.moves);
        // The opening is looked up only when gameStart holds exactly `ply` moves; at ply 12 it
        // needs 12, and the puzzle's opening move becomes the 13th.
        if (found.ply <= writing.openingPlies && static_cast<int>(found.gameStart.size()) == found.ply) {
            std::vector<std::string> line = found.gameStart;
            line.push_back(found.moves.front());
            if (const std::string name = openings.NameOf(line); !name.empty())
                puzzle.openingTags = OpeningNames::Tags(name);
        }
        puzzles.push_back(std::move(puzzle));
    }

    std::vector<Puzzle> kept = Spread(std::move(puzzles), writing.count);
    // Spread may return the puzzles grouped by band, so sorting by id gives the file one fixed
    // order.
    std::sort(kept.begin(), kept.end(), [](const Puzzle& a, const Puzzle& b) { return a.id < b.id; });
    std::string text = std::string(PuzzleCsv::header) + "\n";
    for (const Puzzle& puzzle : kept) {
        text += PuzzleCsv::Line(puzzle) + "\n";
        // Rounds down to the band's lower edge: 1234 is counted under 1200.
        report.byRating[puzzle.rating / band * band]++;
        for (const std::string& theme : puzzle.themes) report.byTheme[theme]++;
        report.withOpening += !puzzle.openingTags.empty();
    }
    report.written = kept.size();
    TextAsset file{writing.out, ""};
    FileWriter::WriteToTextAsset_EditorOnly(file, text, false);
    return report;
}

}  // namespace Chess::Testing
