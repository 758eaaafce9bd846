/*
 * Reads and replaces the configuration held by the current AudioSystem. The reset count rises on
 * each Reset, even when the new configuration equals the old one.
 */
#include "platform/engine/audio/AudioSettings.h"

#include "platform/engine/audio/AudioSystem.h"

namespace engine {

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
