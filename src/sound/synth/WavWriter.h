// Writes a clip as a 16-bit PCM WAV file (for listening to the game's sounds elsewhere, and
// for checking them with other tools).
#pragma once

#include <string>

namespace platform {
class AudioClip;
}

namespace sound::synth {

// Throws std::runtime_error naming the file when it cannot be written.
void WriteWav(const platform::AudioClip& clip, const std::string& path);

}  // namespace sound::synth
