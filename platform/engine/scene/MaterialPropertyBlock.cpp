#include "platform/engine/scene/MaterialPropertyBlock.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
