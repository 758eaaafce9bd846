/*
 * Measures its particle effects once at creation and schedules its own destruction for the end of
 * the longest. Effects of 0.5 + 1 s and 2 + 0.3 s give 2.3 s.
 */
#include "game/enemies/AttackIndicator.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace game {

void AttackIndicator::Awake() {
    particles = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    engine::Destroy(gameObject(), Lifetime());
}

float AttackIndicator::Lifetime() const {
    float longest = 0;
    for (const engine::ParticleSystem* p : particles) {
        // A looping effect has no end to wait for, so it doesn't count.
        if (!p || p->main.loop) continue;
        longest = std::max(longest, p->main.startLifetime + p->main.duration);
    }
    return longest;
}

}  // namespace game
