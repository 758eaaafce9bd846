#pragma once
// An overlap test of the physics utilities: a sphere query at its own position
// each frame, with a debug ray up from every collider it finds; after the
// frame's updates a query of its own gives the mesh renderer on each
// collider's own object (no rigid-body look-up) the authored material; and a
// green wire sphere of the query's radius in the scene view.
#include <memory>

#include "kit/physics/OvrelPhysicsUtilities.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Material.h"

namespace ovrel {

class OverlapTester : public engine::MonoBehaviour {
  public:
    std::shared_ptr<engine::Material> material;
    OvrelPhysicsUtilities::SphereOverlapper sphereOverlapper;
    OvrelPhysicsUtilities::BoxOverlapper boxOverlapper;  // authored, not used

    void Update() override;
    void LateUpdate() override;
    void OnDrawGizmos() override;
};

}  // namespace ovrel
