#pragma once
// Debug drawings for the authoring tool's scene view: meshes, transform
// handles, wire circles, parabolas. Outside the editor nothing is drawn.
// Meshes are the resources "GizmoMesh/<kind>" (for example GizmoMesh/Arrow),
// loaded on first use of a kind and kept.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Mesh.h"

namespace ovrel {

enum class GizmoMesh {
    Arrow = 0,
    Circle = 1,
    Disk = 2,
    DottedCircle = 3,
    Exclamation = 4,
    HollowPanel = 5,
    Panel = 6,
    Prism = 7,
    Question = 8,
};

class OvrelGizmos {
  public:
    static const char* NameOf(GizmoMesh kind);
    // The mesh of a kind, or nullptr when its resource does not exist.
    static std::shared_ptr<const engine::Mesh> GetGizmoMesh(GizmoMesh kind);

    static void DrawMesh(GizmoMesh kind, engine::Vector3 position, engine::Quaternion rotation,
                         engine::Vector3 scale);
    static void DrawMesh(GizmoMesh kind, const engine::Transform* transform, engine::Vector3 scale);
    // Blue along the forward axis, green along up, red along right; the gizmo
    // colour is restored afterwards.
    static void DrawTransformHandles(const engine::Transform* transform, float scale);
    static void DrawWireCircle(engine::Vector3 position, engine::Quaternion rotation, float radius,
                               int resolution);
    static void DrawWireCircle(const engine::Transform* transform, float radius, int resolution);
    static void DrawParabola(engine::Vector3 start, engine::Vector3 end, float height, int resolution);
    static void DrawTransformGizmo(const engine::Transform* transform, float sphereSize, float rayLength);

  private:
    static std::map<GizmoMesh, std::shared_ptr<const engine::Mesh>>& gizmoMeshes();
};

}  // namespace ovrel
