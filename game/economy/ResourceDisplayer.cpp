/*
 * Turns a price into a label: an ad price switches on one holder and stops there, any other
 * switches on the second and writes the text.
 */
#include "game/economy/ResourceDisplayer.h"

namespace game {

void ResourceDisplayer::DisplayResources(const ResourceCost& cost) {
    if (cost.isAvaiableForAds) {
        if (engine::GameObject* holder = adsIconHolder.get()) holder->SetActive(true);
        return;
    }
    if (engine::GameObject* holder = gemIconHolder.get()) holder->SetActive(true);
    // An amount of 5 gives the sprite tag directly followed by 5, with no space between.
    if (engine::Text* text = resourceAmount.get())
        text->text = GetResourceIcon(cost.resourceType) + std::to_string(cost.amount);
}

std::string ResourceDisplayer::GetResourceIcon(ResourceType type) {
    switch (type) {
        case ResourceType::Gem:
            return "<sprite name=\"Gem\">";
        case ResourceType::Ingot:
            return "<sprite name=\"Ingot\">";
        case ResourceType::DungeonTicket:
            return "<sprite name=\"Ticket\">";
    }
    return "";
}

}  // namespace game
