#pragma once
// Layer-mask membership tests. Layer indices are taken modulo 32 as bits
// (index & 31), so -1 tests bit 31 and 33 tests bit 1.
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/engine/core/LayerMask.h"

namespace ovrel {

class OvrelLayerMaskExtensions {
  public:
    // False, with "Layer does not exist: <name>" through Logger, for a name
    // that names no layer.
    static bool HasLayer(engine::LayerMask mask, std::string_view layerName);
    static bool HasLayer(engine::LayerMask mask, int layerIndex) {
        return (static_cast<unsigned>(mask.value) >> (static_cast<unsigned>(layerIndex) & 31u)) & 1u;
    }
    static bool HasAllLayers(engine::LayerMask mask, std::span<const int> layers);
    static bool HasAllLayers(engine::LayerMask mask, std::initializer_list<int> layers) {
        return HasAllLayers(mask, std::span<const int>(layers.begin(), layers.size()));
    }
    // False for an empty list.
    static bool HasAnyLayer(engine::LayerMask mask, std::span<const int> layers);
    static bool HasAnyLayer(engine::LayerMask mask, std::initializer_list<int> layers) {
        return HasAnyLayer(mask, std::span<const int>(layers.begin(), layers.size()));
    }
    static bool HasAllLayers(engine::LayerMask mask, engine::LayerMask other) {
        return (mask.value & other.value) == other.value;
    }
    static bool HasAnyLayer(engine::LayerMask mask, engine::LayerMask other) {
        return (mask.value & other.value) != 0;
    }
};

}  // namespace ovrel
