// Reading a shipped text file into memory.
#include "engine/TextAsset.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

TextAsset TextAsset::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read text asset " + path);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw std::runtime_error("cannot read text asset " + path);
    return TextAsset{path, text.str()};
}
