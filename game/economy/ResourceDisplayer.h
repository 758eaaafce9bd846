#pragma once
// The world-space price label over a purchasable object: the currency's
// inline sprite and the amount, or the ad icon for a price paid by an ad.
// Both icon holders are expected inactive until a price is shown.
#include <string>

#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class ResourceDisplayer : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Text> resourceAmount;
    engine::Ref<engine::GameObject> adsIconHolder;
    engine::Ref<engine::GameObject> gemIconHolder;

    // An ad price shows the ad holder and leaves the text as it was; any
    // other shows the currency holder and "<sprite tag><amount>".
    void DisplayResources(const ResourceCost& cost);
    // "<sprite name="Gem">", "<sprite name="Ingot">", "<sprite name="Ticket">";
    // empty for a value outside the currencies.
    static std::string GetResourceIcon(ResourceType type);
};

}  // namespace game
