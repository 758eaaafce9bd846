/*
 * Awake builds the lookup from tag to config, fills the pool of audio sources and applies the
 * stored mute state, so it has to run before anything plays. Play and Stop both go through that
 * lookup first and then walk the pool. Mute and pause act on the listener instead, and so affect
 * the output as a whole, not single sources.
 */
#include "app/audio/GlobalAudioManager.h"

#include <algorithm>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/io/Prefs.h"

namespace ovrel {

void GlobalAudioManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    clipDict.clear();
    for (const ClipConfig& config : clipConfigs) {
        if (config.tag == ClipTag::None) {
            engine::Debug::LogError("None can't be used as a source tag!", this);
            continue;
        }
        // When two configs share a tag, the later one in the list wins.
        clipDict[config.tag] = config;
    }
    for (int i = 0; i < maxAudioSources; ++i)
        audioSources.emplace_back(gameObject()->AddComponent<engine::AudioSource>());
    audioConfiguration = engine::AudioSettings::GetConfiguration();
    // A missing key reads as 0, so sound is on at first; SetMute also writes the value back.
    SetMute(engine::PlayerPrefs::GetInt(MUTE_KEY, 0) == 1);
}

void GlobalAudioManager::Start() {
    if (IsStray()) return;
    Play(autoplayAtStart);
}

void GlobalAudioManager::OnValidate() {
    if (!playPreview) return;
    // Cleared before playing, so one tick of the box gives one preview.
    playPreview = false;
    Play(previewTag);
}

const ClipConfig* GlobalAudioManager::ConfigOf(ClipTag tag) const {
    const auto it = clipDict.find(tag);
    if (it == clipDict.end()) {
        engine::Debug::LogWarning(std::string("GlobalAudioManager | No clip config for tag ") + ToString(tag),
                                  this);
        return nullptr;
    }
    return &it->second;
}

void GlobalAudioManager::Play(ClipTag tag) {
    if (tag == ClipTag::None) return;
    const ClipConfig* config = ConfigOf(tag);
    if (!config) return;

    engine::AudioSource* source = nullptr;
    // The smaller of the two counts keeps the index in bounds if maxAudioSources is changed after
    // Awake; with a pool of 0 the loop is skipped, and with it the modulo by zero.
    const int pool = std::min<int>(maxAudioSources, static_cast<int>(audioSources.size()));
    for (int tries = 0; tries < pool && !source; ++tries) {
        if (currentAudioSourceIndex < 0 || currentAudioSourceIndex >= pool) currentAudioSourceIndex = 0;
        engine::AudioSource* candidate =
            audioSources[static_cast<std::size_t>(currentAudioSourceIndex)].get();
        // Moves on even when the candidate is refused. With 4 sources, index 3 and a loop playing
        // on source 3, the index becomes 0, source 0 is taken and the next search starts at 1.
        currentAudioSourceIndex = (currentAudioSourceIndex + 1) % pool;
        if (candidate && !(candidate->isPlaying() && candidate->loop)) source = candidate;
    }
    if (!source) {
        engine::Debug::LogWarning(
            std::string("GlobalAudioManager | No free audio source to play ") + ToString(tag), this);
        return;
    }
    source->clip = config->clip;
    source->volume = config->volume;
    // The offset is added to the base, so a pitch of 1 plays between 0.9 and 1.1 and repeated
    // sounds differ a little.
    source->pitch = config->pitch + engine::Random::Range(-0.1f, 0.1f);
    source->loop = config->loop;
    source->ignoreListenerPause = config->ignorePause;
    source->Play();
    engine::Trace::Write(std::string("clip played: ") + ToString(tag), this);
}

void GlobalAudioManager::Stop(ClipTag tag) {
    if (tag == ClipTag::None) return;
    const ClipConfig* config = ConfigOf(tag);
    if (!config) return;
    for (const auto& ref : audioSources) {
        engine::AudioSource* source = ref.get();
        // Sources are matched by clip, not by tag, so two tags that share a clip can stop each
        // other's sound.
        if (source && source->isPlaying() && source->clip == config->clip) {
            source->Stop();
            return;
        }
    }
}

void GlobalAudioManager::SetMute(bool state) {
    engine::AudioListener::SetVolume(state ? 0.0f : 1.0f);
    engine::PlayerPrefs::SetInt(MUTE_KEY, state ? 1 : 0);
}

bool GlobalAudioManager::IsMute() const {
    // Compares with a small threshold instead of testing a float for exactly 0.
    return engine::AudioListener::volume() < 0.01f;
}

void GlobalAudioManager::SetPause(bool state) {
    engine::AudioListener::SetPause(state);
}

void GlobalAudioManager::ResetAudioSettings() {
    engine::AudioSettings::Reset(audioConfiguration);
}

}  // namespace ovrel
