// Emscripten resumes the context on the first touchstart only, which phone browsers do not
// count as a gesture that may start sound; the release of a touch does count. So the context
// is resumed on every gesture until it runs.
#include "BrowserSound.h"

#include <emscripten/emscripten.h>

namespace platform::web {
namespace {

EM_JS(void, FollowPage, (), {
    var context = function() { return AL.currentCtx && AL.currentCtx.audioCtx; };
    var gestures = ["touchend", "pointerup", "mouseup", "keydown"];
    var start = function() {
        var audio = context();
        if (!audio || document.hidden) return;
        if (audio.state === "running") {
            gestures.forEach(function(kind) { document.removeEventListener(kind, start, true); });
        } else {
            audio.resume().catch(function() {});
        }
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

}  // namespace

void BrowserSound::FollowThePage() { FollowPage(); }

}  // namespace platform::web
