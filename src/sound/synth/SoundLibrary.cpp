// The cache of effect clips and the one music maker of the process.
#include "sound/synth/SoundLibrary.h"

#include "platform/audio/AudioClip.h"
#include "sound/synth/MusicMaker.h"
#include "sound/synth/MusicScore.h"
#include "sound/synth/SoundEffects.h"

namespace sound::synth {

std::shared_ptr<platform::AudioClip> SoundLibrary::Effect(SoundEffect effect) {
    static std::array<std::shared_ptr<platform::AudioClip>, kSoundEffects.size()> made;
    auto& clip = made[static_cast<std::size_t>(effect)];
    if (!clip) clip = MakeSoundEffect(effect);
    return clip;
}

MusicMaker& SoundLibrary::Music() {
    static MusicMaker maker(ThemeScore(), kMusicName);
    maker.Start();
    return maker;
}

}  // namespace sound::synth
