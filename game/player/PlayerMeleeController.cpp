/*
 * Shows the weapon, switches the animator between its idle and attack states, and reports blows.
 * Start fetches the stats and sets the attack speed once by hand; after that the fire-rate stat's
 * event keeps it current until OnDestroy unsubscribes.
 */
#include "game/player/PlayerMeleeController.h"

#include "game/player/PlayerStatManager.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void PlayerMeleeController::Start() {
    animator = GetComponentInChildren<engine::Animator>(true);
    if (engine::GameObject* w = weapon.get()) w->SetActive(false);
    damageStat = PlayerStatManager::LiveStat(Stat::Type::Damage);
    fireRateStat = PlayerStatManager::LiveStat(Stat::Type::FireRate);
    if (fireRateStat) {
        UpdateAttackCooldown({fireRateStat->GetValue(), fireRateStat->GetValue(), fireRateStat.get()});
        fireRateStat->UpdatedEvent.Add<&PlayerMeleeController::UpdateAttackCooldown>(this);
    }
}

void PlayerMeleeController::OnDestroy() {
    if (fireRateStat) fireRateStat->UpdatedEvent.Remove<&PlayerMeleeController::UpdateAttackCooldown>(this);
}

void PlayerMeleeController::UpdateAttackCooldown(const Stat::UpdatedEventArgs& args) {
    if (engine::Animator* a = animator.get())
        a->SetFloat(kAttackSpeedID, DEFAULT_ATTACK_DURATION / (1 / args.newValue));
}

void PlayerMeleeController::SetAttackState(bool state) {
    // Comes before the animator check, so the weapon is switched even without an animator.
    if (engine::GameObject* w = weapon.get()) w->SetActive(state);
    engine::Animator* a = animator.get();
    if (!a) return;
    a->CrossFade(state ? kAttackMovementID : kMovementID, kCrossFade, 0, 0);
    a->CrossFade(state ? kAttackID : kIdleID, kCrossFade, 1, 0);
}

void PlayerMeleeController::Attack() {
    if (damageStat) AttackedEvent.Raise(*damageStat);
}

}  // namespace game
