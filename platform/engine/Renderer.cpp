/*
 * Hashes shader property names to ids, looks up float properties, and derives a renderer's
 * visibility.
 */
#include "platform/engine/Renderer.h"

#include <cstdint>

#include "platform/engine/GameObject.h"

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    // FNV-1a over the name: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Unsigned bytes matter: a signed char above 127 would sign-extend and change the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// An id that was never set reads as 0.
float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Renderer::isVisible() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
