// Reading the settings asset from JSON.
#include "engine/AISettings.h"

#include "core/TextUtility.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

// Nothing happens without subscribers. AIPlayer adds a handler in its constructor that stops its
// engine service, and removes it in its destructor, so a request made between players has nobody
// to reach.
void AISettings::RequestAbortSearch() {
    if (requestAbortSearch.HasHandlers()) requestAbortSearch.Invoke();
}

// Limits for a search run on the caller's thread, as AIPlayer::StartSearch does. The time per move
// is set only when the search deepens step by step without a fixed depth: with searchTimeMillis at
// 1000 that is one second. In the other cases the limits stay as SearchLimits constructs them, and
// the configured time is not applied.
SearchLimits AISettings::DirectSearchLimits() const {
    SearchLimits limits;
    if (useIterativeDeepening && !useFixedDepthSearch) limits.moveTime = std::chrono::milliseconds(searchTimeMillis);
    return limits;
}

// Turns the table size in megabytes into a count of 16-byte entries: 64 gives 64 * 1024 * 1024 /
// 16 = 4194304.
std::uint64_t AISettings::TranspositionTableEntries() const {
    constexpr std::uint64_t fixedEntries = 64000;
    constexpr std::uint64_t bytesPerEntry = 16;
    // Zero is a valid setting and selects the fixed count instead of an empty table.
    if (transpositionTableMegabytes <= 0) return fixedEntries;
    // The cast comes before the multiplications because the byte count outgrows an int: 4096
    // megabytes are 4294967296 bytes.
    return static_cast<std::uint64_t>(transpositionTableMegabytes) * 1024 * 1024 / bytesPerEntry;
}

// The path is used three ways: to read the text, to give the folder against which relative book
// paths are resolved, and as the prefix of error messages. A bare file name has an empty parent,
// so its book paths stay relative to the working directory.
void AISettings::LoadFromFile(const std::string& path) {
    const std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) throw std::invalid_argument("cannot read settings file " + path);
    LoadFromJson(*text, std::filesystem::path(path).parent_path().string(), path);
}

namespace {

using Json = nlohmann::json;

// Turns one JSON value into the type its setting needs. Each conversion either returns a checked
// value or throws through Fail, so a caller never gets a fallback. It keeps only a reference to
// the source name, which must outlive it.
struct Reader {
    const std::string& sourceName;

    // Being noreturn lets Promotions and TextFile end in a call to this without a return value
    // after it.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw std::invalid_argument(sourceName + ": \"" + key + "\" " + what);
    }

    // There is no conversion from other types: 1 and "true" are both refused.
    bool Bool(const std::string& key, const Json& value) const {
        if (!value.is_boolean()) Fail(key, "must be true or false");
        return value.get<bool>();
    }

