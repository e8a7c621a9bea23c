// Named layers 0..31 and masks of them. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" always exist; the app names the others.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace platform {

struct LayerMask {
    std::uint32_t value = ~0u;

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }
    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    // Every layer except "Ignore Raycast": what ray casts hit unless told otherwise.
    static constexpr LayerMask DefaultRaycastLayers() { return {~(1u << 2)}; }
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<const char*> names);
};

class Layers {
public:
    // Names layer `index` (8..31 are free); an existing name elsewhere or an index out of range
    // is refused with a logged error.
    static bool Define(int index, const std::string& name);
    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer.
    static std::string LayerToName(int index);
};

}  // namespace platform
