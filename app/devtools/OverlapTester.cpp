#include "app/devtools/OverlapTester.h"

#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Gizmos.h"

namespace ovrel {

void OverlapTester::Update() {
    sphereOverlapper.center = transform().position();
    for (engine::Collider* c : sphereOverlapper.GetOverlappingColliders())
        if (c && c->alive()) engine::DebugDraw::DrawRay(c->transform().position(), engine::Vector3::up());
}

void OverlapTester::OnDrawGizmos() {
    engine::Gizmos::SetColor({0, 1, 0, 1});
    engine::Gizmos::DrawWireSphere(transform().position(), sphereOverlapper.radius);
}

}  // namespace ovrel
