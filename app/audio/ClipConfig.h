#pragma once
// An authored sound: the clip a tag plays and how it plays.
#include <memory>
#include <string>

#include "app/audio/ClipTag.h"
#include "platform/engine/audio/AudioClip.h"

namespace ovrel {

struct ClipConfig {
    std::string Name;  // label for authoring only
    ClipTag tag = ClipTag::None;
    std::shared_ptr<const engine::AudioClip> clip;
    bool loop = false;
    bool ignorePause = false;  // keeps playing while the listener is paused
    float volume = 0.5f;
    float pitch = 1;  // base pitch; each play varies it by up to 0.1 either way
};

}  // namespace ovrel
