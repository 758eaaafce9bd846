#pragma once
// A particle effect, simulated in game time without particles of its own.
//
// Play starts emission (with its child effects when asked); a non-looping
// effect emits for `main.duration` seconds; after emission ends, by time or by
// Stop, its particles live `main.startLifetime` more seconds (Stop with clear,
// or Clear, ends them at once). An effect whose emission ran out plays until
// its particles are gone; one that was stopped reads not playing at once,
// while its particles live on (IsAlive). When the last particle is gone the
// effect has stopped and its stop action runs: Callback calls OnParticleSystemStopped on
// the behaviours of its object, Disable deactivates the object, Destroy
// destroys it. With `main.playOnAwake` the effect plays whenever it is
// enabled; disabling its object ends it at once, without a stop action.
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class ParticleSystem : public MonoBehaviour {
  public:
    struct MainModule {
        float duration = 5;
        bool loop = false;
        bool playOnAwake = true;
        float startLifetime = 0;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    MainModule main;
    // Emission bursts: each emits `count` particles at `time` seconds into emission.
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct EmissionModule {
        std::vector<Burst> bursts;
    };
    EmissionModule emission;

    // Burst `index`'s count; 0 when there is no such burst.
    int GetBurstCount(int index) const;
    // Sets burst `index`'s count, adding bursts at time 0 up to it.
    void SetBurstCount(int index, int count);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emitting, or with particles alive after its emission ran out (not
    // after Stop).
    bool isPlaying() const { return state_ == State::Emitting || state_ == State::Fading; }
    bool isEmitting() const { return state_ == State::Emitting; }
    // Playing, or with particles alive after Stop.
    bool IsAlive(bool withChildren = true) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Fading: emission ran out, particles alive; Stopping: the same after Stop.
    enum class State { Stopped, Emitting, Fading, Stopping };
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Finish();

    State state_ = State::Stopped;
    float elapsed_ = 0;
};

}  // namespace engine
