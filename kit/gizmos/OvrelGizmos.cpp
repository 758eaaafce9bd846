/*
 * Draws debug shapes through the engine's gizmo calls, and only in the editor. Mesh shapes go
 * through a cache keyed by kind, which loads each resource when it is first needed. Circles and
 * parabolas are built from straight line segments. The overloads that take a transform skip a null
 * one, then pass its position and rotation to the overloads that draw.
 */
#include "kit/gizmos/OvrelGizmos.h"

#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/scene/Gizmos.h"
#include "platform/engine/scene/Resources.h"

namespace ovrel {

namespace {
// The engine check comes first, so isEditor is asked only when an engine exists.
bool Drawing() {
    return engine::Engine::HasCurrent() && engine::Application::isEditor();
}
}  // namespace

// The outer static runs its initialiser once, so the reset is registered once. The reset clears
// the map in place, which keeps returned references to the map usable; a caller that holds a
// mesh's shared pointer keeps that mesh.
std::map<GizmoMesh, std::shared_ptr<const engine::Mesh>>& OvrelGizmos::gizmoMeshes() {
    static auto* meshes = [] {
        static std::map<GizmoMesh, std::shared_ptr<const engine::Mesh>> m;
        engine::RegisterStaticReset([] { m.clear(); });
        return &m;
    }();
    return *meshes;
}

// These strings form the resource paths, so a changed name needs a resource of the same name.
const char* OvrelGizmos::NameOf(GizmoMesh kind) {
    switch (kind) {
        case GizmoMesh::Arrow:
            return "Arrow";
        case GizmoMesh::Circle:
            return "Circle";
        case GizmoMesh::Disk:
            return "Disk";
        case GizmoMesh::DottedCircle:
            return "DottedCircle";
        case GizmoMesh::Exclamation:
            return "Exclamation";
        case GizmoMesh::HollowPanel:
            return "HollowPanel";
        case GizmoMesh::Panel:
            return "Panel";
        case GizmoMesh::Prism:
            return "Prism";
        case GizmoMesh::Question:
            return "Question";
    }
    return "";
}

std::shared_ptr<const engine::Mesh> OvrelGizmos::GetGizmoMesh(GizmoMesh kind) {
    auto& meshes = gizmoMeshes();
    if (auto it = meshes.find(kind); it != meshes.end()) return it->second;
    auto mesh = engine::Resources::Load<const engine::Mesh>(std::string("GizmoMesh/") + NameOf(kind));
    if (mesh) meshes[kind] = mesh;  // a missing one is looked for again next time
    return mesh;
}

void OvrelGizmos::DrawMesh(GizmoMesh kind, engine::Vector3 position, engine::Quaternion rotation,
                           engine::Vector3 scale) {
    // Testing here, before GetGizmoMesh, avoids loading a mesh that would not be drawn.
    if (!Drawing()) return;
    engine::Gizmos::DrawMesh(GetGizmoMesh(kind), position, rotation, scale);
}

void OvrelGizmos::DrawMesh(GizmoMesh kind, const engine::Transform* transform, engine::Vector3 scale) {
    if (!transform) return;
    DrawMesh(kind, transform->position(), transform->rotation(), scale);
}

void OvrelGizmos::DrawTransformHandles(const engine::Transform* transform, float scale) {
    if (!transform || !Drawing()) return;
    const engine::Color before = engine::Gizmos::color();
    const engine::Vector3 p = transform->position();
    const engine::Quaternion r = transform->rotation();
    const engine::Vector3 s{scale, scale, scale};
    engine::Gizmos::SetColor({0, 0, 1, 1});
    // The unturned arrow serves as the forward axis, so the mesh is expected to point along its
    // local z axis.
    DrawMesh(GizmoMesh::Arrow, p, r, s);
    engine::Gizmos::SetColor({0, 1, 0, 1});
    // The extra turn is about the transform's own right axis, given in world space, so it
    // multiplies r from the left. It swings the forward arrow to up; the 90 degrees about up below
    // swings it to right.
    DrawMesh(GizmoMesh::Arrow, p, engine::Quaternion::AngleAxis(-90, transform->right()) * r, s);
    engine::Gizmos::SetColor({1, 0, 0, 1});
    DrawMesh(GizmoMesh::Arrow, p, engine::Quaternion::AngleAxis(90, transform->up()) * r, s);
    engine::Gizmos::SetColor(before);
}

void OvrelGizmos::DrawWireCircle(engine::Vector3 position, engine::Quaternion rotation, float radius,
                                 int resolution) {
    // A resolution of zero would divide by zero in the step angle.
    if (!Drawing() || resolution <= 0) return;
    // v is the offset from the centre, already rotated, so the step must turn about the rotated up
    // axis. With no rotation, radius 2 and resolution 4, the offsets start at (0, 0, 2) and move
    // 90 degrees a time until the fourth segment closes the square.
    engine::Vector3 v = rotation * engine::Vector3{0, 0, radius};
    const engine::Quaternion step = engine::Quaternion::AngleAxis(360.0f / static_cast<float>(resolution),
                                                                  rotation * engine::Vector3::up());
    for (int i = 0; i < resolution; ++i) {
        const engine::Vector3 next = step * v;
        engine::Gizmos::DrawLine(position + v, position + next);
        v = next;
    }
}

void OvrelGizmos::DrawWireCircle(const engine::Transform* transform, float radius, int resolution) {
    if (!transform) return;
    DrawWireCircle(transform->position(), transform->rotation(), radius, resolution);
}

void OvrelGizmos::DrawParabola(engine::Vector3 start, engine::Vector3 end, float height, int resolution) {
    if (!Drawing()) return;
    engine::Vector3 previous = start;
    for (int i = 0; i < resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(resolution);
        const engine::Vector3 p = OvrelUtilities::ParabolicLerp(start, end, height, t);
        engine::Gizmos::DrawLine(previous, p);
        previous = p;
    }
    // The loop's t stays below 1: resolution 4 samples 0, 0.25, 0.5 and 0.75, and this line joins
    // the last sample to end. With a resolution of zero or less the loop is skipped and a straight
    // line from start to end remains.
    engine::Gizmos::DrawLine(previous, end);
}

void OvrelGizmos::DrawTransformGizmo(const engine::Transform* transform, float sphereSize, float rayLength) {
    if (!transform || !Drawing()) return;
    engine::Gizmos::DrawSphere(transform->position(), sphereSize);
    engine::Gizmos::DrawRay(transform->position(), transform->forward() * rayLength);
}

}  // namespace ovrel
