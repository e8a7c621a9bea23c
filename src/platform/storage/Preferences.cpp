// Preferences as a JSON object on disk. Read once, written whole on every change.
#include "platform/storage/Preferences.h"

#include "base/JsonNesting.h"
#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeptFile.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {
using Json = nlohmann::json;
// Keeps one JSON object in memory, filled from the file on first need, and serves all reads from
// it. The public calls go through Get and Set or lock the mutex themselves, then reach the object
// through Values(). Changes alter that object first and then call Save, which writes all of it.
// Values(), Read() and Save() take no lock, so their callers must already hold it; locking again
// inside them would deadlock, as std::mutex is not recursive.
constexpr const char* kFileName = "preferences.json";

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}
std::optional<Json>& Cache() {
    static std::optional<Json> cache;
    return cache;
}

std::filesystem::path File() { return DataFolder::Path() / kFileName; }

// A file that does not parse, or nests deeper than flat settings ever do (saving it would
// recurse without end), is moved aside, never overwritten, so nothing in it is lost.
Json Read() {
    std::filesystem::path path = File();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Json::object();
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    if (!JsonNesting::DeeperThan(text.str(), JsonNesting::deepest)) {
        Json parsed = Json::parse(text.str(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) return parsed;
    }
    std::string kept;
    try {
        kept = "; it is kept as " + KeptFile::MoveAside(path).string();
    } catch (const std::runtime_error& error) {
        kept = std::string(" (and it could not be moved aside: ") + error.what() + ")";
    }
    LogError("preferences file " + path.string() + " could not be read; using defaults" + kept);
    return Json::object();
}

// If Read() throws because there is no data folder, the cache stays empty and the next call tries
// again.
Json& Values() {
    if (!Cache()) Cache() = Read();
    return *Cache();
}

// Kept as a whole file (a temporary flushed to disk, then renamed over the old one), so a crash
// leaves either the old or the new preferences, never half a file.
void Save() {
    const std::filesystem::path path = File();
    try {
        KeptFile::Write(path, Values().dump(2) + "\n");
    } catch (const std::runtime_error&) {
        LogError("preferences could not be saved to " + path.string());
    }
}

template <class T>
T Get(const std::string& key, T fallback, bool (Json::*isType)() const) {
    std::lock_guard lock(Mutex());
    const Json& values = Values();
    auto it = values.find(key);
    // The type test comes first because get<T>() throws on a mismatch. GetFloat accepts a stored
    // 3, while GetInt answers a stored 3.0 with its default.
    if (it == values.end() || !((*it).*isType)()) return fallback;
    return it->template get<T>();
}

void Set(const std::string& key, Json value) {
    std::lock_guard lock(Mutex());
    Values()[key] = std::move(value);
    Save();
}
}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(Mutex());
    const Json& values = Values();
    const auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // A whole number that does not fit an int is no count either: read as one, 4294967301
    // would be 5.
    constexpr int largest = std::numeric_limits<int>::max();
    if (it->is_number_unsigned()) {
        const auto number = it->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(largest) ? static_cast<int>(number) : defaultValue;
    }
    const auto number = it->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= largest ? static_cast<int>(number) : defaultValue;
}
float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue, &Json::is_number);
}
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue, &Json::is_string);
}

bool Preferences::HasKey(const std::string& key) {
    std::lock_guard lock(Mutex());
    return Values().contains(key);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(Mutex());
    // erase returns how many keys it removed, so deleting an absent key does not touch the disk.
    if (Values().erase(key)) Save();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(Mutex());
    // Values() reads the file first if nothing is cached, so an unparsable one is moved aside
    // before Save writes the empty object.
    Values() = Json::object();
    Save();
}

void Preferences::Reload() {
    std::lock_guard lock(Mutex());
    Cache().reset();
}

}  // namespace platform
