#pragma once
// The scene's pools, one per recipe, and the requests for pooled objects.
//
// At creation (unless stray) the manager detaches its object from any parent,
// moves it to the first place among the scene's roots, and creates a pool for
// each recipe of `poolRecipes` (parked under a new child named after the
// template with "_Parent" appended) and of `parentedRecipes` (parked under the
// authored node). It does not persist across scene loads.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "kit/core/NamedLogger.h"
#include "kit/pooling/Pool.h"
#include "kit/pooling/PoolRecipe.h"

namespace ovrel {

struct ParentRecipePair {
    std::shared_ptr<PoolRecipe> recipe;
    engine::Ref<engine::Transform> parent;
};

class PoolingManager : public MonoSingleton<PoolingManager> {
  public:
    std::vector<std::shared_ptr<PoolRecipe>> poolRecipes;
    std::vector<ParentRecipePair> parentedRecipes;

    void Awake() override;

    void CreatePool(const std::shared_ptr<PoolRecipe>& recipe, engine::Transform* poolableParent);
    // nullptr with an error line for a recipe without a pool.
    StandardPoolable* Request(const PoolRecipe& recipe, const Pool::Callback& beforeActivatingCallback = {});
    // The object's component T. When the recipe's template does not carry a T
    // nothing leaves the pool: the answer is nullptr with an error line naming
    // the recipe.
    template <class T>
    T* Request(const PoolRecipe& recipe, const Pool::Callback& beforeActivatingCallback = {}) {
        Pool* p = Find(recipe);
        if (!p) return nullptr;
        StandardPoolable* specimen = p->Specimen();
        if (!specimen || !specimen->gameObject()->GetComponent<T>()) {
            logger.LogError("The template of recipe " + recipe.name() +
                            " does not carry the requested component; nothing was taken from its pool");
            return nullptr;
        }
        StandardPoolable* out = p->Request(beforeActivatingCallback);
        return out ? out->gameObject()->GetComponent<T>() : nullptr;
    }
    bool HasPool(const PoolRecipe& recipe) const;
    bool IsPoolEmpty(const PoolRecipe& recipe) const;

  private:
    Pool* Find(const PoolRecipe& recipe);

    struct Entry {
        std::shared_ptr<PoolRecipe> recipe;
        std::shared_ptr<Pool> pool;
    };
    std::unordered_map<const PoolRecipe*, Entry> recipePoolDict;
    NamedLogger logger{"PoolingManager"};
};

template <class T>
T* PoolRecipe::Request() const {
    PoolingManager* manager = PoolingManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("PoolRecipe | No live PoolingManager to request " + name() + " from");
        return nullptr;
    }
    return manager->Request<T>(*this);
}

}  // namespace ovrel
