// What an instrument sounds like and what it is asked to play. A struck instrument (mallet,
// piano, bell, wood block) is a handful of partials, each a sine at a ratio of the note's
// pitch that dies away at its own rate after a soft onset.
#pragma once

#include <cmath>
#include <vector>

namespace sound::synth {

struct Partial {
    double ratio = 1;        // of the note's frequency; wood and bells are not harmonic
    float amplitude = 1;     // at full velocity, before the onset and decay
    float decaySeconds = 1;  // time for the partial to fall to 1/e
};

struct Timbre {
    std::vector<Partial> partials;
    float attackSeconds = 0.004f;  // the onset: rises as 1 - e^(-t/attack), so no click
    float releaseSeconds = 0.25f;  // after the note's duration, the damper: this much faster to 1/e
    float tremoloHz = 0;           // a vibraphone's slow wobble in loudness; 0 for none
    float tremoloDepth = 0;        // 0..1, the share of loudness it takes away at its trough
    // High notes die away sooner, as on real instruments: decays scale by (262 Hz / f)^this.
    float decayPitchExponent = 0;
};

struct Note {
    double startSeconds = 0;
    double frequencyHz = 440;
    float velocity = 1;            // scales every partial
    double durationSeconds = 1e9;  // when the damper falls; a huge value lets it ring out
    float pan = 0;                 // -1 left .. 1 right; ignored in mono
};

// Equal temperament, A4 (MIDI 69) = 440 Hz.
inline double FrequencyOfMidi(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

}  // namespace sound::synth
