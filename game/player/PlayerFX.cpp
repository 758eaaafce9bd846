/*
 * Turns the player unit's events into particles, a material pulse and a vibration. Awake looks up
 * the unit and the overrider, Start subscribes three handlers, and OnDestroy removes the same
 * three, so the two lists must stay matched. The particle handlers share PlayEffect, which deals
 * with an unassigned effect.
 */
#include "game/player/PlayerFX.h"

#include <string>

#include "app/audio/HapticManager.h"
#include "kit/rendering/OvrelMaterialOverrider.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

void PlayerFX::Awake() {
    overrider = GetComponentInChildren<ovrel::OvrelMaterialOverrider>(true);
    unit_ = GetComponentInParent<PlayerUnit>(true);
}

void PlayerFX::Start() {
    PlayerUnit* u = unit_.get();
    if (!u) {
        engine::Debug::LogError("PlayerFX | no player unit above " + gameObject()->name(), this);
        return;
    }
    u->InvincibleTriggeredEvent.Add<&PlayerFX::OnInvincibleTriggered>(this);
    u->HealedEvent.Add<&PlayerFX::OnHealed>(this);
    u->DamagedEvent.Add<&PlayerFX::OnDamaged>(this);
}

void PlayerFX::OnDestroy() {
    // When no unit was found, Start subscribed nothing, so there is nothing to remove.
    if (PlayerUnit* u = unit_.get()) {
        u->InvincibleTriggeredEvent.Remove<&PlayerFX::OnInvincibleTriggered>(this);
        u->HealedEvent.Remove<&PlayerFX::OnHealed>(this);
        u->DamagedEvent.Remove<&PlayerFX::OnDamaged>(this);
    }
}

// `what` only feeds the log: "heal" gives "PlayerFX | no heal effect on" and the object's name.
void PlayerFX::PlayEffect(const engine::Ref<engine::ParticleSystem>& effect, const char* what) {
    if (engine::ParticleSystem* e = effect.get()) {
        e->Play(true);
    } else {
        engine::Debug::LogError(std::string("PlayerFX | no ") + what + " effect on " + gameObject()->name(),
                                this);
    }
}

void PlayerFX::OnDamaged(PlayerUnit::HealthChangeArgs&) {
    const PlayerUnit* u = unit_.get();
    // Reads the unit and not the event's arguments, so the killing blow is recognised only if the
    // health is lowered before DamagedEvent is raised.
    if (u && u->IsAlive()) PlayEffect(damageFX, "damage");
}

void PlayerFX::OnHealed(PlayerUnit::HealthChangeArgs&) {
    PlayEffect(healFX, "heal");
}

void PlayerFX::OnInvincibleTriggered() {
    if (ovrel::OvrelMaterialOverrider* o = overrider.get()) {
        o->TriggerPulse(kPulseCount, kPulseDelay);
        if (engine::Trace::enabled())
            engine::Trace::Write(
                "player pulse " + std::to_string(kPulseCount) + " x " + std::to_string(kPulseDelay) + " s",
                this);
    } else {
        engine::Debug::LogError("PlayerFX | no material overrider under " + gameObject()->name(), this);
    }
    // Stands outside the branch, so the vibration comes even without an overrider.
    ovrel::HapticManager::Trigger(ovrel::HapticManager::PresetType::MediumImpact);
}

// Start does not bind this handler; it runs only when called or bound from elsewhere, and both
// numbers are ignored.
void PlayerFX::OnCollect(int, int) {
    PlayEffect(collectFX, "collect");
}

}  // namespace game
