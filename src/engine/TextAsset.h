// A text file shipped with the app (an opening book, for example): where it came from and
// its whole text, read once when the asset is loaded.
#pragma once

#include <string>

struct TextAsset {
    std::string path;
    std::string text;

    // Reads the whole file. Throws std::runtime_error naming the path when it cannot be read.
    static TextAsset Load(const std::string& path);
};
