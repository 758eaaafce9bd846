#pragma once
// A seed in flight: it jumps to a point (height 3, one jump, 0.6 s), then,
// with a follow target, flies from there to the target's current position
// over followDuration and is destroyed on arrival; without one it is
// destroyed as soon as the jump ends. Destroying shrinks it to 0 over 0.7 s
// and then removes its object. Its mesh spins all the while.
// A followDuration not above 0 arrives at once; a follow target destroyed
// in flight ends the flight through DestroySeed.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace game {

class FarmSeed : public engine::MonoBehaviour {
  public:
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpSeconds = 0.6f;
    static constexpr float kShrinkSeconds = 0.7f;

    float followDuration = 0.5f;          // authored
    float rotationSpeed = 360;            // authored, degrees per second
    engine::Ref<engine::Transform> mesh;  // authored
    float followTimer = 0;
    engine::Vector3 spawnPos{};
    engine::Ref<engine::Transform> followTarget;
    std::shared_ptr<engine::tween::Tween> seedTween;

    void InitializeSeed(engine::Vector3 targetJumpPos, engine::Transform* target);
    void DestroySeed();
    void Update() override;
    bool IsDestroying() const { return destroying_; }

  private:
    bool hadTarget_ = false;
    bool destroying_ = false;
};

}  // namespace game
