/*
 * Tracks a source's place in its clip from timestamps instead of ticking. Queries settle the
 * elapsed time first, so they can also be what ends a finished one-shot.
 */
#include "platform/engine/audio/AudioSource.h"

#include <cmath>

#include "platform/engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Settle() const {
    AudioSystem& audio = AudioSystem::current();
    const double now = audio.now();
    if (playing_) {
        const bool held = audio.listenerPaused() && !ignoreListenerPause;
        if (!held) position_ += (now - settledAt_) * std::fabs(pitch);
        const double length = clip ? clip->length : 0;
        if (!loop && position_ + 1e-9 >= length) {
            playing_ = false;
            position_ = 0;
        } else if (loop && length > 0) {
            // Wraps over any number of rounds: position 9.5 in a clip of length 4 becomes 1.5.
            position_ = std::fmod(position_, length);
        }
    }
    settledAt_ = now;
}

void AudioSource::Play() {
    if (!clip) return;
    AudioSystem& audio = AudioSystem::current();
    audio.Register(this);
    playing_ = true;
    position_ = 0;
    // Without this, the time since the last settling would count as played.
    settledAt_ = audio.now();
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!alive()) return false;
    Settle();
    return playing_;
}

float AudioSource::time() const {
    Settle();
    return static_cast<float>(position_);
}

}  // namespace engine
