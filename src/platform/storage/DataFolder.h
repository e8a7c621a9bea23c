// The persistent data folder: $QUILLMATE_DATA_DIR if set, else $XDG_DATA_HOME/quillmate, else
// ~/.local/share/quillmate. Created on first use.
#pragma once

#include <filesystem>

namespace platform {

class DataFolder {
public:
    // Throws std::runtime_error when no folder can be named or made.
    static std::filesystem::path Path();
};

}  // namespace platform
