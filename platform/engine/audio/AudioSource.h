#pragma once
// A component that plays a clip in simulated time that tests and `play` can
// observe (no sound is made).
//
// Contract:
// - A source plays on unscaled time (time scale does not slow it), at its
//   pitch: a one-shot clip stops by itself once length / pitch seconds have
//   passed; a looped clip plays until stopped.
// - While the listener is paused (AudioListener.h), sources that do not
//   ignore the pause hold where they are and resume with the listener.
#include <memory>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace engine {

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

}  // namespace engine
