#pragma once
// A scene-view drawing test of the gizmo utilities: its transform handles, a
// red wire circle, and with two children a parabola between them and a gizmo
// mesh on each. Draws in editor mode only.
#include "kit/gizmos/OvrelGizmos.h"
#include "platform/engine/core/Engine.h"

namespace ovrel {

class GizmoTester : public engine::MonoBehaviour {
  public:
    float height = 2;
    GizmoMesh gizmoMesh = GizmoMesh::Arrow;
    int resolution = 24;
    float radius = 1;

    void OnDrawGizmos() override;
};

}  // namespace ovrel
