/*
 * Forwards the listener's static calls to the AudioSystem of the current engine and keeps no state
 * of its own, so volume and pause belong to that engine.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Math.h"

namespace engine {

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

}  // namespace engine
