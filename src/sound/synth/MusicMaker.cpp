// The worker owns the job until it publishes `finished_`; after that only the main thread
// touches it. The slices of the threadless form are short enough to hide inside a frame.
#include "sound/synth/MusicMaker.h"

#include <chrono>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace sound::synth {
namespace {

constexpr std::chrono::microseconds kWorkerSlice{20000};  // how often the worker looks at `stopping_`
constexpr std::chrono::microseconds kFrameSlice{3000};

// The frames come first: the worker takes the cores they leave (Linux lets a thread lower its
// own priority; elsewhere it runs as it is).
void YieldToTheFrames() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace

MusicMaker::MusicMaker(MusicScore score, std::string clipName, bool threaded)
    : job_(std::move(score), std::move(clipName)), threaded_(threaded && kThreaded) {}

MusicMaker::~MusicMaker() {
    stopping_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void MusicMaker::Start() {
    if (started_) return;
    started_ = true;
    if (threaded_) {
        worker_ = std::thread([this] {
            YieldToTheFrames();
            while (!stopping_.load(std::memory_order_relaxed))
                if (job_.Step(kWorkerSlice)) break;
            finished_.store(job_.done(), std::memory_order_release);
        });
    }
}

std::shared_ptr<platform::AudioClip> MusicMaker::Poll() {
    if (track_) return track_;
    Start();
    if (threaded_) {
        // A worker that has published its work is joined only when the maker goes: a browser
        // warns at (and may stall on) any join on its main thread.
        if (!finished_.load(std::memory_order_acquire)) return nullptr;
    } else if (!job_.Step(kFrameSlice)) {
        return nullptr;
    }
    track_ = job_.clip();
    return track_;
}

}  // namespace sound::synth
