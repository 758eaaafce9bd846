#pragma once
// A rendering camera (nothing is drawn headless): its transform's pose, an
// orthographic or perspective projection onto the screen, and conversions of
// world points to the viewport (0..1 across the screen, z the distance in
// front of the camera along its forward axis) and to screen pixels (origin
// bottom-left). The camera looks along its forward (+z) axis with +y up.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
  public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // Screen width over height.
    float aspect() const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first enabled camera tagged "MainCamera" in the loaded scenes, or
    // nullptr.
    static Camera* main();
};

}  // namespace engine
