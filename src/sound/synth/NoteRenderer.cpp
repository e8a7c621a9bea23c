// The inner loop of all synthesis: most of the time making the music is spent here. A decaying
// sine is a phasor that turns and shrinks by one fixed complex factor per frame, so the decay
// costs nothing extra; the soft onset, 1 - e^(-t/attack), is a second phasor that shrinks
// faster and is taken away from the first until it has died out.
#include "sound/synth/NoteRenderer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace sound::synth {
namespace {

// A partial stops when it is this far down, in the units of a partial of amplitude 1 struck
// at full velocity: 80 dB under the loudest partial, and under the 16-bit floor once a mix of
// notes is scaled to its peak. Soft notes and faint partials stop sooner.
constexpr double kSilence = 1e-4;
constexpr double kOnsetGone = 1e-7;  // what is left of the onset when it is dropped
constexpr double kDecayReferenceHz = 261.63;

using Phasor = std::complex<double>;

// The plain product: std::complex's own operator checks for infinities and NaNs on every call,
// which costs more than the multiplication (and none can arise here).
inline void Turn(Phasor& z, Phasor by) {
    z = Phasor(z.real() * by.real() - z.imag() * by.imag(), z.real() * by.imag() + z.imag() * by.real());
}

// Multiplier per frame that makes a value fall to 1/e in `seconds`.
double DecayPerFrame(double seconds, int rate) { return std::exp(-1.0 / (seconds * rate)); }

// Frames for a factor `perFrame` (< 1) to bring a value down by `ratio` (< 1).
double FramesToFall(double ratio, double perFrame) { return std::log(ratio) / std::log(perFrame); }

struct Output {
    float* samples;
    std::size_t frames;
    bool wraps;
    float gains[2];
};

// Writes `count` frames of the partial from `frame` on, turning the phasors by their factors.
template <int Channels, bool Onset, bool Tremolo>
void Write(const Output& out, std::size_t& frame, std::size_t count, Phasor& tone, Phasor& onset, Phasor toneStep,
           Phasor onsetStep, Phasor& tremolo, Phasor tremoloStep, double tremoloDepth) {
    while (count > 0) {
        const std::size_t run = std::min(count, out.frames - frame);
        float* at = out.samples + frame * Channels;
        for (std::size_t i = 0; i < run; ++i, at += Channels) {
            double value = tone.imag();
            if constexpr (Onset) value -= onset.imag();
            if constexpr (Tremolo) value *= 1.0 - tremoloDepth * 0.5 * (1.0 - tremolo.real());
            const auto v = static_cast<float>(value);
            at[0] += v * out.gains[0];
            if constexpr (Channels == 2) at[1] += v * out.gains[1];
            Turn(tone, toneStep);
            if constexpr (Onset) Turn(onset, onsetStep);
            if constexpr (Tremolo) Turn(tremolo, tremoloStep);
        }
        count -= run;
        frame += run;
        if (frame == out.frames) {
            if (!out.wraps) return;
            frame = 0;
        }
    }
}

template <int Channels>
void WriteAny(bool withOnset, bool withTremolo, const Output& out, std::size_t& frame, std::size_t count, Phasor& tone,
              Phasor& onset, Phasor toneStep, Phasor onsetStep, Phasor& tremolo, Phasor tremoloStep, double depth) {
    if (withOnset && withTremolo)
        Write<Channels, true, true>(out, frame, count, tone, onset, toneStep, onsetStep, tremolo, tremoloStep, depth);
    else if (withOnset)
        Write<Channels, true, false>(out, frame, count, tone, onset, toneStep, onsetStep, tremolo, tremoloStep, depth);
    else if (withTremolo)
        Write<Channels, false, true>(out, frame, count, tone, onset, toneStep, onsetStep, tremolo, tremoloStep, depth);
    else
        Write<Channels, false, false>(out, frame, count, tone, onset, toneStep, onsetStep, tremolo, tremoloStep, depth);
}

}  // namespace

void RenderNote(SampleBuffer& buffer, const Timbre& timbre, const Note& note) {
    const int rate = buffer.sampleRate();
    const double startAt = std::round(note.startSeconds * rate);
    if (startAt < 0 || buffer.frames() == 0) return;
    const auto start = static_cast<std::size_t>(startAt);
    if (!buffer.wraps() && start >= buffer.frames()) return;

    Output out{buffer.data(), buffer.frames(), buffer.wraps(), {1, 0}};
    if (buffer.channels() == 2) {
        const double angle = (static_cast<double>(note.pan) + 1.0) * std::numbers::pi / 4.0;
        out.gains[0] = static_cast<float>(std::cos(angle));
        out.gains[1] = static_cast<float>(std::sin(angle));
    }
    const double dampAt = std::max(0.0, std::round(note.durationSeconds * rate));
    const double attack = DecayPerFrame(timbre.attackSeconds, rate);
    const double onsetFrames = FramesToFall(kOnsetGone, attack);
    const double damper = DecayPerFrame(timbre.releaseSeconds, rate);
    const double pitchScale = std::pow(kDecayReferenceHz / note.frequencyHz, timbre.decayPitchExponent);
    const bool tremolo = timbre.tremoloHz > 0 && timbre.tremoloDepth > 0;
    const Phasor tremoloStep = std::polar(1.0, 2 * std::numbers::pi * timbre.tremoloHz / rate);

    for (const Partial& partial : timbre.partials) {
        const double hz = note.frequencyHz * partial.ratio;
        const double peak = static_cast<double>(partial.amplitude) * note.velocity;
        if (hz >= 0.45 * rate || peak <= kSilence) continue;
        const double decay = DecayPerFrame(partial.decaySeconds * pitchScale, rate);
        const Phasor turn = std::polar(1.0, 2 * std::numbers::pi * hz / rate);

        // Where the envelope changes: the onset dies out, the damper falls, the partial is
        // 80 dB down (sooner when the damper has fallen).
        const double undamped = FramesToFall(kSilence / peak, decay);
        double end = undamped;
        if (undamped > dampAt) end = dampAt + FramesToFall(kSilence / (peak * std::pow(decay, dampAt)), decay * damper);
        if (!buffer.wraps()) end = std::min(end, static_cast<double>(buffer.frames() - start));
        const double breaks[] = {std::min(onsetFrames, end), std::min(dampAt, end), end};

        Phasor tone(0, 0), onset(0, 0), wobble(1, 0);
        tone = onset = std::polar(peak, 0.0);
        std::size_t frame = start;
        double done = 0;
        while (done < end) {
            double next = end;
            for (double b : breaks)
                if (b > done) next = std::min(next, b);
            const bool inOnset = done < onsetFrames;
            const double shrink = done < dampAt ? decay : decay * damper;
            const Phasor toneStep = turn * shrink;
            const Phasor onsetStep = toneStep * attack;
            const auto count = static_cast<std::size_t>(std::ceil(next) - std::ceil(done));
            if (buffer.channels() == 2)
                WriteAny<2>(inOnset, tremolo, out, frame, count, tone, onset, toneStep, onsetStep, wobble, tremoloStep,
                            timbre.tremoloDepth);
            else
                WriteAny<1>(inOnset, tremolo, out, frame, count, tone, onset, toneStep, onsetStep, wobble, tremoloStep,
                            timbre.tremoloDepth);
            done = next;
        }
    }
}

}  // namespace sound::synth
