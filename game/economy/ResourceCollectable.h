#pragma once
// A gem, ingot or ticket pick-up: collecting it adds its value to the
// currency's counter (with the gain animation; a currency without a counter
// gains nothing), plays the collect sound and a light vibration.
// With tracing on it writes "collected: <type> <value>".
#include "game/economy/CollectibleController.h"
#include "game/economy/ResourceType.h"

namespace game {

class ResourceCollectable : public CollectibleController {
  public:
    ResourceType resourceType = ResourceType::Gem;

    void Collect() override;
};

}  // namespace game
