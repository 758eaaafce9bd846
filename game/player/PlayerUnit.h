#pragma once
// The player's health: damage, healing, invincibility after a hit, death,
// and the health record "PlayerHealth".
//
// At start the unit takes the MaxHealth stat, loads its record (a missing
// one, or one whose health is not above 0, gives full health) and sets that
// health, clamped under the maximum; every change of health is written at
// once. A hit is refused while dead or invincible; listeners of
// AboutToTakeDamageEvent may change its amount (0 cancels it). The hit that
// takes health to 0 erases the record, then raises DeathEvent once. A dead
// unit stays dead: healing, setting health and max-health changes neither
// change health nor write the record, so the next run starts at full health.
// A higher maximum heals by the gain; a lower one clamps. Invincibility runs
// on game time.
#include <memory>

#include "game/player/Stat.h"
#include "kit/saves/SaveData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace game {

class PlayerUnit : public engine::MonoBehaviour {
  public:
    static constexpr const char* SAVE_NAME = "PlayerHealth";

    // Written by listeners, so one object is reused for every event.
    struct HealthChangeArgs {
        float healthChange = 0;
    };
    using HealthChangeEventDelegate = void(HealthChangeArgs&);

    struct Data : ovrel::SaveData {
        float currentHealth = 0;
        ENGINE_JSON_FIELDS(currentHealth)
    };

    engine::Event<float> CurrentHealthUpdatedEvent;
    engine::Event<HealthChangeArgs&> AboutToTakeDamageEvent;
    engine::Event<HealthChangeArgs&> DamagedEvent;
    engine::Event<HealthChangeArgs&> HealedEvent;
    engine::Event<> DeathEvent;
    engine::Event<> InvincibleTriggeredEvent;

    float afterDamageInvincibilityDuration = 1;
    bool loaded = false;
    double invincibilityEndTimestamp = 0;
    Data data;
    std::shared_ptr<Stat> maxHeathStat;
    HealthChangeArgs damageArgs;
    HealthChangeArgs healArgs;

    void Start() override;
    void OnDestroy() override;

    void TakeDamage(float damage);
    void Heal(float amount);
    void GiveInvincibility(float duration);
    void SetCurrentHealth(float health);
    bool IsAlive() const { return data.currentHealth > 0; }
    float GetCurrentHealth() const { return data.currentHealth; }
    void OnMaxHpStatUpdated(const Stat::UpdatedEventArgs& args);

  private:
    bool dead() const { return loaded && data.currentHealth <= 0; }
};

}  // namespace game
