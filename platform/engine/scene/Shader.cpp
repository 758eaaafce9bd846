#include "platform/engine/scene/Shader.h"

#include "platform/engine/core/NameHash.h"

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

}  // namespace engine
