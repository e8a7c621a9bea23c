// Emscripten resumes the context on the first touchstart only, which phone browsers do not
// count as a gesture that may start sound; the release of a touch does count. So every gesture
// resumes a context that is not running (phones also suspend it, for a call for instance).
#include "BrowserSound.h"

#include <emscripten/emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, FollowPage, (), {
    var context = function() { return AL.currentCtx && AL.currentCtx.audioCtx; };
    var gestures = ["touchend", "pointerup", "mouseup", "keydown"];
    var start = function() {
        var audio = context();
        if (audio && !document.hidden && audio.state !== "running") audio.resume().catch(function() {});
    };
    gestures.forEach(function(kind) { document.addEventListener(kind, start, true); });
    document.addEventListener("visibilitychange", function() {
        var audio = context();
        if (!audio) return;
        if (document.hidden) {
            if (audio.state === "running") audio.suspend();
        } else if (audio.state === "suspended") {
            audio.resume().catch(function() {});
        }
    });
});
// clang-format on

}  // namespace

void BrowserSound::FollowThePage() { FollowPage(); }

}  // namespace platform::web
