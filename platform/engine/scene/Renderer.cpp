#include "platform/engine/scene/Renderer.h"

#include "platform/engine/core/GameObject.h"

namespace engine {

bool Renderer::isVisible() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
