// Storage through emscripten's IDBFS. A write-out that is asked for while one runs is done
// again when it ends, so the last change is always saved.
#include "BrowserStorage.h"

#include <emscripten/emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, MountKept, (const char* folderText, const char* notAskingText), {
    var folder = UTF8ToString(folderText);
    var notAsking = UTF8ToString(notAskingText).split("\n").filter(function(name) { return name; });
    // Running from the first read-back: the files it writes must not start a write-out of their
    // own meanwhile, and no two syncs of the folder ever run at once.
    var storage = Module.quillmateStorage = {folder : folder, ready : false, running : true, again : false, waiting : false,
                                             asked : false, kept : false};
    var said = {};
    var sayOnce = function(line) {
        if (said[line]) return;
        said[line] = true;
        err(line);
    };
    // Deleting the site's data under a running page closes the database: the next sync opens
    // (and so makes) it again and writes the whole folder into it.
    var forgetClosedDatabase = function() {
        var db = IDBFS.dbs[folder];
        if (!db || db.quillmateWatched) return;
        db.quillmateWatched = true;
        db.onclose = function() { delete IDBFS.dbs[folder]; };
        db.onversionchange = function() {
            db.close();
            delete IDBFS.dbs[folder];
        };
    };
    var sync = function(populate, done) {
        try {
            FS.syncfs(populate, function(error) {
                forgetClosedDatabase();
                done(error);
            });
        } catch (error) {
            // A database closed under it throws from inside emscripten's sync: its count of
            // syncs in flight is put right, so the next one is not taken for a second one.
            FS.syncFSRequests = 0;
            delete IDBFS.dbs[folder];
            done(error);
        }
    };
    // The browser may evict a site's storage when space runs short; once the folder holds what a
    // player would miss (a saved game, the archive, a rating: anything but the small files named
    // at mount), the page asks it to keep it, once.
    var estimate = function() {
        if (!navigator.storage || !navigator.storage.estimate) return;
        navigator.storage.estimate().then(function(found) {
            storage.used = found.usage || 0;
            storage.quota = found.quota || 0;
            storage.estimated = true;
        }, function() {});
        if (navigator.storage.persisted) navigator.storage.persisted().then(function(kept) { storage.kept = kept; }, function() {});
    };
    var askToKeep = function() {
        if (storage.asked || !navigator.storage || !navigator.storage.persist) return;
        var worth = FS.readdir(folder).some(function(name) { return name !== "." && name !== ".." && notAsking.indexOf(name) < 0; });
        if (!worth) return;
        storage.asked = true;
        navigator.storage.persist().then(function(kept) { storage.kept = kept; estimate(); }, function() {});
    };
    // Writes come in bursts (a temporary file closed, then renamed over the old one): one
    // write-out after the burst sees the folder settled. A write-out that fails (a file went
    // away while it was being read, or the database was closed) is tried once more before it is
    // reported.
    var writeOut = function(retried) {
        storage.waiting = false;
        if (storage.running) {
            storage.again = true;
            return;
        }
        storage.running = true;
        sync(false, function(error) {
            storage.running = false;
            if (error && !retried) {
                delete IDBFS.dbs[folder];
                return writeOut(true);
            }
            if (error) sayOnce("warning: the data folder could not be saved in the browser: " + error);
            else askToKeep();
            estimate();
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
    // A page being hidden or left may not get another turn of its event loop: the write-out
    // starts now.
    storage.persistNow = function() {
        if (storage.waiting || storage.again) writeOut(false);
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
    document.addEventListener("visibilitychange", function() { if (document.hidden) storage.persistNow(); });
    window.addEventListener("pagehide", function() { storage.persistNow(); });
    estimate();
    try {
        FS.mkdir(folder);
    } catch (e) {
    }
    FS.mount(IDBFS, {}, folder);
    sync(true, function(error) {
        if (error) sayOnce("warning: the data folder could not be read from the browser: " + error);
        storage.running = false;
        storage.ready = true;
        // What the read-back wrote is what was there: it needs no write-out.
        storage.waiting = storage.again = false;
    });
});

EM_JS(int, KeptReady, (), { return Module.quillmateStorage && Module.quillmateStorage.ready ? 1 : 0; });

// used, quota, kept; used -1 while the browser has said nothing.
EM_JS(void, KeptState, (double* state), {
    var storage = Module.quillmateStorage;
    var known = storage && storage.estimated;
    HEAPF64[state >> 3] = known ? storage.used : -1;
    HEAPF64[(state >> 3) + 1] = known ? storage.quota : 0;
    HEAPF64[(state >> 3) + 2] = known && storage.kept ? 1 : 0;
});

EM_JS(void, PersistKept, (), {
    if (Module.quillmateStorage) Module.quillmateStorage.persist();
});

EM_JS(void, PersistKeptNow, (), {
    var storage = Module.quillmateStorage;
    if (!storage || !storage.ready) return;
    storage.waiting = true;
    storage.persistNow();
});
// clang-format on

}  // namespace

void BrowserStorage::Mount(const std::string& folder, const std::vector<std::string>& notWorthAsking) {
    std::string names;
    for (const std::string& name : notWorthAsking) names += name + "\n";
    MountKept(folder.c_str(), names.c_str());
}
bool BrowserStorage::Ready() { return KeptReady() != 0; }
void BrowserStorage::Persist() { PersistKept(); }
void BrowserStorage::PersistNow() { PersistKeptNow(); }

StorageState BrowserStorage::State() {
    double state[3] = {-1, 0, 0};
    KeptState(state);
    if (state[0] < 0) return {};
    return {true, state[0], state[1], state[2] != 0};
}

}  // namespace platform::web
