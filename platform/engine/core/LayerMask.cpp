/*
 * Keeps one process-wide table of layer names and converts between names, indices and bit masks.
 */
#include "platform/engine/core/LayerMask.h"

#include <array>

#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built on first use, so code running during static initialisation can already call this.
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}
// Exists for its initialiser, which registers the reset that puts the default names back.
const bool resetRegistered = [] {
    RegisterStaticReset([] { Names() = DefaultNames(); });
    return true;
}();
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them, index 3 by default.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        // With the default names, Default and UI give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
