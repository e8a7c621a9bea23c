// The persistent data folder in the browser: a folder of emscripten's file system kept in the
// page's IndexedDB. It is read back before the game starts, and written out after every file
// in it is closed after writing, renamed or removed (preferences, "RandomNumbers.txt"), and at
// once when the page is hidden or left, so a reload or a second visit finds them. One sync runs
// at a time; a database closed under the page (its site data deleted) is opened anew.
#pragma once

#include "platform/Backend.h"

#include <string>
#include <vector>

namespace platform::web {

class BrowserStorage {
public:
    // Mounts the folder and starts reading it back; Ready() turns true when that is done (or
    // failed, with one log line: the game then runs with a folder that is not kept). Once the
    // folder holds a file not named in `notWorthAsking` (a saved game, the archive, a rating),
    // the browser is asked to keep the site's storage (navigator.storage.persist), once.
    static void Mount(const std::string& folder, const std::vector<std::string>& notWorthAsking);
    static bool Ready();
    // The space the site uses and may use (the browser's estimate, asked again after each
    // write-out), and whether the browser keeps it for good.
    static StorageState State();
    // Writes the folder out soon (the writes above do so by themselves).
    static void Persist();
    // Starts writing the folder out before returning, for a game saved as its page is hidden
    // or left (the page may get no later turn).
    static void PersistNow();
};

}  // namespace platform::web
