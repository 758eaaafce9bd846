#pragma once
// An authored definition of what a pool creates: a template prefab whose root
// carries a StandardPoolable, and how many copies to make up front. A recipe
// is an asset: its identity (the object itself) keys the pooling manager's
// pools.
#include <string>

#include "platform/engine/scene/Assets.h"

namespace ovrel {

class StandardPoolable;

class PoolRecipe : public engine::Asset {
  public:
    using engine::Asset::Asset;

    // The most copies a pool makes up front; a pool given a larger starting
    // size makes this many (with an error line).
    static constexpr int kMaxStartingPoolSize = 100'000;

    int startingPoolSize = 0;
    // Name of the registered template prefab.
    std::string poolablePrefab;

    // The live PoolingManager's Request for this recipe without a callback;
    // nullptr with an error line when no manager is live.
    StandardPoolable* Request() const;
    template <class T>
    T* Request() const;
};

}  // namespace ovrel
