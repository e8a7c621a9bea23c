// The theme, written out: chords, bass, arpeggio and melody bar by bar. Pitches are MIDI
// numbers (60 = middle C); times are in beats of the bar (0 to 4).
#include "sound/synth/MusicScore.h"

#include "sound/synth/Noise.h"

#include <array>
#include <cstdint>

namespace sound::synth {
namespace {

constexpr double kBeatSeconds = 0.8;  // 75 beats a minute
constexpr int kBeatsPerBar = 4;

enum Instrument { kPiano, kBass, kMarimba, kVibraphone, kInstrumentCount };

using Chord = std::array<int, 4>;

struct Bar {
    int bass;
    Chord chord;
    int lateBass = 0;  // a change of harmony on beat 3 (0: none)
    Chord lateChord{};
};

// F major: Fmaj7 Am7 Dm7 Bbmaj7 | Gm7 C7sus4 Fmaj7 Bbmaj7-C | Dm7 Am7 Bbmaj7 F/A |
// Gm7 Am7 Bbmaj7 Csus4-C7 | Fmaj7 Dm7 Gm7 C7sus4-C7 (which leads back to the first bar).
constexpr Chord kFmaj7{57, 60, 64, 69}, kAm7{55, 60, 64, 67}, kDm7{57, 60, 65, 69}, kBbmaj7{57, 62, 65, 69},
    kGm7{58, 62, 65, 70}, kC7sus4{58, 60, 65, 67}, kC7{58, 60, 64, 67}, kC{55, 60, 64, 67}, kFoverA{57, 60, 65, 69},
    kCsus4{55, 60, 65, 70}, kC7low{55, 60, 64, 70};

const std::array<Bar, 20> kBars{{
    {41, kFmaj7}, {45, kAm7},    {38, kDm7},    {46, kBbmaj7},
    {43, kGm7},   {36, kC7sus4}, {41, kFmaj7},  {46, kBbmaj7, 48, kC},
    {38, kDm7},   {45, kAm7},    {46, kBbmaj7}, {45, kFoverA},
    {43, kGm7},   {45, kAm7},    {46, kBbmaj7}, {36, kCsus4, 36, kC7low},
    {41, kFmaj7}, {38, kDm7},    {43, kGm7},    {36, kC7sus4, 36, kC7},
}};

struct MelodyNote {
    int bar;  // 1-based, as a musician counts
    double beat;
    double beats;
    int pitch;
};

// Stepwise and unhurried, chord tones on the strong beats; the last bar turns on G and steps
// up into the opening A, so the loop's return feels like a step onwards, not a restart.
constexpr MelodyNote kMelody[] = {
    {1, 0, 1, 69},   {1, 1, 1, 72},     {1, 2, 1.5, 76},    {1, 3.5, 0.5, 74}, {2, 0, 3, 72},  {2, 3, 1, 69},
    {3, 0, 1.5, 77}, {3, 1.5, 0.5, 76}, {3, 2, 2, 74},      {4, 0, 2, 74},     {4, 2, 1, 72},  {4, 3, 1, 69},
    {5, 0, 2, 70},   {5, 2, 1, 69},     {5, 3, 1, 67},      {6, 0, 3, 67},     {6, 3, 1, 72},  {7, 0, 2, 76},
    {7, 2, 1, 77},   {7, 3, 1, 76},     {8, 0, 2, 74},      {8, 2, 2, 72},     {9, 0, 1, 69},  {9, 1, 1, 72},
    {9, 2, 2, 77},   {10, 0, 2, 76},    {10, 2, 1, 72},     {10, 3, 1, 74},    {11, 0, 2, 74}, {11, 2, 1, 77},
    {11, 3, 1, 81},  {12, 0, 1.5, 77},  {12, 1.5, 0.5, 76}, {12, 2, 2, 72},    {13, 0, 2, 70}, {13, 2, 1, 74},
    {13, 3, 1, 77},  {14, 0, 3, 76},    {14, 3, 1, 72},     {15, 0, 2, 74},    {15, 2, 1, 69}, {15, 3, 1, 72},
    {16, 0, 2, 67},  {17, 0, 1, 69},    {17, 1, 1, 72},     {17, 2, 2, 76},    {18, 0, 2, 77}, {18, 2, 2, 74},
    {19, 0, 2, 74},  {19, 2, 1, 70},    {19, 3, 1, 69},     {20, 0, 2, 67},    {20, 2, 1, 65}, {20, 3, 1, 67},
};

// A soft electric-piano-like tone: harmonic partials, the upper ones gone quickly.
Timbre Piano() {
    return {.partials = {{1, 1.0f, 2.6f}, {2, 0.32f, 1.3f}, {3, 0.11f, 0.7f}, {4, 0.05f, 0.45f}, {5, 0.02f, 0.3f}},
            .attackSeconds = 0.008f,
            .releaseSeconds = 0.35f,
            .decayPitchExponent = 0.35f};
}

// A round bass: the fundamental with a little of the next harmonics, so it is heard on small
// speakers too.
Timbre Bass() {
    return {.partials = {{1, 1.0f, 2.8f}, {2, 0.45f, 1.4f}, {3, 0.2f, 0.7f}, {4, 0.08f, 0.4f}},
            .attackSeconds = 0.012f,
            .releaseSeconds = 0.3f};
}

// A soft-mallet marimba: the bar's 1 : 4 : 9.2 modes, short.
Timbre Marimba() {
    return {.partials = {{1, 1.0f, 0.55f}, {3.93, 0.18f, 0.14f}, {9.2, 0.04f, 0.04f}},
            .attackSeconds = 0.003f,
            .releaseSeconds = 0.15f,
            .decayPitchExponent = 0.4f};
}

// A vibraphone with its motor on: 1 : 4 : 10 modes and a slow tremolo.
Timbre Vibraphone() {
    return {.partials = {{1, 1.0f, 2.2f}, {4, 0.22f, 0.6f}, {10, 0.05f, 0.12f}},
            .attackSeconds = 0.003f,
            .releaseSeconds = 0.5f,
            .tremoloHz = 5.2f,
            .tremoloDepth = 0.25f,
            .decayPitchExponent = 0.25f};
}

class Writer {
public:
    explicit Writer(MusicScore& score) : score_(score) {}

