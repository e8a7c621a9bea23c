// Adds one note of an instrument into a buffer.
#pragma once

#include "sound/synth/SampleBuffer.h"
#include "sound/synth/Timbre.h"

namespace sound::synth {

// Each partial is a rotating phasor (so no sine is computed per sample) under an envelope of
// its onset, its decay and, after the note's duration, its release. A partial is written until
// it is 80 dB below a full-velocity partial of amplitude 1; in a buffer that does not wrap,
// anything past the end is dropped. Partials at or above 45% of the sample rate are left out (they would alias).
void RenderNote(SampleBuffer& out, const Timbre& timbre, const Note& note);

}  // namespace sound::synth
