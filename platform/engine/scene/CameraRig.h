#pragma once
// The camera rig: virtual cameras that say where and how to film, and a brain
// on the real camera that follows the live one with the highest priority.
//
// Each LateUpdate the brain places the chosen virtual camera at its follow
// target plus its offset (when it has a target), then gives the camera that
// virtual camera's pose and lens (orthographic size, field of view, clip
// planes). A virtual camera's lens size may be set at any time.
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Camera.h"

namespace engine {

struct LensSettings {
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000;
};

class VirtualCamera : public MonoBehaviour {
  public:
    int priority = 10;
    LensSettings lens;
    Ref<Transform> follow;
    Vector3 followOffset{};
};

class CameraBrain : public MonoBehaviour {
  public:
    // The live, enabled virtual camera with the highest priority (the first
    // in hierarchy order among equals), or nullptr.
    VirtualCamera* activeVirtualCamera() const;
    void LateUpdate() override;
};

}  // namespace engine
