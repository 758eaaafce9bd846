/*
 * Draws the transform handles and the circle around this object, and uses its first two children
 * as end points for the rest.
 */
#include "app/devtools/GizmoTester.h"

#include "platform/engine/scene/Gizmos.h"

namespace ovrel {

void GizmoTester::OnDrawGizmos() {
    const engine::Transform& t = transform();
    OvrelGizmos::DrawTransformHandles(&t, 1);
    engine::Gizmos::SetColor({1, 0, 0, 1});
    OvrelGizmos::DrawWireCircle(&t, radius, resolution);
    // Both end points are needed, so with fewer than two children only the handles and circle
    // appear.
    if (t.childCount() < 2) return;
    const engine::Transform* first = t.GetChild(0);
    const engine::Transform* second = t.GetChild(1);
    OvrelGizmos::DrawParabola(first->position(), second->position(), height, 15);
    OvrelGizmos::DrawMesh(gizmoMesh, first, {1, 1, 1});
    OvrelGizmos::DrawMesh(gizmoMesh, second, {1, 1, 1});
}

}  // namespace ovrel
