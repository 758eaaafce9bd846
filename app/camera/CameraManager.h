#pragma once
// The rendering camera for the rest of the game, camera-relative input, and
// a short zoom pulse on the game's orthographic virtual camera.
//
// ZoomCamera(amount, duration): the lens size goes to its rest size / amount
// over duration / 2, holds for duration / 2 and returns to the rest size over
// duration / 2, all on unscaled time (it runs while the game is paused) with
// the tweening library's default easing. A pulse called while one is running
// replaces it: both of the running pulse's tweens are killed and the new one
// keeps the running pulse's rest size, so repeated pulses never ratchet the
// zoom. A zoom amount of 0 or less is refused with a warning.
#include <memory>

#include "kit/core/MonoSingleton.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/CameraRig.h"
#include "platform/tween/Tween.h"

namespace ovrel {

class CameraManager : public MonoSingleton<CameraManager> {
  public:
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::VirtualCamera> gameCam;

    void OnDestroy() override;

    // input.y along the camera's horizontal forward, input.x along its
    // horizontal right; not normalised again.
    engine::Vector3 ConvertToCameraRelativeInput(engine::Vector2 input) const;
    // The manager's camera, else the engine's main camera.
    static engine::Camera* GetMainCamera();
    void ZoomCamera(float zoomAmount, float zoomDuration);
    void SetCameraZoom(float zoom);

    bool isPulsing() const;

  private:
    void KillPulse();
    std::shared_ptr<engine::tween::Tween> zoomTween_;
    std::shared_ptr<engine::tween::Tween> returnTween_;
    float pulseRestSize_ = 0;
};

}  // namespace ovrel
