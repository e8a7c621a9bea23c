// Writes text to the file behind a text asset, for the developer tools that make assets.
#pragma once

#include "engine/TextAsset.h"

#include <string>

class FileWriter {
public:
    // Replaces the file's content, or appends to it when `append` is set, and keeps the
    // asset's text in step. A replaced file is written beside it first and then renamed
    // over it, so a failed write never leaves half a file. Throws std::runtime_error naming
    // the file when it cannot be written.
    static void WriteToTextAsset_EditorOnly(TextAsset& textAsset, const std::string& text, bool append);
};
