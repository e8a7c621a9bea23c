// Reading a shipped text file into memory.
#include "engine/TextAsset.h"

#include "core/TextUtility.h"

#include <stdexcept>
#include <utility>

TextAsset TextAsset::Load(const std::string& path) {
    std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) throw std::runtime_error("cannot read text asset " + path);
    return TextAsset{path, std::move(*text)};
}
