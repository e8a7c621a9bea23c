// The persistent data folder in the browser: a folder of emscripten's file system kept in the
// page's IndexedDB. It is read back before the game starts, and written out after every file
// in it is closed after writing, renamed or removed (preferences, "RandomNumbers.txt"), so a
// reload or a second visit finds them.
#pragma once

#include <string>

namespace platform::web {

class BrowserStorage {
public:
    // Mounts the folder and starts reading it back; Ready() turns true when that is done (or
    // failed, with one log line: the game then runs with a folder that is not kept).
    static void Mount(const std::string& folder);
    static bool Ready();
    // Writes the folder out now (the writes above do so by themselves).
    static void Persist();
};

}  // namespace platform::web
