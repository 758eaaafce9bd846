/*
 * Turns gameplay events and movement into animator parameters and state changes. Awake finds the
 * collaborators, Start subscribes to their events and OnDestroy unsubscribes from the same ones.
 * LateUpdate feeds the walk parameters, while the event handlers start the death and item poses.
 * Game clock pauses taken for the item pose are counted in heldPauses_, and each way out of the
 * pose goes through ReleasePauses to give them back.
 */
#include "game/player/PlayerAnimator.h"

#include <cmath>
#include <string>

#include "app/audio/ClipTag.h"
#include "app/audio/GlobalAudioManager.h"
#include "app/camera/CameraManager.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "game/ui/TimerManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/core/Transform.h"

namespace game {

namespace {

// Keeps NaN and infinity out of the animator's parameters.
float FiniteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void PlayerAnimator::Awake() {
    animator = GetComponentInChildren<engine::Animator>(true);
    movement_ = GetComponentInParent<PlayerMovementController>(true);
    unit_ = GetComponentInParent<PlayerUnit>(true);
    inventory_ = GetComponentInParent<PlayerInventory>(true);
    if (!animator)
        engine::Debug::LogError("PlayerAnimator | no animator under " + gameObject()->name(), this);
}

void PlayerAnimator::Start() {
    moveSpeedStat = PlayerStatManager::LiveStat(Stat::Type::MoveSpeed);
    // The event reports only later changes, so the current value is applied by hand once the stat
    // is known.
    UpdateMovementAnimationSpeed();
    if (PlayerInventory* i = inventory_.get()) i->ItemAddedEvent.Add<&PlayerAnimator::OnItemAdded>(this);
    if (PlayerUnit* u = unit_.get()) u->DeathEvent.Add<&PlayerAnimator::OnDeath>(this);
    if (moveSpeedStat) moveSpeedStat->UpdatedEvent.Add<&PlayerAnimator::OnMoveSpeedUpdated>(this);
}

void PlayerAnimator::OnDisable() {
    // A disabled object may not get the animation event that ends the pose, and the game clock
    // would then stay paused.
    ReleasePauses();
}

void PlayerAnimator::OnDestroy() {
    ReleasePauses();
    if (PlayerInventory* i = inventory_.get()) i->ItemAddedEvent.Remove<&PlayerAnimator::OnItemAdded>(this);
    if (PlayerUnit* u = unit_.get()) u->DeathEvent.Remove<&PlayerAnimator::OnDeath>(this);
    // The shared pointer keeps the stat alive until here, even if the stat manager has already let
    // go of it.
    if (moveSpeedStat) moveSpeedStat->UpdatedEvent.Remove<&PlayerAnimator::OnMoveSpeedUpdated>(this);
}

void PlayerAnimator::UpdateMovementAnimationSpeed() {
    engine::Animator* a = animator.get();
    if (!a || !moveSpeedStat) return;
    // A stat that started at 5 and is now 6 gives 1.2, so the walk animation plays in proportion
    // to the gain. A starting value of 0 gives infinity or NaN, which the next test replaces with
    // 1.
    float ratio = moveSpeedStat->GetValue() / moveSpeedStat->GetStartingValue();
    if (!std::isfinite(ratio)) {
        if (!warnedSpeed_)
            engine::Debug::LogWarning("PlayerAnimator | the move-speed stat of " + gameObject()->name() +
                                          " starts at " + std::to_string(moveSpeedStat->GetStartingValue()) +
                                          "; \"MoveSpeed\" stays 1",
                                      this);
        warnedSpeed_ = true;
        ratio = 1;
    }
    a->SetFloat(moveSpeedID, ratio);
}

void PlayerAnimator::OnMoveSpeedUpdated(const Stat::UpdatedEventArgs&) {
    UpdateMovementAnimationSpeed();
}

void PlayerAnimator::LateUpdate() {
    engine::Animator* a = animator.get();
    if (!a) return;
    if (engine::Trace::enabled()) TraceStateChanges(*a);
    const PlayerMovementController* m = movement_.get();
    if (!m) {
        if (!warnedMovement_)
            engine::Debug::LogError("PlayerAnimator | no movement controller above " + gameObject()->name(),
                                    this);
        warnedMovement_ = true;
        return;
    }
    // World displacement is turned into this object's axes, so x is the sideways part and z the
    // forward part, whichever way the character faces.
    const engine::Vector3 v = transform().InverseTransformDirection(m->displacement);
    // The added 0.001 keeps the divisor above zero when the clock is paused and the frame time is
    // 0. It also lowers the result a little: 0.1 units in a 0.02 s frame give 0.1 / 0.021, about
    // 4.76 rather than 5.
    const float k = engine::Time::deltaTime() + 0.001f;
    a->SetFloat(moveXID, FiniteOrZero(v.x / k * moveAnimationCoeff));
    a->SetFloat(moveYID, FiniteOrZero(v.z / k * moveAnimationCoeff));
}

void PlayerAnimator::OnDeath() {
    if (engine::Animator* a = animator.get()) a->CrossFade(deathID, kCrossFade, 0);
}

void PlayerAnimator::OnItemAdded() {
    if (TimerManager* timers = TimerManager::instance.get()) {
        timers->Pause();
        // Counted only when a pause was really taken, so that the number of Resume calls matches
        // the number of Pause calls.
        ++heldPauses_;
    } else {
        engine::Debug::LogError("PlayerAnimator | no timer manager: the item pose leaves the clock running",
                                this);
    }
    if (ovrel::CameraManager* cameras = ovrel::CameraManager::instance.get())
        cameras->ZoomCamera(kItemZoomAmount, kItemZoomSeconds);
    if (engine::Animator* a = animator.get()) {
        // The pose has to run on unscaled time: its own last event is what ends the pause, and on
        // the paused game clock that event would never come.
        a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        a->CrossFade(holdItemID, kCrossFade, 0);
    }
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::ItemCollect);
    TraceState("item pose started");
}

void PlayerAnimator::StopHoldingItem() {
    // Harmless when no pose is running, because the count is then 0.
    ReleasePauses();
    if (engine::Animator* a = animator.get()) a->updateMode = engine::AnimatorUpdateMode::Normal;
    TraceState("item pose ended");
}

void PlayerAnimator::ReleasePauses() {
    TimerManager* timers = TimerManager::instance.get();
    // The count reaches 0 even when the timer manager is gone, so a second call, such as OnDestroy
    // after OnDisable, resumes nothing twice.
    for (; heldPauses_ > 0; --heldPauses_)
        if (timers) timers->Resume();
}

void PlayerAnimator::TraceStateChanges(const engine::Animator& a) {
    // The bound must match the size of tracedStates_.
    for (int layer = 0; layer < 2; ++layer) {
        const std::string& now = a.GetCurrentStateName(layer);
        std::string& traced = tracedStates_[layer];
        if (now == traced) continue;
        engine::Trace::Write("player animator layer " + std::to_string(layer) + ": " +
                                 (traced.empty() ? "-" : traced) + " -> " + now,
                             this);
        traced = now;
    }
}

void PlayerAnimator::TraceState(const char* what) {
    if (!engine::Trace::enabled()) return;
    engine::Trace::Write(
        std::string("player ") + what + " (time scale " + std::to_string(engine::Time::timeScale()) + ")",
        this);
}

}  // namespace game
