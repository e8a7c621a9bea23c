// Each effect is a few struck partials (wood modes, bell partials, harmonics) and, for the
// knocks, a very short burst of filtered noise for the moment of contact. Levels are set by
// the peak each clip is scaled to, well below full scale: effects sound over the music, never
// at the edge of clipping.
#include "sound/synth/SoundEffects.h"

#include "platform/audio/AudioClip.h"
#include "sound/synth/Noise.h"
#include "sound/synth/NoteRenderer.h"
#include "sound/synth/OnePoleFilter.h"
#include "sound/synth/Reverb.h"
#include "sound/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace sound::synth {
namespace {

constexpr int kRate = 44100;

SampleBuffer Mono(double seconds) { return SampleBuffer(kRate, 1, static_cast<std::size_t>(seconds * kRate)); }

// A burst of noise that dies away in `decaySeconds`, kept to the band between the two corners.
void NoiseBurst(SampleBuffer& out, double startSeconds, float amplitude, float decaySeconds, float lowHz, float highHz,
                std::uint32_t seed) {
    Noise noise(seed);
    OnePoleFilter lowCut(lowHz, kRate), highCut(highHz, kRate);
    const float decay = std::exp(-1.0f / (decaySeconds * kRate));
    const float onset = std::exp(-1.0f / (0.0003f * kRate));  // a third of a millisecond
    float level = amplitude, rising = 1;
    for (auto frame = static_cast<std::size_t>(startSeconds * kRate); frame < out.frames() && level > 1e-5f; ++frame) {
        out.at(frame, 0) += lowCut.HighPass(highCut.LowPass(noise.Next())) * level * (1 - rising);
        level *= decay;
        rising *= onset;
    }
}

void Strike(SampleBuffer& out, const Timbre& timbre, double startSeconds, double hz, float velocity = 1,
            double durationSeconds = 1e9) {
    Note note;
    note.startSeconds = startSeconds;
    note.frequencyHz = hz;
    note.velocity = velocity;
    note.durationSeconds = durationSeconds;
    RenderNote(out, timbre, note);
}

// Echoes of a small room mixed in at `wet` (the chimes only: knocks stay dry and close).
void AddRoom(SampleBuffer& buffer, float decaySeconds, float wet) {
    Reverb room(kRate, decaySeconds, 0.35f);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        float left = 0, right = 0;
        room.Process(buffer.at(i, 0), left, right);
        buffer.at(i, 0) += wet * 0.5f * (left + right);
    }
}

