#include "platform/engine/scene/Renderer.h"

#include <cstdint>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/NameHash.h"

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Renderer::isVisible() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
