#pragma once
// Audio without a sound device: clips have a name and a length, and sources
// play them in simulated time that tests and `play` can observe.
//
// Contract:
// - A source plays on unscaled time (time scale does not slow it), at its
//   pitch: a one-shot clip stops by itself once length / pitch seconds have
//   passed; a looped clip plays until stopped.
// - While the listener is paused, sources that do not ignore the pause hold
//   where they are and resume with the listener.
// - The listener's volume is stored (0..1); it does not change playback.
// - The audio system's configuration can be read and reset (a reset applies
//   a configuration and restarts the system; playing sources keep playing).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

class AudioSource : public Behaviour {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;  // changing it while playing applies from the next change of state or query
    bool loop = false;
    bool ignoreListenerPause = false;

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // How many times Play started the clip.
    int playCount() const { return playCount_; }

  private:
    friend class AudioSystem;
    void Settle() const;
    mutable bool playing_ = false;
    mutable double position_ = 0;
    mutable double settledAt_ = 0;
    int playCount_ = 0;
};

class AudioListener {
  public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

struct AudioConfiguration {
    std::string speakerMode = "Stereo";
    int sampleRate = 48000;
    int dspBufferSize = 1024;
    int numRealVoices = 32;
    int numVirtualVoices = 512;
    bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
  public:
    static AudioConfiguration GetConfiguration();
    // Applies the configuration and restarts the audio system; true on success.
    static bool Reset(const AudioConfiguration& configuration);
    static int resetCount();
};

// The running engine's audio state (Engine::service).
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
