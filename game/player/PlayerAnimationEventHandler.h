#pragma once
// Takes the character animations' timed events on the animated model: the
// melee animation's hit ("Attack") and the end of the item pose
// ("StopHoldingItem"). Melee hits come from the animation: Attack reports
// the blow through the melee controller above.
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/scene/Animator.h"

namespace game {

class PlayerAnimator;
class PlayerMeleeController;

class PlayerAnimationEventHandler : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
  public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerMeleeController> melee;

    void Awake() override;
    void OnAnimationEvent(std::string_view name) override;

    void Attack();
    void StopHoldingItem();

  private:
    engine::Ref<PlayerAnimator> playerAnimator_;
};

}  // namespace game
