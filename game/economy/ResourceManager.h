#pragma once
// The scene-wide way to the currency rows.
//
// At creation it collects every ResourceController among its children
// (inactive ones too, in hierarchy order; a later row of a type replaces an
// earlier one in the lookup) and follows their changes: rows with a balance
// keep their authored order, empty rows gather at the end of the list.
#include <map>
#include <string>
#include <vector>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceType.h"
#include "kit/core/MonoSingleton.h"

namespace game {

class ResourceManager : public ovrel::MonoSingleton<ResourceManager> {
  public:
    std::vector<engine::Ref<ResourceController>> resourceControllers;
    std::map<ResourceType, engine::Ref<ResourceController>> resourceDict;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The type's row; nullptr, with an error naming the type, when there is none.
    ResourceController* GetResource(ResourceType type) const;
    // The picture of the type's icon; empty when there is no row.
    std::string GetResourceSprite(ResourceType type) const;

    void OnResourceChange(ResourceController& controller);
};

}  // namespace game
