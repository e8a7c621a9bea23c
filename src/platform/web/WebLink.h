// Which links the browser build opens: http, https and mailto, without spaces or control
// characters. A "javascript:" or "data:" link opened from the game would run in its page.
#pragma once

#include <string>

namespace platform::web {

bool IsWebLink(const std::string& url);

}  // namespace platform::web
