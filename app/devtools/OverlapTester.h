#pragma once
// An overlap test of the physics utilities: a sphere query at its own position
// each frame, with a debug ray up from every collider it finds, and a green
// wire sphere of the query's radius in the scene view.
#include "kit/physics/OvrelPhysicsUtilities.h"
#include "platform/engine/core/Engine.h"

namespace ovrel {

class OverlapTester : public engine::MonoBehaviour {
  public:
    OvrelPhysicsUtilities::SphereOverlapper sphereOverlapper;
    OvrelPhysicsUtilities::BoxOverlapper boxOverlapper;  // authored, not used

    void Update() override;
    void OnDrawGizmos() override;
};

}  // namespace ovrel
