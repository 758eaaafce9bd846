/*
 * Drives the weight of the spine's aim constraint from two events, a spawned projectile and the
 * player's death. The handlers set only the blend's values, except that death also writes the
 * weight at once; LateUpdate carries the blend to the constraint each frame.
 */
#include "game/player/PlayerWeaponIKController.h"

#include <algorithm>

#include "game/FrameClock.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerRangedController.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void PlayerWeaponIKController::Awake() {
    spineConstraint = GetComponentInChildren<engine::MultiAimConstraint>(true);
}

void PlayerWeaponIKController::Start() {
    if (PlayerUnit* unit = PlayerAccessor::LiveUnitOr(*this)) {
        unit_ = unit;
        unit->DeathEvent.Add<&PlayerWeaponIKController::OnPlayerDeath>(this);
    }
    // The ranged controller may sit above or below this object; the parents are searched first.
    PlayerRangedController* ranged = GetComponentInParent<PlayerRangedController>(true);
    if (!ranged) ranged = GetComponentInChildren<PlayerRangedController>(true);
    if (ranged) {
        ranged_ = ranged;
        ranged->ProjectileSpawnedEvent.Add<&PlayerWeaponIKController::OnPlayerFired>(this);
    }
}

void PlayerWeaponIKController::OnDestroy() {
    // The refs taken in Start are tested because either source may never have been found or may be
    // gone by now.
    if (PlayerUnit* unit = unit_.get())
        unit->DeathEvent.Remove<&PlayerWeaponIKController::OnPlayerDeath>(this);
    if (PlayerRangedController* ranged = ranged_.get())
        ranged->ProjectileSpawnedEvent.Remove<&PlayerWeaponIKController::OnPlayerFired>(this);
}

void PlayerWeaponIKController::OnPlayerFired(PlayerBullet&) {
    spineConstraintWeight.targetValue = 1;
}

void PlayerWeaponIKController::OnPlayerDeath() {
    // Both values are cleared: with a target left above 0, the next LateUpdate would bend the
    // spine again.
    spineConstraintWeight.currentValue = 0;
    spineConstraintWeight.targetValue = 0;
    if (engine::MultiAimConstraint* c = spineConstraint.get()) c->SetWeight(0);
}

void PlayerWeaponIKController::LateUpdate() {
    // Blending comes before the fall, so a shot's target of 1 is used at least once, even in a
    // long frame. With frames of 0.02 s the target drops by 0.2 each and is back at 0 after five.
    spineConstraintWeight.Blend(1);
    spineConstraintWeight.targetValue =
        std::max(0.0f, spineConstraintWeight.targetValue - kFallPerSecond * FrameClock::DeltaTime());
    if (engine::MultiAimConstraint* c = spineConstraint.get())
        c->SetWeight(spineConstraintWeight.currentValue);
}

}  // namespace game
