/*
 * Runs each effect as a four-state machine with a single clock, elapsed_, which counts emission
 * time while Emitting and the particles' age once emission has ended. Play enters Emitting, Update
 * moves a non-looping effect on to Fading, and Stop switches to Stopping. Particles that live out
 * their time lead to Finish, which runs the stop action, while OnDisable resets the state without
 * it.
 */
#include "platform/engine/scene/ParticleSystem.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // An emitting effect keeps its clock, so repeated calls do not restart it; a fading or
        // stopping one begins emission anew.
        if (p.state_ == State::Emitting) return;
        p.state_ = State::Emitting;
        p.elapsed_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& p) {
        if (p.state_ == State::Stopped) return;
        // With no lifetime there are no particles to wait for, so the effect ends within this call
        // instead of a later Update.
        if (clear || p.main.startLifetime <= 0) {
            p.Finish();
        } else if (p.state_ == State::Emitting) {
            p.state_ = State::Stopping;
            // The clock now measures particle age, so the emission time so far must not count
            // towards it.
            p.elapsed_ = 0;
        } else {
            p.state_ = State::Stopping;  // the particles keep the time they have lived
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // An effect that is still emitting is left untouched and keeps its clock.
        if (p.state_ == State::Fading || p.state_ == State::Stopping) p.Finish();
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return state_ != State::Stopped;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p->state_ != State::Stopped) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    elapsed_ = 0;
}

void ParticleSystem::Update() {
    if (state_ == State::Stopped) return;
    elapsed_ += Time::deltaTime();
    if (state_ == State::Emitting && !main.loop && elapsed_ >= main.duration) {
        // The overshoot carries over: a duration of 5 passed at 5.2 leaves the particles already
        // 0.2 seconds old.
        elapsed_ -= main.duration;
        state_ = State::Fading;
    }
    // Tested after the change to Fading, so a lifetime of 0 finishes in the same update that ends
    // emission.
    if ((state_ == State::Fading || state_ == State::Stopping) && elapsed_ >= main.startLifetime) Finish();
}

void ParticleSystem::Finish() {
    // Reset before the stop action, so a callback may call Play and have the new run kept;
    // resetting afterwards would cancel it.
    state_ = State::Stopped;
    elapsed_ = 0;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Callback:
            for (MonoBehaviour* m : gameObject()->GetComponents<MonoBehaviour>()) {
                try {
                    m->OnParticleSystemStopped();
                } catch (...) {
                    // Caught per behaviour, so one that throws does not keep the rest from being
                    // called.
                    Debug::LogException(std::current_exception(), m);
                }
            }
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            engine::Destroy(gameObject());
            break;
    }
}

int ParticleSystem::GetBurstCount(int index) const {
    return index >= 0 && index < static_cast<int>(emission.bursts.size())
               ? emission.bursts[static_cast<std::size_t>(index)].count
               : 0;
}

void ParticleSystem::SetBurstCount(int index, int count) {
    if (index < 0) return;
    // Setting index 2 on an empty list makes three bursts, the first two with count 0.
    if (static_cast<std::size_t>(index) >= emission.bursts.size())
        emission.bursts.resize(static_cast<std::size_t>(index) + 1);
    emission.bursts[static_cast<std::size_t>(index)].count = count;
}

}  // namespace engine
