// Levels from the samples; the spectrum from Hann-windowed blocks of 4096 frames of the mono
// mix, averaged (Welch's method), through a radix-2 FFT.
#include "sound/synth/ClipAnalysis.h"

#include "platform/audio/AudioClip.h"
#include "sound/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace sound::synth {
namespace {

// Turns a clip's 16-bit samples into figures for level, brightness, pitch content, loudness over
// time and loop smoothness. Levels, envelope and seam read the samples directly, channel by
// channel. Brightness and pitch classes share PowerSpectrum, which mixes to mono and runs Fft
// block by block. The block length sets the bin width in BinHz and must stay a power of two for
// Fft.
constexpr std::size_t kBlock = 4096;

// Samples are interleaved by channel: in stereo, frame 3 of channel 1 is at index 7. The result
// runs from -1 to just under 1.
double Sample(const platform::AudioClip& clip, std::size_t frame, int channel) {
    return clip.samples()[frame * static_cast<std::size_t>(clip.channels()) + static_cast<std::size_t>(channel)] /
           32768.0;
}

double Mono(const platform::AudioClip& clip, std::size_t frame) {
    double sum = 0;
    for (int c = 0; c < clip.channels(); ++c) sum += Sample(clip, frame, c);
    return sum / clip.channels();
}

// Transforms in place, without scaling; the length must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the entries in bit-reversed order, with `j` counting as `i` does but from the top bit
    // down. For 8 entries, 1 (001) trades places with 4 (100); the `i < j` test keeps a pair from
    // being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into one of `len`, doubling until the whole
    // array is one transform.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> unit(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= unit;
            }
        }
    }
}

// Returns bins 0 to 2048, as the upper half of a real signal's spectrum mirrors the lower. Powers
// are summed over the blocks and not divided by their number; both callers use ratios, where that
// scale cancels. An empty clip still runs one block of zeros.
std::vector<double> PowerSpectrum(const platform::AudioClip& clip) {
    const std::size_t frames = clip.frameCount();
    std::vector<double> power(kBlock / 2 + 1, 0.0);
    std::vector<std::complex<double>> block(kBlock);
    for (std::size_t start = 0; start < std::max<std::size_t>(frames, 1); start += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) {
            // The window fades each block to zero at its ends, so the cut edges do not smear power
            // across the bins. Past the clip's end the block is filled with zeros.
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kBlock);
            block[i] = start + i < frames ? Mono(clip, start + i) * hann : 0.0;
        }
        Fft(block);
        for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(block[k]);
    }
    return power;
}

// At 44100 Hz a bin is about 10.8 Hz wide, and bin 2048 is 22050 Hz.
double BinHz(std::size_t bin, const platform::AudioClip& clip) {
    return static_cast<double>(bin) * clip.sampleRate() / kBlock;
}

double SpectralCentroid(const platform::AudioClip& clip) {
    const std::vector<double> power = PowerSpectrum(clip);
    double weighted = 0, total = 0;
    // Bin 0 is skipped because it holds the constant offset, not a tone.
    for (std::size_t k = 1; k < power.size(); ++k) {
        weighted += BinHz(k, clip) * power[k];
        total += power[k];
    }
    return total > 0 ? weighted / total : 0;
}

}  // namespace

ClipLevels MeasureClip(const platform::AudioClip& clip) {
    ClipLevels levels;
    levels.seconds = clip.length();
    double peak = 0, energy = 0, sum = 0;
    for (std::int16_t s : clip.samples()) {
        const double x = s / 32768.0;
        peak = std::max(peak, std::fabs(x));
        energy += x * x;
        sum += x;
    }
    // At least 1, so an empty clip does not divide by zero.
    const double count = std::max<double>(1, static_cast<double>(clip.samples().size()));
    levels.peakDbfs = DecibelsOfGain(static_cast<float>(peak));
    levels.rmsDbfs = DecibelsOfGain(static_cast<float>(std::sqrt(energy / count)));
    levels.offset = sum / count;
    levels.centroidHz = SpectralCentroid(clip);
    return levels;
}

std::array<double, 12> PitchClassProfile(const platform::AudioClip& clip) {
    const std::vector<double> power = PowerSpectrum(clip);
    std::array<double, 12> classes{};
    double total = 0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        const double hz = BinHz(k, clip);
        // At 44100 Hz a bin is about a semitone wide at 180 Hz, so lower notes would blur
        // together.
        if (hz < 180 || hz > 4000) continue;
        // MIDI numbering, where 440 Hz is 69: 69 % 12 = 9, the class of A.
        const auto midi = static_cast<long>(std::lround(69 + 12 * std::log2(hz / 440)));
        classes[static_cast<std::size_t>(midi % 12)] += power[k];
        total += power[k];
    }
    if (total > 0)
        for (double& share : classes) share /= total;
    return classes;
}

std::vector<double> LoudnessEnvelope(const platform::AudioClip& clip, double windowSeconds) {
    // At least one frame, or the loop below would not advance.
    const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(windowSeconds * clip.sampleRate()));
    std::vector<double> envelope;
    for (std::size_t start = 0; start < clip.frameCount(); start += window) {
        const std::size_t end = std::min(clip.frameCount(), start + window);
        double energy = 0;
        for (std::size_t f = start; f < end; ++f)
            for (int c = 0; c < clip.channels(); ++c) energy += Sample(clip, f, c) * Sample(clip, f, c);
        // Divides by the frames really read, so a short last window is not understated.
        const double mean = energy / static_cast<double>((end - start) * static_cast<std::size_t>(clip.channels()));
        envelope.push_back(DecibelsOfGain(static_cast<float>(std::sqrt(mean))));
    }
    return envelope;
}

// A straight line has no second difference. The ramp 0, 0.1, 0.2, 0.3 gives 0 inside but 0.4 at
// the seam, where 0.3 drops back to 0. Each figure is the largest over all channels; under 3
// frames both stay 0.
SeamBend MeasureLoopSeam(const platform::AudioClip& clip) {
    SeamBend bend;
    const std::size_t n = clip.frameCount();
    if (n < 3) return bend;
    for (int c = 0; c < clip.channels(); ++c) {
        auto at = [&](std::size_t f) { return Sample(clip, f % n, c); };
        // Centred on the last frame and on the first, the only two that see both sides.
        bend.seam = std::max(
            {bend.seam, std::fabs(at(n - 2) - 2 * at(n - 1) + at(0)), std::fabs(at(n - 1) - 2 * at(0) + at(1))});
        for (std::size_t f = 1; f + 1 < n; ++f)
            bend.largestInside = std::max(bend.largestInside, std::fabs(at(f - 1) - 2 * at(f) + at(f + 1)));
    }
    return bend;
}

}  // namespace sound::synth
