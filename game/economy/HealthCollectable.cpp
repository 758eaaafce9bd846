/*
 * Turns the pick-up's percentage into healing for the live player: with a value of 25 and a
 * maximum of 200, Heal gets 50. The sound plays even if no player or maximum is found.
 */
#include "game/economy/HealthCollectable.h"

#include <string>

#include "app/audio/GlobalAudioManager.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/Trace.h"

namespace game {

void HealthCollectable::Collect() {
    engine::Trace::Write("collected: Health " + std::to_string(currencyValue), this);
    if (PlayerUnit* unit = PlayerAccessor::LiveUnit()) {
        // The unit's own stat is preferred; the stat manager is asked only when the unit has none.
        std::shared_ptr<Stat> maxHealth = unit->maxHeathStat;
        if (!maxHealth)
            if (const PlayerStatManager* stats = PlayerStatManager::instance.get())
                maxHealth = stats->GetStat(Stat::Type::MaxHealth);
        if (maxHealth) unit->Heal(HealAmount(currencyValue, maxHealth->GetValue()));
    }
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::Player_Collect);
}

}  // namespace game