    // Numbers too large for a long long come as unsigned ones; read as signed they would wrap.
    int Int(const std::string& key, const Json& value, int minimum = INT_MIN, int maximum = INT_MAX) const {
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed,
        // hence two branches; 5.0 is a floating-point value and fits neither. A minimum of zero or
        // less is skipped in the unsigned branch, because a negative one cast to unsigned would
        // become huge and refuse everything. For a range of 0 to 256, 300 fails in the first
        // branch and -1 in the second.
        const bool fits =
            value.is_number_unsigned()
                ? value.get<unsigned long long>() <= static_cast<unsigned long long>(maximum) &&
                      (minimum <= 0 || value.get<unsigned long long>() >= static_cast<unsigned long long>(minimum))
            : value.is_number_integer() ? value.get<long long>() >= minimum && value.get<long long>() <= maximum
                                        : false;
        if (!fits) {
            Fail(key, "must be a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
        }
        // The range check has already confined the value to the limits of an int, so this
        // narrowing loses nothing.
        return static_cast<int>(value.get<long long>());
    }

    std::string Text(const std::string& key, const Json& value) const {
        if (!value.is_string()) Fail(key, "must be a text");
        return value.get<std::string>();
    }

    MoveGenerator::PromotionMode Promotions(const std::string& key, const Json& value) const {
        using Mode = MoveGenerator::PromotionMode;
        // A value that is not a string becomes an empty name, which matches no mode and so ends in
        // the same error as a misspelt one. The comparison is case-sensitive.
        const std::string name = value.is_string() ? value.get<std::string>() : "";
        if (name == "All") return Mode::All;
        if (name == "QueenOnly") return Mode::QueenOnly;
        if (name == "QueenAndKnight") return Mode::QueenAndKnight;
        Fail(key, "must be \"All\", \"QueenOnly\" or \"QueenAndKnight\"");
    }

    // null means no text.
    std::optional<TextAsset> TextFile(const std::string& key, const Json& value, const std::string& folder,
                                      const std::string& what) const {
        if (value.is_null()) return std::nullopt;
        // The type is tested first because get would throw the JSON library's own exception,
        // without the key, on a value that is not a string.
        if (!value.is_string() || value.get<std::string>().empty()) Fail(key, "must name " + what + ", or be null");
        std::filesystem::path bookPath(value.get<std::string>());
        // Relative names start from the settings file's folder, not the working directory;
        // absolute ones are kept.
        if (bookPath.is_relative()) bookPath = std::filesystem::path(folder) / bookPath;
        try {
            // Normalising works on the path's text alone: folder "data/ai" with "../books/a.txt"
            // gives "data/books/a.txt".
            return TextAsset::Load(bookPath.lexically_normal().string());
        } catch (const std::runtime_error& error) {
            // Rethrown as invalid_argument with the source and key in front, like the other errors
            // in a setting's value.
            Fail(key, error.what());
        }
    }
};

}  // namespace

