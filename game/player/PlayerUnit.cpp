/*
 * Keeps the player's health between 0 and the current maximum and turns each hit, heal or change
 * of the maximum into one clamped, saved update. Start must succeed first: it links the MaxHealth
 * stat and sets the loaded flag, and until then SetCurrentHealth does nothing. TakeDamage, Heal
 * and OnMaxHpStatUpdated all go through SetCurrentHealth, so clamping, the health event and saving
 * happen in one place.
 */
#include "game/player/PlayerUnit.h"

#include <cmath>

#include "app/audio/GlobalAudioManager.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerStatManager.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace game {

namespace {
void PlaySound(ovrel::ClipTag tag) {
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get()) audio->Play(tag);
}
}  // namespace

void PlayerUnit::Start() {
    // Saved item bonuses go onto the stats before health is set, so a scene
    // load never heals by a max-health bonus.
    if (auto* inventory = GetComponent<PlayerInventory>()) inventory->ApplySavedBonuses();

    PlayerStatManager* stats = PlayerStatManager::instance.get();
    maxHeathStat = stats ? stats->GetStat(Stat::Type::MaxHealth) : nullptr;
    if (!maxHeathStat) {
        engine::Debug::LogError("PlayerUnit: there is no MaxHealth stat; the unit cannot keep health", this);
        return;
    }
    maxHeathStat->UpdatedEvent.Add<&PlayerUnit::OnMaxHpStatUpdated>(this);

    if (auto saved = ovrel::SaveUtility::LoadFromDisk<Data>(SAVE_NAME)) {
        // A stored 0 must not be taken over: SetCurrentHealth would treat the unit as dead and
        // return, leaving it dead from the start.
        if (std::isfinite(saved->currentHealth) && saved->currentHealth > 0) {
            data = *saved;
        } else {
            engine::Debug::LogWarning("PlayerUnit: the saved health is not above 0; starting at full health",
                                      this);
            data.currentHealth = maxHeathStat->GetValue();
        }
    } else {
        data.currentHealth = maxHeathStat->GetValue();
    }
    // Set before the call below, which returns at once while this is false. That call clamps a
    // saved health above the maximum, tells listeners the first value and writes the record.
    loaded = true;
    SetCurrentHealth(data.currentHealth);
}

void PlayerUnit::OnDestroy() {
    // The unit shares ownership of the stat, so the handler can be removed even when the stat
    // manager is already gone.
    if (maxHeathStat) maxHeathStat->UpdatedEvent.Remove<&PlayerUnit::OnMaxHpStatUpdated>(this);
}

void PlayerUnit::SetCurrentHealth(float health) {
    if (!loaded || !maxHeathStat) return;
    // This tests the stored health, not the new one, so the hit that reaches 0 still passes and
    // later calls stop here.
    if (data.currentHealth <= 0) return;  // dead: nothing revives the unit
    const float max = maxHeathStat->GetValue();
    const float clamped = health < 0 ? 0 : (health > max ? max : health);
    data.currentHealth = clamped;
    CurrentHealthUpdatedEvent.Raise(clamped);
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

void PlayerUnit::TakeDamage(float damage) {
    // Health is also 0 before Start has loaded it, so hits that early are refused too.
    if (!(data.currentHealth > 0)) return;
    if (engine::Time::time() < invincibilityEndTimestamp) return;
    damageArgs.healthChange = damage;
    AboutToTakeDamageEvent.Raise(damageArgs);
    // Listeners may have rewritten the amount. A cancelled hit leaves here without starting
    // invincibility, raising DamagedEvent or playing a sound.
    if (damageArgs.healthChange == 0) return;
    SetCurrentHealth(data.currentHealth - damageArgs.healthChange);
    // Begins before DamagedEvent, so with a positive duration a listener that deals damage again
    // is refused.
    GiveInvincibility(afterDamageInvincibilityDuration);
    DamagedEvent.Raise(damageArgs);
    PlaySound(ovrel::ClipTag::Player_Damage);
    if (data.currentHealth > 0) return;
    // SetCurrentHealth has just written a record with health 0, so the erase has to come after it.
    ovrel::SaveUtility::EraseData(SAVE_NAME);
    DeathEvent.Raise();
}

void PlayerUnit::Heal(float amount) {
    if (amount < 0.01f) return;
    if (dead()) return;
    healArgs.healthChange = amount;
    SetCurrentHealth(data.currentHealth + amount);
    HealedEvent.Raise(healArgs);
    PlaySound(ovrel::ClipTag::Heal);
}

void PlayerUnit::GiveInvincibility(float duration) {
    const double now = engine::Time::time();
    // A running window is extended, not restarted: 1 second given at time 10 ends at 11, and 2
    // more given at 10.5 end at 13. The event is raised only when a new window opens.
    if (now > invincibilityEndTimestamp) {
        InvincibleTriggeredEvent.Raise();
        invincibilityEndTimestamp = now + duration;
    } else {
        invincibilityEndTimestamp += duration;
    }
}

void PlayerUnit::OnMaxHpStatUpdated(const Stat::UpdatedEventArgs& args) {
    if (!loaded || dead()) return;
    // The stat already holds its new value here, so the clamp uses the new maximum. Going from 100
    // to 120 with health 50 gives 70; going from 120 to 80 with health 100 gives 80.
    const float gain = args.newValue - args.oldValue;
    if (gain > 0) {
        Heal(gain);
    } else {
        SetCurrentHealth(data.currentHealth);
    }
}

}  // namespace game
