/*
 * Plays clips without sound by deriving positions from elapsed time, and serves the listener and
 * settings calls from the current AudioSystem. No update runs per frame: a source catches up when
 * it is queried or when the listener's pause flips. Play registers the source, which is how a
 * pause change reaches it.
 */
#include "platform/engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Settle() const {
    AudioSystem& audio = AudioSystem::current();
    const double now = audio.now();
    if (playing_) {
        const bool held = audio.listenerPaused() && !ignoreListenerPause;
        // Only the size of the pitch counts: at -2, 3 seconds move the position forward by 6.
        if (!held) position_ += (now - settledAt_) * std::fabs(pitch);
        const double length = clip ? clip->length : 0;
        // The tolerance ends a one-shot whose summed position rounds to just under the length.
        // Without a clip the length is 0, so it ends at once.
        if (!loop && position_ + 1e-9 >= length) {
            playing_ = false;
            position_ = 0;
        } else if (loop && length > 0) {
            position_ = std::fmod(position_, length);
        }
    }
    // Moved on even while held, so that paused time is not added after the resume.
    settledAt_ = now;
}

void AudioSource::Play() {
    if (!clip) return;
    AudioSystem& audio = AudioSystem::current();
    audio.Register(this);
    playing_ = true;
    position_ = 0;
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

void AudioSystem::Register(AudioSource* source) {
    // Dead references are dropped on each registration, and the search below keeps replays from
    // adding a source twice.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (const auto& s : sources_)
        if (s.get() == source) return;
    sources_.emplace_back(source);
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (paused == paused_) return;
    // Bring every source up to now under the old state first.
    for (const auto& s : sources_)
        if (const AudioSource* source = s.get()) source->Settle();
    paused_ = paused;
}

float AudioListener::volume() {
    return AudioSystem::current().listenerVolume;
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::current().listenerVolume = Mathf::Clamp01(volume);
}
bool AudioListener::pause() {
    return AudioSystem::current().listenerPaused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::current().SetListenerPaused(paused);
}

AudioConfiguration AudioSettings::GetConfiguration() {
    return AudioSystem::current().configuration;
}
bool AudioSettings::Reset(const AudioConfiguration& configuration) {
    AudioSystem& audio = AudioSystem::current();
    audio.configuration = configuration;
    ++audio.resets;
    return true;
}
int AudioSettings::resetCount() {
    return AudioSystem::current().resets;
}

}  // namespace engine
