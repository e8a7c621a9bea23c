// Numbers for meshes, textures, fonts and clips that are never handed out twice, so a renderer's
// cache cannot mistake a new resource for a freed one.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

inline std::uint64_t NextResourceId() {
    static std::atomic<std::uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace platform
