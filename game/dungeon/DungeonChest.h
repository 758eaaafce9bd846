#pragma once
// A treasure chest: the player walking into its trigger opens it once per
// scene load. The lid's animation and glow play and the sound, the lid turns
// to (-90, 0, 0) over 0.7 s after 0.5 s, and then the reward comes: an
// equipment item raising one stat and/or one collectible, after which
// ChestOpenedEvent is raised (also when the chest gives nothing).
#include <memory>
#include <string>

#include "game/player/Stat.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace game {

class DungeonChest : public engine::MonoBehaviour {
  public:
    static constexpr int openID = engine::NameHash("Open");
    static constexpr float kCoverDelay = 0.5f;
    static constexpr float kCoverSeconds = 0.7f;
    static constexpr float kRewardJumpRadius = 3;

    engine::Event<DungeonChest&> ChestOpenedEvent;

    bool dropsItem = false;                                // authored
    Stat::Type itemType = Stat::Type::Damage;              // authored
    float itemStatBonus = 0;                               // authored
    engine::Ref<engine::Transform> chestCover;             // authored
    std::string itemPrefab;                                // authored: an Item template
    std::shared_ptr<ovrel::PoolRecipe> collectableReward;  // authored; null for none
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> chestGlowFX;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SpawnReward();
    bool opened() const { return opened_; }

  private:
    void Open();
    bool opened_ = false;
};

}  // namespace game
