// The page's sound (emscripten's OpenAL plays through one WebAudio context): started by the
// first tap, click or key, since browsers keep a page silent until then (and by the next one
// after the system suspended it), and suspended while the page is hidden, so music stops with
// the app.
#pragma once

namespace platform::web {

class BrowserSound {
public:
    // Once, after the OpenAL context exists.
    static void FollowThePage();
};

}  // namespace platform::web
