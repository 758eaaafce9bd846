#pragma once
// The parked objects of one recipe, first in, first out.
//
// A request takes the oldest parked object while at least two are parked;
// otherwise it creates a new one (in a development build it first logs the
// information line "Pool | No more inactive objects inside pool with parent: "
// + the parking node's name). The pool never hands out its last parked
// object. Parked objects that were destroyed meanwhile are skipped. A pool
// makes at most PoolRecipe::kMaxStartingPoolSize starting copies.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/core/NamedLogger.h"
#include "kit/pooling/StandardPoolable.h"

namespace ovrel {

class PoolRecipe;

class Pool : public std::enable_shared_from_this<Pool> {
  public:
    using Callback = std::function<void(StandardPoolable&)>;

    // Made through Create, which also fills the pool with the recipe's
    // starting copies.
    static std::shared_ptr<Pool> Create(const PoolRecipe& recipe, engine::Transform* parent);

    // A new copy of the template, parked; nullptr (logged) when the template
    // has no StandardPoolable on its root.
    StandardPoolable* CreatePoolable();
    // An object out of the pool; `beforeActivatingCallback` sees it still
    // inactive. nullptr only when no copy can be made.
    StandardPoolable* Request(const Callback& beforeActivatingCallback = {});
    void Reclaim(StandardPoolable& poolable);
    // Fewer than two objects parked.
    bool IsPoolEmpty() const;
    int parkedCount() const;
    // A parked object to inspect, made when none is parked; it stays parked.
    StandardPoolable* Specimen();

    const std::string& poolablePrefab() const { return poolablePrefab_; }
    engine::Transform* poolableParent() const { return poolableParent_.get(); }

  private:
    Pool(const PoolRecipe& recipe, engine::Transform* parent);
    void DropDead();

    std::string poolablePrefab_;
    engine::Ref<engine::Transform> poolableParent_;
    std::vector<engine::Ref<StandardPoolable>> poolQueue_;
    std::size_t head_ = 0;  // first live entry of poolQueue_
    NamedLogger logger{"Pool"};
};

}  // namespace ovrel
