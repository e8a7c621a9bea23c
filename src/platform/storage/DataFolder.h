// The persistent data folder, by the rule of base/DataFolderPath (which the rules core's
// random-number file follows too), created on first use.
#pragma once

#include <filesystem>

namespace platform {

class DataFolder {
public:
    // Throws std::runtime_error when no folder can be named or made.
    static std::filesystem::path Path();
};

}  // namespace platform
