/*
 * Forwards the unload request to the current engine and returns its operation.
 */
#include "platform/engine/scene/Resources.h"

#include "platform/engine/core/Engine.h"

namespace engine {

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return Engine::Current().UnloadUnusedAssets();
}

}  // namespace engine
