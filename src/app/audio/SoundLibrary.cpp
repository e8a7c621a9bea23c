// The cache of effect clips and the one music maker of the process.
#include "app/audio/SoundLibrary.h"

#include "app/audio/MusicMaker.h"
#include "app/audio/MusicScore.h"
#include "app/audio/SoundEffects.h"
#include "platform/audio/AudioClip.h"

namespace app::audio {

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

}  // namespace app::audio
