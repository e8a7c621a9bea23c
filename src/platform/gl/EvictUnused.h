// Freeing GPU copies that no frame has used for a while, shared by the renderer's caches.
#pragma once

namespace platform::gl {

// `map` holds values with a `lastUsedFrame`; `free` releases one value's GL objects.
template <class Map, class Free>
void EvictUnused(Map& map, long frame, long keepFrames, Free free) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsedFrame > keepFrames) {
            free(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::gl
