/*
 * Connects a button to a gem grant for the life of the panel. Awake adds the listener and
 * remembers the button in listened_, so OnDestroy removes it from that same button even if
 * gemButton has changed since.
 */
#include "game/ui/CheatPanel.h"

#include "game/economy/ResourceManager.h"
#include "platform/engine/io/Application.h"

namespace game {

void CheatPanel::Awake() {
    if (engine::Button* button = gemButton.get()) {
        button->onClick.Add<&CheatPanel::GiveGem>(this);
        listened_ = button;
    }
    // The listener added above needs no undoing here, as OnDestroy removes it.
    if (!engine::Application::isDevelopmentBuild()) engine::Destroy(gameObject());
}

void CheatPanel::OnDestroy() {
    if (engine::Button* button = listened_.get()) button->onClick.Remove<&CheatPanel::GiveGem>(this);
}

void CheatPanel::GiveGem() {
    const ResourceManager* resources = ResourceManager::instance.get();
    if (!resources) {
        engine::Debug::LogError("CheatPanel: there is no resource manager to give gems to", this);
        return;
    }
    // GetResource writes the error when there is no gem row.
    if (ResourceController* gems = resources->GetResource(ResourceType::Gem)) gems->AddResource(kGems, true);
}

}  // namespace game