// Works in three steps: parse, check each key while queuing its assignment, then run the queue.
// Settings the JSON does not mention keep their present values.
void AISettings::LoadFromJson(const std::string& json, const std::string& folder, const std::string& sourceName) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& error) {
        // A syntax error, or a number that does not fit (1e999).
        throw std::invalid_argument(sourceName + ": " + error.what());
    }
    // Without this test an empty array would pass as a file with no settings.
    if (!root.is_object()) throw std::invalid_argument(sourceName + ": the settings must be a JSON object");

    // Every value is checked before any is assigned, so a bad file changes nothing.
    std::vector<std::function<void()>> assignments;
    // The field is held by reference and the checked value by copy, so the queued step can run
    // after the loop has moved on. The reader call is an argument here, so a bad value throws
    // before anything is queued for it.
    const auto assign = [&assignments](auto& field, auto value) {
        assignments.push_back([&field, value] { field = value; });
    };
    const Reader reader{sourceName};
    // A key that matches no branch is an error, so a misspelt setting is reported instead of being
    // silently ignored.
    for (const auto& [key, value] : root.items()) {
        // A negative depth would never reach the depth at which the search stops.
        if (key == "depth") assign(depth, reader.Int(key, value, 0));
        else if (key == "useIterativeDeepening") assign(useIterativeDeepening, reader.Bool(key, value));
        else if (key == "useTranspositionTable") assign(useTranspositionTable, reader.Bool(key, value));
        else if (key == "useThreading") assign(useThreading, reader.Bool(key, value));
        else if (key == "useFixedDepthSearch") assign(useFixedDepthSearch, reader.Bool(key, value));
        else if (key == "searchTimeMillis") assign(searchTimeMillis, reader.Int(key, value, 0));
        else if (key == "endlessSearchMode") assign(endlessSearchMode, reader.Bool(key, value));
        else if (key == "clearTTEachMove") assign(clearTTEachMove, reader.Bool(key, value));
        else if (key == "useBook") assign(useBook, reader.Bool(key, value));
        else if (key == "book") assign(book, reader.TextFile(key, value, folder, "the book text file"));
        else if (key == "bookCheck")
            assign(bookCheck, reader.TextFile(key, value, folder, "the file of the book's checked moves"));
        else if (key == "bookMaxLoss") assign(bookMaxLoss, reader.Int(key, value, 0, 10000));
        else if (key == "maxBookPly") assign(maxBookPly, reader.Int(key, value));
        else if (key == "promotionsToSearch") assign(promotionsToSearch, reader.Promotions(key, value));
        else if (key == "usePrincipalVariationSearch") assign(usePrincipalVariationSearch, reader.Bool(key, value));
        else if (key == "useAspirationWindows") assign(useAspirationWindows, reader.Bool(key, value));
        else if (key == "useNullMovePruning") assign(useNullMovePruning, reader.Bool(key, value));
        else if (key == "useLateMoveReductions") assign(useLateMoveReductions, reader.Bool(key, value));
        else if (key == "useKillerMoves") assign(useKillerMoves, reader.Bool(key, value));
        else if (key == "useHistoryHeuristic") assign(useHistoryHeuristic, reader.Bool(key, value));
        else if (key == "useCheckExtensions") assign(useCheckExtensions, reader.Bool(key, value));
        else if (key == "useStaticExchange") assign(useStaticExchange, reader.Bool(key, value));
        else if (key == "detectRepetitionsInSearch") assign(detectRepetitionsInSearch, reader.Bool(key, value));
        else if (key == "useFutilityPruning") assign(useFutilityPruning, reader.Bool(key, value));
        else if (key == "useCounterMoves") assign(useCounterMoves, reader.Bool(key, value));
        else if (key == "useAdaptiveNullMove") assign(useAdaptiveNullMove, reader.Bool(key, value));
        else if (key == "useQuiescenceTable") assign(useQuiescenceTable, reader.Bool(key, value));
        else if (key == "useTwoTierTable") assign(useTwoTierTable, reader.Bool(key, value));
        else if (key == "useContinuationHistory") assign(useContinuationHistory, reader.Bool(key, value));
        else if (key == "useSingularExtensions") assign(useSingularExtensions, reader.Bool(key, value));
        // Up to 4 GB, as uci's Hash option.
        else if (key == "transpositionTableMegabytes")
            assign(transpositionTableMegabytes, reader.Int(key, value, 0, 4096));
        else if (key == "threads") assign(threads, reader.Int(key, value, 0, 256));
        else if (key == "useTaperedEvaluation") assign(useTaperedEvaluation, reader.Bool(key, value));
        else if (key == "moveChoiceMargin") assign(moveChoiceMargin, reader.Int(key, value, 0, 2000));
        else if (key == "moveChoiceSpread") assign(moveChoiceSpread, reader.Int(key, value, 0, 2000));
        else if (key == "searchNodes") assign(searchNodes, reader.Int(key, value, 0));
        else if (key == "followGameClock") assign(followGameClock, reader.Bool(key, value));
        else if (key == "flexibleTime") assign(flexibleTime, reader.Bool(key, value));
        else if (key == "hopeChessPercent") assign(hopeChessPercent, reader.Int(key, value, 0, 100));
        else if (key == "capturesOnlyPercent") assign(capturesOnlyPercent, reader.Int(key, value, 0, 100));
        else if (key == "naturalMoves") assign(naturalMoves, reader.Bool(key, value));
        else if (key == "humanChoiceSpread") assign(humanChoiceSpread, reader.Int(key, value, 0, 2000));
        else if (key == "name") assign(name, reader.Text(key, value));
        else if (key == "description") assign(description, reader.Text(key, value));
        else if (key == "rating") assign(rating, reader.Int(key, value, 0, 4000));
        else if (key == "ratingMargin") assign(ratingMargin, reader.Int(key, value, 0, 1000));
        else reader.Fail(key, "is not a setting");
    }
    // With {"depth": 5, "threads": 300} the first value is queued, the second throws, and this
    // line is not reached: depth keeps its old value.
    for (const auto& assignment : assignments) assignment();
}
