// Stored key-value preferences in "preferences.json" in the data folder. Every change is saved
// at once and atomically (a temporary file, then a rename). A file that does not parse, or
// nests deeper than JsonNesting::deepest, is kept beside as "preferences.json.bad" (".bad.2"
// and on when that name is taken), one line is logged, and the defaults are used.
#pragma once

#include <string>

namespace platform {

class Preferences {
public:
    // A missing key, or one holding another type, gives the default; so does a whole number
    // that does not fit an int.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Forgets what was read, so the next call reads the file again (tests, and a data folder
    // that changed).
    static void Reload();
};

}  // namespace platform
