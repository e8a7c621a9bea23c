// UTF-8 to code points and back, for text layout and editing.
#pragma once

#include <string>

namespace platform {

// Malformed bytes become U+FFFD, one per byte.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace platform
