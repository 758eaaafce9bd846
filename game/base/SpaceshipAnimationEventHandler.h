#pragma once
// Takes the intact ship's animation events: the crash clip's impact
// ("CrashSpaceship") raises SpaceshipCrashedEvent.
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Animator.h"

namespace game {

class SpaceshipAnimationEventHandler : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
  public:
    static constexpr const char* kCrashEvent = "CrashSpaceship";

    engine::Event<> SpaceshipCrashedEvent;

    void OnAnimationEvent(std::string_view name) override;
    void CrashSpaceship();
};

}  // namespace game
