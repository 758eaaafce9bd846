#include "game/player/PlayerMeleeController.h"

#include "game/player/PlayerStatManager.h"
#include "platform/engine/core/GameObject.h"

namespace game {

int PlayerMeleeController::idleID() {
    static const int id = engine::Animator::StringToHash("Idle");
    return id;
}
int PlayerMeleeController::attackID() {
    static const int id = engine::Animator::StringToHash("Attack");
    return id;
}
int PlayerMeleeController::movementID() {
    static const int id = engine::Animator::StringToHash("Movement");
    return id;
}
int PlayerMeleeController::attackMovementID() {
    static const int id = engine::Animator::StringToHash("AttackMovement");
    return id;
}
int PlayerMeleeController::attackSpeedID() {
    static const int id = engine::Animator::StringToHash("AttackSpeed");
    return id;
}

void PlayerMeleeController::Start() {
    animator = GetComponentInChildren<engine::Animator>(true);
    if (engine::GameObject* w = weapon.get()) w->SetActive(false);
    damageStat = PlayerStatManager::LiveStat(Stat::Type::Damage);
    fireRateStat = PlayerStatManager::LiveStat(Stat::Type::FireRate);
    if (fireRateStat) {
        UpdateAttackCooldown({fireRateStat->GetValue(), fireRateStat->GetValue(), fireRateStat.get()});
        fireRateStat->UpdatedEvent.Add(this, &PlayerMeleeController::UpdateAttackCooldown);
    }
}

void PlayerMeleeController::OnDestroy() {
    if (fireRateStat) fireRateStat->UpdatedEvent.Remove(this, &PlayerMeleeController::UpdateAttackCooldown);
}

void PlayerMeleeController::UpdateAttackCooldown(const Stat::UpdatedEventArgs& args) {
    if (engine::Animator* a = animator.get())
        a->SetFloat(attackSpeedID(), DEFAULT_ATTACK_DURATION / (1 / args.newValue));
}

void PlayerMeleeController::SetAttackState(bool state) {
    if (engine::GameObject* w = weapon.get()) w->SetActive(state);
    engine::Animator* a = animator.get();
    if (!a) return;
    a->CrossFade(state ? attackMovementID() : movementID(), kCrossFade, 0, 0);
    a->CrossFade(state ? attackID() : idleID(), kCrossFade, 1, 0);
}

void PlayerMeleeController::Attack() {
    if (damageStat) AttackedEvent.Raise(*damageStat);
}

}  // namespace game
