/*
 * Copies the pose and lens of the highest-priority enabled virtual camera onto the brain's own
 * object, choosing afresh in each LateUpdate and without blending.
 */
#include "platform/engine/scene/CameraRig.h"

namespace engine {

VirtualCamera* CameraBrain::activeVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : FindObjectsOfType<VirtualCamera>()) {
        if (!v->isActiveAndEnabled()) continue;
        // The strict comparison keeps the earlier one on a tie: priorities 10, 20, 20 choose the
        // second.
        if (!best || v->priority > best->priority) best = v;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* v = activeVirtualCamera();
    if (!v) return;
    // Must come before the copy below, or the camera would get the pose from before this move.
    if (Transform* target = v->follow.get()) v->transform().SetPosition(target->position() + v->followOffset);
    transform().SetPositionAndRotation(v->transform().position(), v->transform().rotation());
    if (Camera* camera = GetComponent<Camera>()) {
        camera->orthographicSize = v->lens.orthographicSize;
        camera->fieldOfView = v->lens.fieldOfView;
        camera->nearClipPlane = v->lens.nearClipPlane;
        camera->farClipPlane = v->lens.farClipPlane;
    }
}

}  // namespace engine
