// The sound effects, synthesised: mono, 44.1 kHz, the same samples on every call (the
// sound library keeps the clips, so each is made once).
#pragma once

#include "sound/synth/SoundEffect.h"

#include <memory>

namespace platform {
class AudioClip;
}

namespace sound::synth {

std::shared_ptr<platform::AudioClip> MakeSoundEffect(SoundEffect effect);

}  // namespace sound::synth
