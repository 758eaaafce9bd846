#pragma once
// The running engine's audio state (Engine::service): the listener's volume
// and pause, the configuration and its resets, and the sources that have
// played, which it brings up to date when the listener's pause changes. The
// public faces are AudioSource, AudioListener and AudioSettings.
#include <vector>

#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/core/Engine.h"

namespace engine {

class AudioSource;

class AudioSystem {
  public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}
    static AudioSystem& current() { return Engine::Current().service<AudioSystem>(); }

    float listenerVolume = 1;
    bool listenerPaused() const { return paused_; }
    void SetListenerPaused(bool paused);
    AudioConfiguration configuration;
    int resets = 0;

    double now() const { return engine_.time().unscaledTime; }
    void Register(AudioSource* source);

  private:
    Engine& engine_;
    bool paused_ = false;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
