/*
 * Routes named animation events from the model to the controllers above it in the hierarchy. Awake
 * looks up the receivers, OnAnimationEvent picks a method by name, and that method forwards the
 * call or logs an error when its receiver is absent.
 */
#include "game/player/PlayerAnimationEventHandler.h"

#include <string>

#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMeleeController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

void PlayerAnimationEventHandler::Awake() {
    animator = GetComponent<engine::Animator>();
    // This stays null on a character without a melee controller, which matters only if its
    // animation sends "Attack".
    melee = GetComponentInParent<PlayerMeleeController>(true);
    playerAnimator_ = GetComponentInParent<PlayerAnimator>(true);
}

void PlayerAnimationEventHandler::OnAnimationEvent(std::string_view name) {
    if (engine::Trace::enabled()) engine::Trace::Write("player animation event " + std::string(name), this);
    // Names are matched exactly and with case; an unknown name has no effect beyond the trace.
    if (name == "Attack") {
        Attack();
    } else if (name == "StopHoldingItem") {
        StopHoldingItem();
    }
}

void PlayerAnimationEventHandler::Attack() {
    if (PlayerMeleeController* m = melee.get()) {
        m->Attack();
    } else {
        engine::Debug::LogError("PlayerAnimationEventHandler | no melee controller above " +
                                    gameObject()->name() + "; the hit is skipped",
                                this);
    }
}

void PlayerAnimationEventHandler::StopHoldingItem() {
    if (PlayerAnimator* p = playerAnimator_.get()) {
        p->StopHoldingItem();
    } else {
        engine::Debug::LogError(
            "PlayerAnimationEventHandler | no player animator above " + gameObject()->name(), this);
    }
}

}  // namespace game
