// sounds: makes every sound of the game, prints how long each took to make and what it
// measures (length, peak, loudness, brightness, and for the music its loop seam), and with
// --out writes them as WAV files to listen to.
#include "platform/audio/AudioClip.h"
#include "sound/synth/ClipAnalysis.h"
#include "sound/synth/MusicRenderJob.h"
#include "sound/synth/MusicScore.h"
#include "sound/synth/SoundEffects.h"
#include "sound/synth/SoundLibrary.h"
#include "sound/synth/WavWriter.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using sound::synth::SoundLibrary;

// Makes the clips one after another through Time, which pairs each clip with its making time, and
// keeps them in `made` until the work is over. A table is then printed from measurements taken on
// the finished clips, and WAV files are written last, if a directory was given. The music must be
// the last entry in `made`, since the loop seam is measured on made.back().
constexpr const char* kUsage =
    "usage: sounds [--out DIR]\n"
    "  Makes the six sound effects and the music track and prints, for each, the time it took\n"
    "  to make, its length, peak and RMS level (dBFS) and spectral centroid; for the music also\n"
    "  the bend at its loop seam beside the largest one inside. --out DIR writes NAME.wav files.\n";

struct Made {
    std::shared_ptr<platform::AudioClip> clip;
    double milliseconds;
};

// steady_clock is not moved by changes to the system time, and the clock is read again as soon as
// make() returns, so the figure covers the making alone and not the measuring.
Made Time(const std::function<std::shared_ptr<platform::AudioClip>()>& make) {
    const auto start = std::chrono::steady_clock::now();
    auto clip = make();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {std::move(clip), took.count()};
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --out as the last word has no directory after it, fails this test and ends in the
        // unknown option error.
        if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "error: unknown option " << args[i] << "\n\n" << kUsage;
            return 2;
        }
    }
    try {
        std::vector<Made> made;
        for (auto effect : sound::synth::kSoundEffects)
            made.push_back(Time([effect] { return sound::synth::MakeSoundEffect(effect); }));
        made.push_back(Time([] {
            sound::synth::MusicRenderJob job(sound::synth::ThemeScore(), SoundLibrary::kMusicName);
            // The work is done in the loop's condition: Step is called again until it returns
            // true, and clip() is taken after that.
            while (!job.Step(std::chrono::seconds(60))) {
            }
            return job.clip();
        }));

        std::printf("%-14s %9s %8s %9s %8s %12s\n", "sound", "make ms", "seconds", "peak dBFS", "RMS dBFS",
                    "centroid Hz");
        for (const Made& m : made) {
            const auto levels = sound::synth::MeasureClip(*m.clip);
            std::printf("%-14s %9.2f %8.3f %9.2f %8.2f %12.0f\n", m.clip->name().c_str(), m.milliseconds,
                        levels.seconds, levels.peakDbfs, levels.rmsDbfs, levels.centroidHz);
        }
        // A seam bend no larger than the largest inside means the jump back to the start is no
        // sharper than what the music already holds.
        const auto seam = sound::synth::MeasureLoopSeam(*made.back().clip);
        std::printf("music loop seam: bend %.5f, largest inside %.5f (of full scale)\n", seam.seam, seam.largestInside);

        if (!out.empty()) {
            // Creates missing parent directories too and accepts a directory that already exists;
            // a failure throws and ends in status 2.
            std::filesystem::create_directories(out);
            for (const Made& m : made) {
                const std::string path = (std::filesystem::path(out) / (m.clip->name() + ".wav")).string();
                sound::synth::WriteWav(*m.clip, path);
                std::printf("wrote %s\n", path.c_str());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
