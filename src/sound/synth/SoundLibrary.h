// Every sound of the game by a clear name. Effects are made at their first use (each takes
// well under a millisecond) and then shared; the music track is made once per run by a
// MusicMaker, away from the frames. Main thread only.
#pragma once

#include "sound/synth/SoundEffect.h"

#include <memory>

namespace platform {
class AudioClip;
}

namespace sound::synth {

class MusicMaker;

class SoundLibrary {
public:
    // The clip of an effect: the same clip on every call.
    static std::shared_ptr<platform::AudioClip> Effect(SoundEffect effect);

    // The music track's clip name.
    static constexpr const char* kMusicName = "music";
    // The run's one maker of the music track; the first call sets it to work.
    static MusicMaker& Music();
};

}  // namespace sound::synth
