#pragma once
// The equipment reward of a dungeon chest. InitializeItem adds the stat
// bonus to the inventory at once, then the item rises to (0, 2, 0) above the
// player over 0.8 s on the unscaled clock showing the type's model and the
// label "+<bonus> <stat name>" ("+5 DMG"), and CollectItem plays it out: the
// label fades in and out while rising to 2.5, the model shrinks away over
// 1 s, and the object is destroyed 2 s after that.
//
// Without a player or an inventory InitializeItem logs an error and destroys
// the item. An AttackRange item shows no model, only its label.
#include <string>

#include "game/player/Stat.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class Item : public engine::MonoBehaviour {
  public:
    static constexpr float kRiseSeconds = 0.8f;

    engine::Ref<engine::Transform> mesh;
    engine::Ref<engine::GameObject> vest;
    engine::Ref<engine::GameObject> gloves;
    engine::Ref<engine::GameObject> pants;
    engine::Ref<engine::GameObject> shoes;
    float statBonus = 0;
    Stat::Type itemType = Stat::Type::MaxHealth;
    engine::Ref<engine::Text> itemText;

    void Awake() override;

    void InitializeItem(Stat::Type type, float statValue);
    // The type's model: vest, pants, shoes, gloves; none for AttackRange
    // and any other type.
    engine::GameObject* GetItemMesh(Stat::Type type) const;
    // "Max HP", "DMG", "Speed", "Range", "Fire Rate"; empty for any other type.
    static std::string GetStatName(Stat::Type type);
    void CollectItem();
};

}  // namespace game
