#pragma once
// A pick-up lying in the world (a pooled object), moved by the collectible
// movement system.
//
// - At creation it finds its pooled-object component, keeps its mesh's
//   scale and follows its pool leave and return.
// - Leaving the pool registers it with the movement system (none in the
//   scene: an error, and it lies still), restores the mesh's scale and
//   starts its activation delay. Returning to the pool kills its jump and
//   shrink tweens, so a reused pick-up never finishes an old flight.
// - Each system update spins the mesh; once active, and while the player
//   lives, it applies the movement and, when told it is collected, gives its
//   value (Collect) and dismisses itself: it leaves the system, shrinks to 0
//   over 0.3 s and goes back to its pool.
#include "kit/systems/SystemBehaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

// What the system hands each pick-up every frame.
struct CollectibleUpdateArgs {
    bool isCollected = false;
    float time = 0;              // game time, seconds
    float deltaTime = 0;         // the frame's scaled step
    engine::Vector3 movement{};  // world displacement to apply now
};

class CollectibleController : public ovrel::SystemBehaviour<CollectibleUpdateArgs> {
  public:
    static constexpr float kShrinkSeconds = 0.3f;

    // What every update reads comes first, so it shares the object's first
    // cache lines.
    float rotationSpeed = 0;
    float activationTimestamp = 0;
    engine::Ref<engine::Transform> mesh;

  private:
    // The spin of one update, kept while its angle stays the same (the frame
    // step rarely changes), so the turn is not worked out anew for every
    // pick-up every frame.
    float spinAngle_ = 0;
    engine::Quaternion spin_ = engine::Quaternion::identity();

  public:
    int currencyValue = 1;
    float activationDelay = 0;
    engine::Vector3 originalMeshScale = engine::Vector3::one();
    engine::Ref<ovrel::StandardPoolable> poolable;
    engine::Ref<engine::Transform> tr;

    void Awake() override;
    void OnDestroy() override;
    void SystemUpdate(CollectibleUpdateArgs args) override;
    // Gives the pick-up's value.
    virtual void Collect() = 0;
    // Leaves the system, shrinks and returns to the pool.
    void Dismiss();

  private:
    engine::Quaternion SpinOf(float angle);

    void OnPoolLeave(ovrel::StandardPoolable& p);
    void OnPoolReturn(ovrel::StandardPoolable& p);
};

}  // namespace game
