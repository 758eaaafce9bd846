/*
 * Tests layers by name or by list against the bits of a mask.
 */
#include "kit/physics/OvrelLayerMaskExtensions.h"

#include <string>

#include "kit/core/Logger.h"

namespace ovrel {

namespace {
unsigned Bit(int layer) {
    // Masking keeps the shift below 32, since shifting a 32-bit value further is undefined.
    return 1u << (static_cast<unsigned>(layer) & 31u);
}
}  // namespace

bool OvrelLayerMaskExtensions::HasLayer(engine::LayerMask mask, std::string_view layerName) {
    const int index = engine::LayerMask::NameToLayer(layerName);
    // An unknown name must stop here, because the index overload would read -1 as bit 31.
    if (index == -1) {
        Logger::Log("Layer does not exist: " + std::string(layerName));
        return false;
    }
    return HasLayer(mask, index);
}

// An empty list gives true, as no layer is missing.
bool OvrelLayerMaskExtensions::HasAllLayers(engine::LayerMask mask, std::span<const int> layers) {
    const auto bits = static_cast<unsigned>(mask.value);
    for (int layer : layers)
        if ((bits & Bit(layer)) == 0) return false;
    return true;
}

bool OvrelLayerMaskExtensions::HasAnyLayer(engine::LayerMask mask, std::span<const int> layers) {
    const auto bits = static_cast<unsigned>(mask.value);
    for (int layer : layers)
        if ((bits & Bit(layer)) != 0) return true;
    return false;
}

}  // namespace ovrel
