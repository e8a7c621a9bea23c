// The layer names of the project.
#include "platform/render/Layers.h"

#include "platform/Log.h"

#include <array>

namespace platform {

namespace {
// Keeps the 32 layer names in one table, built with the predefined names on first use. Define
// writes to it, and the lookups and GetMask read it by a linear search. A slot without a name
// holds an empty string.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

bool Layers::Define(int index, const std::string& name) {
    if (index < 0 || index >= 32 || name.empty()) {
        LogError("layer " + std::to_string(index) + " \"" + name + "\" cannot be defined");
        return false;
    }
    // Giving a layer the name it already has passes, since only a different index counts as a
    // clash.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != index) {
        LogError("layer \"" + name + "\" already is layer " + std::to_string(existing));
        return false;
    }
    Names()[static_cast<std::size_t>(index)] = name;
    return true;
}

int Layers::NameToLayer(const std::string& name) {
    // An empty name must not match, or it would find the first unnamed slot.
    for (std::size_t i = 0; i < 32; ++i)
        if (!name.empty() && Names()[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int index) {
    if (index < 0 || index >= 32) return "";
    return Names()[static_cast<std::size_t>(index)];
}

LayerMask LayerMask::GetMask(std::initializer_list<const char*> names) {
    // Starts from 0 because a default mask holds every layer. "Water" and "UI" give 1 << 4 | 1 <<
    // 5 = 48.
    LayerMask mask{0};
    for (const char* name : names)
        if (int layer = Layers::NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

}  // namespace platform
