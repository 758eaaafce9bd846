/*
 * Forwards a request to the live PoolingManager, looked up on each call, with this recipe object
 * itself as the key.
 */
#include "kit/pooling/PoolRecipe.h"

#include "kit/pooling/PoolingManager.h"

namespace ovrel {

StandardPoolable* PoolRecipe::Request() const {
    PoolingManager* manager = PoolingManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("PoolRecipe | No live PoolingManager to request " + name() + " from");
        return nullptr;
    }
    return manager->Request(*this);
}

}  // namespace ovrel
