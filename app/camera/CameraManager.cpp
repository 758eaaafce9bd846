/*
 * Turns stick input into world directions and runs the zoom pulse as two chained tweens, the
 * second created when the first completes. Both tweens and the rest size are shared state:
 * starting a pulse or destroying the manager first kills what is running.
 */
#include "app/camera/CameraManager.h"

#include "platform/tween/Tweens.h"

namespace ovrel {

using engine::Vector3;
using engine::tween::Tweens;

namespace {
Vector3 Horizontal(Vector3 axis) {
    axis.y = 0;
    // An axis that is almost vertical has no usable horizontal part and gives zero, which avoids a
    // division by nearly 0.
    return axis.magnitude() > 1e-5f ? axis / axis.magnitude() : Vector3{};
}
}  // namespace

void CameraManager::OnDestroy() {
    KillPulse();
}

Vector3 CameraManager::ConvertToCameraRelativeInput(engine::Vector2 input) const {
    const engine::Transform& t = mainCam->transform();
    return Horizontal(t.forward()) * input.y + Horizontal(t.right()) * input.x;
}

engine::Camera* CameraManager::GetMainCamera() {
    if (const CameraManager* manager = instance.get()) return manager->mainCam.get();
    return engine::Camera::main();
}

bool CameraManager::isPulsing() const {
    return (zoomTween_ && zoomTween_->IsActive()) || (returnTween_ && returnTween_->IsActive());
}

void CameraManager::KillPulse() {
    if (zoomTween_) zoomTween_->Kill();
    if (returnTween_) returnTween_->Kill();
    zoomTween_.reset();
    returnTween_.reset();
}

void CameraManager::ZoomCamera(float zoomAmount, float zoomDuration) {
    if (zoomAmount <= 0) {
        engine::Debug::LogWarning(
            "CameraManager | zoom amount must be above 0, got " + std::to_string(zoomAmount), this);
        return;
    }
    engine::VirtualCamera& cam = *gameCam;
    // During a pulse the lens size is somewhere between rest and target, so the saved rest size is
    // used; it must be read before KillPulse, which makes isPulsing false.
    const float current = isPulsing() ? pulseRestSize_ : cam.lens.orthographicSize;
    KillPulse();
    pulseRestSize_ = current;
    // Dividing makes amounts above 1 zoom in: with a rest size of 5, amount 1.25 and duration 0.4,
    // the size reaches 4 in 0.2 s, holds for 0.2 s and is back at 5 after another 0.2 s.
    const float target = current / zoomAmount;
    const float half = zoomDuration * 0.5f;
    engine::Ref<engine::VirtualCamera> camRef(&cam);
    auto get = [camRef] { return camRef->lens.orthographicSize; };
    auto set = [camRef](float v) { camRef->lens.orthographicSize = v; };
    engine::Ref<CameraManager> self(this);
    zoomTween_ = Tweens::To(get, set, target, half);
    zoomTween_->SetUpdate(true).SetTarget(&cam).OnComplete([self, get, set, current, half, camRef] {
        CameraManager* manager = self.get();
        // The manager or the virtual camera may be gone by the time the first tween completes.
        if (!manager || !camRef) return;
        manager->returnTween_ = Tweens::To(get, set, current, half);
        // The delay on the return tween is the hold phase.
        manager->returnTween_->SetDelay(half).SetUpdate(true).SetTarget(camRef.get());
    });
}

void CameraManager::SetCameraZoom(float zoom) {
    gameCam->lens.orthographicSize = zoom;
}

}  // namespace ovrel
