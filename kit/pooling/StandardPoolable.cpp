/*
 * Moves an object between parked and out: Pool drives InitPoolable, HandlePoolLeave and
 * HandlePoolReturn, and Dispose is the object's own way back.
 */
#include "kit/pooling/StandardPoolable.h"

#include "kit/pooling/Pool.h"

namespace ovrel {

void StandardPoolable::InitPoolable(const std::shared_ptr<Pool>& owner, engine::Transform* parent) {
    pool = owner;
    poolParent = parent;
    insidePool = true;
    transform().SetParent(parent, true);
    gameObject()->SetActive(false);
}

void StandardPoolable::HandlePoolLeave() {
    // Cleared before the event is raised, so a handler may already Dispose the object; Reclaim
    // would ignore it otherwise.
    insidePool = false;
    gameObject()->SetActive(true);
    PoolLeaveEvent.Raise(*this);
}

void StandardPoolable::HandlePoolReturn() {
    if (transform().parent() != poolParent.get()) transform().SetParent(poolParent.get(), true);
    gameObject()->SetActive(false);
    insidePool = true;
    PoolReturnEvent.Raise(*this);
}

void StandardPoolable::Dispose() {
    if (auto owner = pool.lock()) {
        owner->Reclaim(*this);
        return;
    }
    engine::Destroy(gameObject());
}

}  // namespace ovrel