// No offset, a fade over the last `fadeSeconds` so the clip ends in silence, then 16-bit PCM.
std::shared_ptr<platform::AudioClip> Finish(SampleBuffer& buffer, const std::string& name, float peakDbfs,
                                            double fadeSeconds) {
    OnePoleFilter dc(20, kRate);
    for (std::size_t i = 0; i < buffer.frames(); ++i) buffer.at(i, 0) = dc.HighPass(buffer.at(i, 0));
    const auto fade = std::min(buffer.frames(), static_cast<std::size_t>(fadeSeconds * kRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const double x = static_cast<double>(i + 1) / static_cast<double>(fade);  // 1/fade .. 1
        buffer.at(buffer.frames() - fade + i, 0) *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
    return buffer.ToClip(name, peakDbfs);
}

// Hard maple: the modes of a small block, inharmonic, gone within a few tens of milliseconds.
Timbre WoodBlock(float lengthScale) {
    return {.partials = {{1.0, 1.0f, 0.040f * lengthScale},
                         {1.72, 0.45f, 0.022f * lengthScale},
                         {2.93, 0.22f, 0.012f * lengthScale},
                         {4.11, 0.10f, 0.007f * lengthScale}},
            .attackSeconds = 0.0004f};
}

// The board under the piece: one low, quickly damped body resonance.
Timbre BoardBody(float lengthScale) {
    return {.partials = {{1.0, 1.0f, 0.050f * lengthScale}, {2.0, 0.2f, 0.025f * lengthScale}},
            .attackSeconds = 0.0012f};
}

// A small tuned chime: strong fundamental, a soft octave and a few bell-like upper partials
// that fade first, so it rings round rather than sharp.
Timbre Chime() {
    return {.partials = {{1.0, 1.0f, 0.90f},
                         {2.0, 0.22f, 0.45f},
                         {3.01, 0.07f, 0.22f},
                         {4.17, 0.06f, 0.12f},
                         {5.43, 0.03f, 0.07f}},
            .attackSeconds = 0.0015f,
            .decayPitchExponent = 0.3f};
}

// A wooden "tock": a piece set down on the board.
std::shared_ptr<platform::AudioClip> MakePieceMoveSound(const std::string& name) {
    SampleBuffer out = Mono(0.16);
    Strike(out, WoodBlock(1), 0, 760);
    Strike(out, BoardBody(1), 0, 190, 0.7f);
    NoiseBurst(out, 0, 0.35f, 0.0018f, 1500, 6500, 0x51u);
    return Finish(out, name, -6, 0.03);
}

// A heavier knock: a piece knocked against the taken one, then set down.
std::shared_ptr<platform::AudioClip> MakeCaptureSound(const std::string& name) {
    SampleBuffer out = Mono(0.26);
    // The clack of piece against piece, then the heavier knock of the piece landing.
    Strike(out, WoodBlock(0.4f), 0, 1350, 0.45f);
    NoiseBurst(out, 0, 0.4f, 0.0025f, 1800, 7000, 0xC4u);
    constexpr double landing = 0.026;
    Strike(out, WoodBlock(1.5f), landing, 480);
    Strike(out, BoardBody(1.6f), landing, 130, 0.9f);
    NoiseBurst(out, landing, 0.25f, 0.002f, 900, 4500, 0x2Au);
    return Finish(out, name, -4, 0.04);
}

// A small two-note chime, a major third falling.
std::shared_ptr<platform::AudioClip> MakeCheckmateSound(const std::string& name) {
    SampleBuffer out = Mono(1.5);
    Strike(out, Chime(), 0, FrequencyOfMidi(76), 0.9f);     // E5
    Strike(out, Chime(), 0.19, FrequencyOfMidi(72), 1.0f);  // C5
    AddRoom(out, 1.2f, 0.18f);
    return Finish(out, name, -6, 0.45);
}

// A rising major arpeggio of chimes.
std::shared_ptr<platform::AudioClip> MakeWinSound(const std::string& name) {
    SampleBuffer out = Mono(2.0);
    constexpr int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) Strike(out, Chime(), 0.11 * i, FrequencyOfMidi(notes[i]), 0.7f + 0.1f * i);
    AddRoom(out, 1.4f, 0.2f);
    return Finish(out, name, -5, 0.6);
}

// A soft, muted double buzz.
std::shared_ptr<platform::AudioClip> MakeWrongSquareSound(const std::string& name) {
    SampleBuffer out = Mono(0.24);
    // Odd harmonics make it a buzz; two low-passes take its edge off, so it is muted, not harsh.
    const Timbre buzz{
        .partials =
            {{1, 1.0f, 0.4f}, {2, 0.25f, 0.4f}, {3, 0.5f, 0.4f}, {5, 0.3f, 0.4f}, {7, 0.18f, 0.4f}, {9, 0.1f, 0.4f}},
        .attackSeconds = 0.006f,
        .releaseSeconds = 0.008f};
    Strike(out, buzz, 0, 165, 1.0f, 0.07);
    Strike(out, buzz, 0.115, 156, 0.9f, 0.075);
    OnePoleFilter first(900, kRate), second(1400, kRate);
    for (std::size_t i = 0; i < out.frames(); ++i) out.at(i, 0) = second.LowPass(first.LowPass(out.at(i, 0)));
    return Finish(out, name, -14, 0.02);
}

// A light click.
std::shared_ptr<platform::AudioClip> MakeButtonClickSound(const std::string& name) {
    SampleBuffer out = Mono(0.05);
    const Timbre tick{.partials = {{1.0, 1.0f, 0.005f}, {1.62, 0.4f, 0.003f}, {0.5, 0.3f, 0.008f}},
                      .attackSeconds = 0.0003f};
    Strike(out, tick, 0, 2400);
    NoiseBurst(out, 0, 0.25f, 0.001f, 2000, 9000, 0x77u);
    return Finish(out, name, -10, 0.01);
}

// Two soft, short chimes an octave above the others, the same note twice: noticed over the
// game, never alarming.
std::shared_ptr<platform::AudioClip> MakeLowTimeSound(const std::string& name) {
    SampleBuffer out = Mono(0.7);
    const Timbre soft{.partials = {{1.0, 1.0f, 0.16f}, {2.0, 0.12f, 0.08f}, {3.01, 0.04f, 0.05f}},
                      .attackSeconds = 0.004f};
    Strike(out, soft, 0, FrequencyOfMidi(84), 0.8f);     // C6
    Strike(out, soft, 0.16, FrequencyOfMidi(84), 0.7f);  // and again
    AddRoom(out, 0.6f, 0.12f);
    return Finish(out, name, -14, 0.2);
}

}  // namespace

std::shared_ptr<platform::AudioClip> MakeSoundEffect(SoundEffect effect) {
    const std::string name = NameOf(effect);
    switch (effect) {
        case SoundEffect::PieceMove: return MakePieceMoveSound(name);
        case SoundEffect::Capture: return MakeCaptureSound(name);
        case SoundEffect::Checkmate: return MakeCheckmateSound(name);
        case SoundEffect::Win: return MakeWinSound(name);
        case SoundEffect::WrongSquare: return MakeWrongSquareSound(name);
        case SoundEffect::ButtonClick: return MakeButtonClickSound(name);
        case SoundEffect::LowTime: return MakeLowTimeSound(name);
    }
    return nullptr;
}

}  // namespace sound::synth
