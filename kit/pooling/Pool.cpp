/*
 * Keeps parked objects in a vector read as a queue: Reclaim appends at the back, Request advances
 * head_, and DropDead clears dead entries and the consumed front. Request and Specimen run
 * DropDead first, so they can rely on the entry at head_ and on the length behind it. An object
 * that is out has no entry here until Reclaim appends it again.
 */
#include "kit/pooling/Pool.h"

#include <algorithm>

#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/io/Application.h"

namespace ovrel {

namespace {
// The recipe's starting size within [0, the limit].
int StartingSize(const PoolRecipe& recipe) {
    return std::clamp(recipe.startingPoolSize, 0, PoolRecipe::kMaxStartingPoolSize);
}
}  // namespace

Pool::Pool(const PoolRecipe& recipe, engine::Transform* parent)
    : poolablePrefab_(recipe.poolablePrefab), poolableParent_(parent) {
    // Room for the starting copies and as many handed back; counted in
    // size_t, so no size overflows.
    poolQueue_.reserve(2 * static_cast<std::size_t>(StartingSize(recipe)));
}

std::shared_ptr<Pool> Pool::Create(const PoolRecipe& recipe, engine::Transform* parent) {
    // The copies are made after construction because CreatePoolable calls shared_from_this, which
    // needs a shared_ptr that already owns the pool. The private constructor rules out
    // make_shared.
    std::shared_ptr<Pool> pool(new Pool(recipe, parent));
    const int starting = StartingSize(recipe);
    // A negative size was raised to 0, so it fails this test and gives an empty pool without an
    // error line.
    if (recipe.startingPoolSize > starting)
        pool->logger.LogError("Starting size " + std::to_string(recipe.startingPoolSize) + " of " +
                              recipe.poolablePrefab + " is above the limit of " + std::to_string(starting) +
                              "; " + std::to_string(starting) + " are made");
    for (int i = 0; i < starting; ++i) {
        StandardPoolable* p = pool->CreatePoolable();
        if (!p) break;  // a broken template: logged once, no use retrying
        pool->poolQueue_.emplace_back(p);
    }
    return pool;
}

// The copy is not queued here: Create and Specimen append it, while Request hands it straight out.
StandardPoolable* Pool::CreatePoolable() {
    auto* p = engine::Instantiate<StandardPoolable>(poolablePrefab_);
    if (!p) return nullptr;
    p->InitPoolable(shared_from_this(), poolableParent_.get());
    return p;
}

// The order of the live entries is kept, and afterwards every entry from head_ on is live.
void Pool::DropDead() {
    auto live = [](const engine::Ref<StandardPoolable>& r) { return static_cast<bool>(r); };
    while (head_ < poolQueue_.size() && !live(poolQueue_[head_])) ++head_;
    // Reclaim the consumed front now and then, so the queue does not grow.
    if (head_ > 0 && head_ * 2 >= poolQueue_.size()) {
        // With 10 entries the front goes once head_ reaches 5, so an erase here never moves more
        // entries than it removes.
        poolQueue_.erase(poolQueue_.begin(), poolQueue_.begin() + static_cast<long>(head_));
        head_ = 0;
    }
    if (std::any_of(poolQueue_.begin() + static_cast<long>(head_), poolQueue_.end(),
                    [&](const auto& r) { return !live(r); })) {
        poolQueue_.erase(std::remove_if(poolQueue_.begin() + static_cast<long>(head_), poolQueue_.end(),
                                        [&](const auto& r) { return !live(r); }),
                         poolQueue_.end());
    }
}

int Pool::parkedCount() const {
    int n = 0;
    for (std::size_t i = head_; i < poolQueue_.size(); ++i)
        if (poolQueue_[i]) ++n;
    return n;
}

bool Pool::IsPoolEmpty() const {
    return parkedCount() < 2;
}

StandardPoolable* Pool::Specimen() {
    DropDead();
    if (head_ < poolQueue_.size()) return poolQueue_[head_].get();
    StandardPoolable* p = CreatePoolable();
    if (p) poolQueue_.emplace_back(p);
    return p;
}

StandardPoolable* Pool::Request(const Callback& beforeActivatingCallback) {
    DropDead();
    StandardPoolable* p = nullptr;
    // With one parked object the difference is 1, so a new copy is made and the parked one stays.
    if (poolQueue_.size() - head_ >= 2) {
        p = poolQueue_[head_].get();
        poolQueue_[head_].Reset();
        ++head_;
    } else {
        if (engine::Application::isDevelopmentBuild()) {
            engine::Transform* parent = poolableParent_.get();
            logger.Log("No more inactive objects inside pool with parent: " +
                       (parent ? parent->name() : std::string()));
        }
        p = CreatePoolable();
        if (!p) return nullptr;
    }
    // A fresh copy was made inactive by InitPoolable, so the callback sees the same state on both
    // paths.
    if (beforeActivatingCallback) beforeActivatingCallback(*p);
    p->HandlePoolLeave();
    return p;
}

void Pool::Reclaim(StandardPoolable& poolable) {
    // Keeps an object disposed twice from being queued twice and later handed to two callers.
    if (poolable.insidePool) return;
    poolable.HandlePoolReturn();
    poolQueue_.emplace_back(&poolable);
}

}  // namespace ovrel
