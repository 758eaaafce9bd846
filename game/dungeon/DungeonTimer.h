#pragma once
// The dungeon's countdown: late in every frame it shows the whole seconds
// left (the available time truncated), and from the first frame that shows
// 10 or less it turns red and pulses its scale to 1.2 and back, 0.5 s each
// way, until the scene changes. A time that is no int32 shows 0 (one warning).
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Graphic.h"

namespace engine::tween {
class Tween;
}

namespace game {

class DungeonTimer : public engine::MonoBehaviour {
  public:
    static constexpr int kWarningSeconds = 10;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;

    engine::Ref<engine::Text> timerText;  // authored
    bool isTweening = false;

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::tween::Tween> pulse_;
    bool warned_ = false;
};

}  // namespace game
