#pragma once
// A pooled object: parked (inactive, inside its pool) or out (active).
//
// Leaving the pool activates the object, then raises PoolLeaveEvent; returning
// moves it back under its parking node (keeping its world position),
// deactivates it, then raises PoolReturnEvent. Dispose gives the object back:
// to its pool when it has a live one, else the whole object is destroyed.
// Disposing an object that is already parked changes nothing.
#include <memory>

#include "platform/engine/core/Engine.h"

namespace ovrel {

class Pool;

class StandardPoolable : public engine::MonoBehaviour {
  public:
    engine::Event<StandardPoolable&> PoolLeaveEvent;
    engine::Event<StandardPoolable&> PoolReturnEvent;

    bool insidePool = false;
    std::weak_ptr<Pool> pool;
    engine::Ref<engine::Transform> poolParent;

    void InitPoolable(const std::shared_ptr<Pool>& owner, engine::Transform* parent);
    void HandlePoolLeave();
    void HandlePoolReturn();
    virtual void Dispose();
};

}  // namespace ovrel