    // `velocity` varies by up to ±8% (a player never strikes twice alike), from a fixed seed.
    void Play(Instrument instrument, int bar, double beat, double beats, int pitch, float velocity, float pan,
              double delaySeconds = 0) {
        ScoredNote scored;
        scored.instrument = instrument;
        scored.note.startSeconds = ((bar * kBeatsPerBar) + beat) * kBeatSeconds + delaySeconds;
        scored.note.durationSeconds = beats * kBeatSeconds;
        scored.note.frequencyHz = FrequencyOfMidi(pitch);
        scored.note.velocity = velocity * (1.0f + 0.08f * humanity_.Next());
        scored.note.pan = pan;
        score_.notes.push_back(scored);
    }

private:
    MusicScore& score_;
    Noise humanity_{0x5EED5u};
};

}  // namespace

MusicScore ThemeScore() {
    MusicScore score;
    // 32 kHz keeps everything the soft mix holds (its top rolls off from 7.5 kHz) at two
    // thirds of the memory and of the time to make it.
    score.sampleRate = 32000;
    score.peakDbfs = -12;
    score.loopSeconds = static_cast<double>(kBars.size()) * kBeatsPerBar * kBeatSeconds;
    score.instruments.resize(kInstrumentCount);
    score.instruments[kPiano] = Piano();
    score.instruments[kBass] = Bass();
    score.instruments[kMarimba] = Marimba();
    score.instruments[kVibraphone] = Vibraphone();
    score.roomDecaySeconds = 2.2f;
    score.roomWet = 0.22f;

    Writer w(score);
    for (int b = 0; b < static_cast<int>(kBars.size()); ++b) {
        const Bar& bar = kBars[static_cast<std::size_t>(b)];
        const bool changes = bar.lateBass != 0;
        const bool middle = b >= 8 && b < 16;  // the second part moves more

        // Bass: the root for the bar (or half of it), and in the middle part a fifth leading on.
        w.Play(kBass, b, 0, changes ? 2 : 3.6, bar.bass, 0.42f, 0);
        if (changes) w.Play(kBass, b, 2, 1.6, bar.lateBass, 0.38f, 0);
        if (middle && !changes) w.Play(kBass, b, 3, 0.9, bar.bass + 7, 0.25f, 0);

        // Piano: the chord rolled upwards on beat 1, and touched again more softly on beat 3.
        for (int half = 0; half < 2; ++half) {
            const Chord& chord = half == 1 && changes ? bar.lateChord : bar.chord;
            const float velocity = half == 0 ? 0.30f : 0.2f;
            for (std::size_t i = 0; i < chord.size(); ++i)
                w.Play(kPiano, b, 2.0 * half, 1.9, chord[i], velocity, -0.2f, 0.022 * static_cast<double>(i));
        }

        // Marimba: off-beat chord tones under the melody, in eighths through the middle part.
        constexpr int outer[] = {1, 2, 3, 2};
        constexpr int inner[] = {0, 1, 2, 3, 2, 1, 2, 3};
        const int steps = middle ? 8 : 4;
        for (int step = 0; step < steps; ++step) {
            const double beat = middle ? 0.5 * step : step + 0.5;
            const Chord& chord = beat >= 2 && changes ? bar.lateChord : bar.chord;
            const int tone = middle ? inner[step] : outer[step];
            const float velocity = middle ? (step % 2 == 0 ? 0.2f : 0.15f) : 0.17f;
            w.Play(kMarimba, b, beat, 0.45, chord[static_cast<std::size_t>(tone)], velocity,
                   tone % 2 == 0 ? -0.45f : 0.1f);
        }
    }
    for (const MelodyNote& m : kMelody) w.Play(kVibraphone, m.bar - 1, m.beat, m.beats * 0.95, m.pitch, 0.62f, 0.25f);
    return score;
}

}  // namespace sound::synth
