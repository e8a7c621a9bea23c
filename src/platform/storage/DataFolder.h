// The persistent data folder, by the rule of base/DataFolderPath (which the rules core's
// random-number file follows too), created on first use.
#pragma once

#include <filesystem>

namespace platform {

class DataFolder {
public:
    // Throws std::runtime_error when no folder can be named or made.
    static std::filesystem::path Path();
    // Where the platform keeps the folder somewhere else (the browser's database), what
    // changed in it is written out now, before control returns to the system: an app going
    // to the background, or a page being hidden or left, may not run again. Nothing to do
    // where the folder is the disk.
    static void KeepNow();
};

}  // namespace platform
