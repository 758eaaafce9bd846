/*
 * Credits the pick-up's value directly to its currency's counter, with no icon flight. Sound and
 * vibration follow whether or not a counter was found.
 */
#include "game/economy/ResourceCollectable.h"

#include <string>

#include "app/audio/GlobalAudioManager.h"
#include "app/audio/HapticManager.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "platform/engine/core/Trace.h"

namespace game {

void ResourceCollectable::Collect() {
    engine::Trace::Write("collected: " + ToString(resourceType) + " " + std::to_string(currencyValue), this);
    // The counter sums such gains until its next Update, so three pick-ups worth 1 can appear
    // together as "+3".
    if (const ResourceManager* manager = ResourceManager::instance.get())
        if (ResourceController* counter = manager->GetResource(resourceType))
            counter->AddResource(currencyValue, true);
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::Player_Collect);
    ovrel::HapticManager::Trigger(ovrel::HapticManager::PresetType::LightImpact);
}

}  // namespace game
