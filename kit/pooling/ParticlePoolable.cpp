/*
 * Plays a particle effect whenever its object leaves the pool and hands the object back through
 * Dispose when the effect's stop callback arrives, which relies on stopAction being set to
 * Callback.
 */
#include "kit/pooling/ParticlePoolable.h"

namespace ovrel {

void ParticlePoolable::Awake() {
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* p = particle.get()) {
        p->main.stopAction = engine::ParticleSystemStopAction::Callback;
        p->main.playOnAwake = false;
    }
    PoolLeaveEvent.Add<&ParticlePoolable::OnPoolLeave>(this);
}

void ParticlePoolable::OnDestroy() {
    PoolLeaveEvent.Remove<&ParticlePoolable::OnPoolLeave>(this);
}

void ParticlePoolable::OnPoolLeave(StandardPoolable& /*self*/) {
    if (engine::ParticleSystem* p = particle.get()) p->Play(true);
}

void ParticlePoolable::OnParticleSystemStopped() {
    Dispose();
}

}  // namespace ovrel
