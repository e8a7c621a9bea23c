// Assembles the headless backend.
#include "platform/headless/HeadlessBackend.h"

namespace platform {

// Builds the three parts and takes their raw pointers before std::move empties the unique_ptrs;
// those pointers last only as long as the backend that owns the objects.
HeadlessParts CreateHeadlessBackend(int width, int height) {
    HeadlessParts parts;
    auto window = std::make_unique<HeadlessWindow>(width, height);
    auto renderer = std::make_unique<HeadlessRenderer>();
    auto audio = std::make_unique<HeadlessAudioDevice>();
    parts.window = window.get();
    parts.renderer = renderer.get();
    parts.audio = audio.get();
    parts.backend.window = std::move(window);
    parts.backend.renderer = std::move(renderer);
    parts.backend.audio = std::move(audio);
    return parts;
}

}  // namespace platform
