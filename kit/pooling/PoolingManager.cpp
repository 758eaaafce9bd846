/*
 * Builds a pool for each listed recipe at creation and routes requests to it by the recipe's
 * address, so two recipes with equal contents still have separate pools. Awake fills
 * recipePoolDict through CreatePool; Request goes through Find, which logs a recipe it does not
 * know.
 */
#include "kit/pooling/PoolingManager.h"

namespace ovrel {

void PoolingManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    transform().SetParent(nullptr, true);
    transform().SetAsFirstSibling();
    recipePoolDict.clear();
    for (const auto& recipe : poolRecipes) CreatePool(recipe, nullptr);
    for (const auto& pair : parentedRecipes) CreatePool(pair.recipe, pair.parent.get());
}

void PoolingManager::CreatePool(const std::shared_ptr<PoolRecipe>& recipe,
                                engine::Transform* poolableParent) {
    if (!recipe) {
        logger.LogError("A pool recipe of " + name() + " is missing");
        return;
    }
    if (!poolableParent)
        poolableParent =
            &engine::GameObject::Create(recipe->poolablePrefab + "_Parent", &transform())->transform();
    // The key is a raw address, so the entry also shares ownership of the recipe and keeps that
    // address valid while the entry exists.
    recipePoolDict[recipe.get()] = Entry{recipe, Pool::Create(*recipe, poolableParent)};
}

Pool* PoolingManager::Find(const PoolRecipe& recipe) {
    auto it = recipePoolDict.find(&recipe);
    if (it == recipePoolDict.end()) {
        logger.LogError("No pool for recipe " + recipe.name());
        return nullptr;
    }
    return it->second.pool.get();
}

StandardPoolable* PoolingManager::Request(const PoolRecipe& recipe,
                                          const Pool::Callback& beforeActivatingCallback) {
    Pool* p = Find(recipe);
    return p ? p->Request(beforeActivatingCallback) : nullptr;
}

bool PoolingManager::HasPool(const PoolRecipe& recipe) const {
    return recipePoolDict.count(&recipe) != 0;
}

// A recipe without a pool counts as empty here, with no error line, unlike in Find.
bool PoolingManager::IsPoolEmpty(const PoolRecipe& recipe) const {
    auto it = recipePoolDict.find(&recipe);
    return it == recipePoolDict.end() || it->second.pool->IsPoolEmpty();
}

}  // namespace ovrel
