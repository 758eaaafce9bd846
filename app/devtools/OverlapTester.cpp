/*
 * Runs the sphere query twice per frame, once to draw rays and once to change materials. The
 * second query relies on the center that Update set earlier in the frame.
 */
#include "app/devtools/OverlapTester.h"

#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Gizmos.h"
#include "platform/engine/scene/Renderer.h"

namespace ovrel {

void OverlapTester::Update() {
    sphereOverlapper.center = transform().position();
    for (engine::Collider* c : sphereOverlapper.GetOverlappingColliders())
        if (c && c->alive()) engine::DebugDraw::DrawRay(c->transform().position(), engine::Vector3::up());
}

void OverlapTester::LateUpdate() {
    // The update's view may already alias another query's results.
    for (engine::Collider* c : sphereOverlapper.GetOverlappingColliders()) {
        // A collider may have been destroyed since it was found.
        if (!c || !c->alive()) continue;
        // Colliders without a mesh renderer on their own object are skipped; the others keep the
        // material after they leave the sphere.
        if (auto* renderer = c->gameObject()->GetComponent<engine::MeshRenderer>())
            renderer->SetSharedMaterial(material);
    }
}

void OverlapTester::OnDrawGizmos() {
    engine::Gizmos::SetColor({0, 1, 0, 1});
    engine::Gizmos::DrawWireSphere(transform().position(), sphereOverlapper.radius);
}

}  // namespace ovrel
