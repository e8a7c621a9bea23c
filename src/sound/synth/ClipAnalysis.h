// Measurements of a clip, for the sound tool, the benchmark and the tests: what a listener
// would judge by ear (loud, clipping, dull or bright, clicking at a loop's seam), in numbers.
#pragma once

#include <array>
#include <vector>

namespace platform {
class AudioClip;
}

namespace sound::synth {

struct ClipLevels {
    double seconds = 0;
    double peakDbfs = 0;    // the largest sample, in decibels below full scale
    double rmsDbfs = 0;     // the average power of the whole clip, every channel
    double centroidHz = 0;  // the spectrum's centre of power: low for a thud, high for a tick
    double offset = 0;      // the mean sample, as a fraction of full scale (DC)
};

ClipLevels MeasureClip(const platform::AudioClip& clip);

// How the power between 180 Hz and 4 kHz falls on the twelve pitch classes (0 = C, 1 = C#,
// ..., 11 = B), each bin given to the nearest semitone; the shares add up to 1. Tuned notes
// show their key here; a wrong sample rate or tuning shows as power on the wrong classes.
std::array<double, 12> PitchClassProfile(const platform::AudioClip& clip);

// RMS in dBFS of consecutive windows of `windowSeconds` (the last one may be shorter).
std::vector<double> LoudnessEnvelope(const platform::AudioClip& clip, double windowSeconds);

// A click is a sudden bend in the waveform: a large second difference. `seam` is the largest
// one where the clip's end runs into its start when it loops; `largestInside` the largest
// anywhere else, so a seam that is no worse than the music itself does not click.
struct SeamBend {
    double seam = 0;
    double largestInside = 0;
};
SeamBend MeasureLoopSeam(const platform::AudioClip& clip);

}  // namespace sound::synth
