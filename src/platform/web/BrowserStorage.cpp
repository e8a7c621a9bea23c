// Storage through emscripten's IDBFS. A write-out that is asked for while one runs is done
// again when it ends, so the last change is always saved.
#include "BrowserStorage.h"

#include <emscripten/emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, MountKept, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    var storage = Module.quillmateStorage = {folder : folder, ready : false, running : false, again : false, waiting : false};
    // Writes come in bursts (a temporary file closed, then renamed over the old one): one
    // write-out after the burst sees the folder settled. A write-out that fails (a file went
    // away while it was being read) is tried once more before it is reported.
    var writeOut = function(retried) {
        storage.waiting = false;
        if (storage.running) {
            storage.again = true;
            return;
        }
        storage.running = true;
        FS.syncfs(false, function(error) {
            storage.running = false;
            if (error && !retried) return writeOut(true);
            if (error) err("the data folder could not be saved in the browser: " + error);
            if (storage.again) {
                storage.again = false;
                storage.persist();
            }
        });
    };
    storage.persist = function() {
        if (storage.waiting) return;
        storage.waiting = true;
        setTimeout(function() { writeOut(false); }, 0);
    };
    storage.busy = function() { return storage.waiting || storage.running || storage.again; };
    var inFolder = function(path) { return typeof path === "string" && path.indexOf(folder + "/") === 0; };
    var close = FS.close;
    FS.close = function(stream) {
        var written = stream && inFolder(stream.path) && (stream.flags & 3) !== 0;  // opened to write
        var result = close.apply(this, arguments);
        if (written) storage.persist();
        return result;
    };
    var rename = FS.rename;
    FS.rename = function(from, to) {
        var result = rename.apply(this, arguments);
        if (inFolder(from) || inFolder(to)) storage.persist();
        return result;
    };
    var unlink = FS.unlink;
    FS.unlink = function(path) {
        var result = unlink.apply(this, arguments);
        if (inFolder(path)) storage.persist();
        return result;
    };
    try {
        FS.mkdir(folder);
    } catch (e) {
    }
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
        if (error) err("the data folder could not be read from the browser: " + error);
        storage.ready = true;
    });
});

EM_JS(int, KeptReady, (), { return Module.quillmateStorage && Module.quillmateStorage.ready ? 1 : 0; });

EM_JS(void, PersistKept, (), {
    if (Module.quillmateStorage) Module.quillmateStorage.persist();
});
// clang-format on

}  // namespace

void BrowserStorage::Mount(const std::string& folder) { MountKept(folder.c_str()); }
bool BrowserStorage::Ready() { return KeptReady() != 0; }
void BrowserStorage::Persist() { PersistKept(); }

}  // namespace platform::web
