#include "platform/engine/audio/AudioSystem.h"

#include "platform/engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::Register(AudioSource* source) {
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

}  // namespace engine
