#pragma once
// A canvas that fades in and out: its group's alpha follows a blended value,
// and the group catches pointer input only while almost fully shown.
#include "kit/blend/Blendables.h"
#include "platform/engine/ui/Canvas.h"

namespace ovrel {

class CanvasVisibilityController : public engine::MonoBehaviour {
  public:
    bool startHidden = false;
    engine::Ref<engine::CanvasGroup> canvas;
    // Editor defaults: current and target 0, scaled time, smoothing 15.
    BlendableFloat alpha = [] {
        BlendableFloat a;
        a.currentValue = 0;
        a.targetValue = 0;
        a.useUnscaledTime = false;
        a.smoothing = 15;
        return a;
    }();

    void Awake() override;
    void LateUpdate() override;

    void Show() { alpha.targetValue = 1; }
    void Hide() { alpha.targetValue = 0; }
    void Toggle() { alpha.targetValue = alpha.targetValue < 0.5f ? 1.0f : 0.0f; }

  private:
    void Apply();
};

}  // namespace ovrel
