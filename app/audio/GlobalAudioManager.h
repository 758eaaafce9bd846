#pragma once
// Plays sounds and music by tag from a small pool of audio sources, and holds
// the global mute switch ("ovrel_audio_muted" in the preference store).
//
// Play takes the tag's config first (a tag without one logs a warning naming
// it and changes nothing), then the next source in rotation that exists and
// is not playing a looped clip (a one-shot still playing is cut off); it
// searches one full round of the pool at most and, finding none, logs a
// warning and plays nothing. With tracing on, a source that starts writes
// "clip played: <tag>".
#include <map>
#include <vector>

#include "app/audio/ClipConfig.h"
#include "kit/core/MonoSingleton.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/audio/AudioSource.h"

namespace ovrel {

class GlobalAudioManager : public MonoSingleton<GlobalAudioManager> {
  public:
    static constexpr const char* MUTE_KEY = "ovrel_audio_muted";

    int maxAudioSources = 4;
    ClipTag autoplayAtStart = ClipTag::None;
    std::vector<ClipConfig> clipConfigs;
    int currentAudioSourceIndex = 0;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    // Authoring preview: setting playPreview plays previewTag (see OnValidate).
    ClipTag previewTag = ClipTag::None;
    bool playPreview = false;
    std::map<ClipTag, ClipConfig> clipDict;
    engine::AudioConfiguration audioConfiguration;

    void Awake() override;
    void Start() override;
    // Called by the authoring tool when a field changes.
    void OnValidate();

    void Play(ClipTag tag);
    // Stops the first source (in pool order) playing the tag's clip.
    void Stop(ClipTag tag);
    void SetMute(bool state);
    bool IsMute() const;
    void SetPause(bool state);
    // Re-applies the audio configuration captured at creation.
    void ResetAudioSettings();

  private:
    const ClipConfig* ConfigOf(ClipTag tag) const;
};

}  // namespace ovrel
