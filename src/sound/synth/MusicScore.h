// A piece of music as notes for instruments, one loop long: what the music renderer plays.
#pragma once

#include "sound/synth/Timbre.h"

#include <vector>

namespace sound::synth {

struct ScoredNote {
    int instrument = 0;  // index into MusicScore::instruments
    Note note;
};

struct MusicScore {
    int sampleRate = 44100;
    int channels = 2;
    double loopSeconds = 0;  // notes ringing past the end sound again at the start
    std::vector<Timbre> instruments;
    std::vector<ScoredNote> notes;  // in no particular order
    float roomDecaySeconds = 2.0f;  // the reverb
    float roomWet = 0.2f;
    float peakDbfs = -12;  // the finished track's peak: quiet, under the effects
};

// Quillmate's theme: a slow (75 beats a minute) 20-bar progression in F major, soft piano
// chords over a bass line, an inner marimba arpeggio and a vibraphone melody; 64 seconds.
MusicScore ThemeScore();

}  // namespace sound::synth
