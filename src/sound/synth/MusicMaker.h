// Makes the music track once, away from the frames: on a thread of its own where the build
// has threads, otherwise a few milliseconds of it each time the main thread polls.
#pragma once

#include "sound/synth/MusicRenderJob.h"

#include <atomic>
#include <memory>
#include <thread>

namespace platform {
class AudioClip;
}

namespace sound::synth {

class MusicMaker {
public:
    // Browser builds without threads (a page that is not cross-origin isolated) step instead.
    static constexpr bool kThreaded =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    // `threaded` false: no thread, Poll does the work a slice at a time (what a build without
    // threads does, and tests of it).
    MusicMaker(MusicScore score, std::string clipName, bool threaded = kThreaded);
    // Stops the work between two pieces and waits for its thread.
    ~MusicMaker();
    MusicMaker(const MusicMaker&) = delete;
    MusicMaker& operator=(const MusicMaker&) = delete;

    // Begins the work (again calls do nothing).
    void Start();
    // Main thread: the track once it is made, otherwise none (without threads, this call does
    // the next slice of the work first).
    std::shared_ptr<platform::AudioClip> Poll();

private:
    MusicRenderJob job_;
    bool threaded_;
    bool started_ = false;
    std::thread worker_;
    std::atomic<bool> finished_{false};  // released by the worker once job_ is done
    std::atomic<bool> stopping_{false};
    std::shared_ptr<platform::AudioClip> track_;
};

}  // namespace sound::synth
