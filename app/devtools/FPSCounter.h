#pragma once
// A frame-rate display: over windows of just over one second of real time, the
// number of frames and their mean frame time in milliseconds.
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class FPSCounter : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Text> fpsText;
    engine::Ref<engine::Text> frameTimeText;
    float timer = 0;
    int frameCount = 0;

    void Start() override;
    void Update() override;
};

}  // namespace ovrel
