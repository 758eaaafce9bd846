/*
 * Projects world points into viewport and screen coordinates and finds the main camera by its tag.
 */
#include "platform/engine/scene/Camera.h"

#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/io/Screen.h"

namespace engine {

float Camera::aspect() const {
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    const Vector3 p = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // Half the view's height at the point's depth: 10 units ahead with a 60 degree field,
        // about 5.77. Behind the camera it turns negative and mirrors x and y, so callers need to
        // look at z.
        halfHeight = p.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // A point level with the camera would divide by zero.
        if (std::fabs(halfHeight) < 1e-12f) return {0.5f, 0.5f, p.z};
    }
    const float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * p.x / halfWidth, 0.5f + 0.5f * p.y / halfHeight, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

}  // namespace engine
