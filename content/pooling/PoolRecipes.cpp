/*
 * Keeps pool recipes in the asset registry: registering stores a factory under a path made from
 * the prefab's name, and loading asks the registry for that same path.
 */
#include "content/pooling/PoolRecipes.h"

#include <functional>

#include "platform/engine/scene/Assets.h"

namespace content {

void RegisterPoolRecipe(const std::string& prefab, int size) {
    // Name and size are captured by value, since the stored factory can run after this call has
    // returned.
    engine::AssetRegistry::Register<ovrel::PoolRecipe>(
        "Pools/" + prefab, std::function<std::shared_ptr<ovrel::PoolRecipe>()>([prefab, size] {
            auto recipe = std::make_shared<ovrel::PoolRecipe>(prefab);
            recipe->poolablePrefab = prefab;
            recipe->startingPoolSize = size;
            return recipe;
        }));
}

std::shared_ptr<ovrel::PoolRecipe> LoadPoolRecipe(const std::string& prefab) {
    return engine::AssetRegistry::Load<ovrel::PoolRecipe>("Pools/" + prefab);
}

}  // namespace content
