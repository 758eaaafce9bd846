#pragma once
// Turns the player's visible model toward its attack target, or else along
// its direction of travel, with a smoothed facing.
//
// After the frame's updates the facing's target becomes the flattened
// direction to the attack target when there is one, else the travel
// direction while the player moves (standing still keeps the last facing);
// the facing then blends toward it. Each fixed step the mesh's world
// rotation looks along the facing with world up.
#include "kit/blend/Blendables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"

namespace game {

class PlayerMovementController;

class PlayerOrientationController : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Transform> mesh;
    ovrel::BlendableVector3 forward;
    engine::Ref<PlayerMovementController> movementController;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    engine::Vector3 GetForwardDir() const { return forward.currentValue; }
};

}  // namespace game
