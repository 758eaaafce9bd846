/*
 * Opens a chest on the player's touch and pays its reward once the lid has turned. OnTriggerEnter
 * calls Open, Open starts the lid's tween, and the tween's completion calls SpawnReward, which
 * ends by raising ChestOpenedEvent. The reward fields are read only in SpawnReward, so a change
 * made before that moment still takes effect.
 */
#include "game/dungeon/DungeonChest.h"

#include "app/audio/GlobalAudioManager.h"
#include "game/economy/ResourceSpawnManager.h"
#include "game/player/Item.h"
#include "game/player/PlayerAccessor.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/RotateTween.h"

namespace game {

void DungeonChest::Awake() {
    coll = GetComponent<engine::Collider>();
    animator = GetComponentInChildren<engine::Animator>(true);
    chestGlowFX = GetComponentInChildren<engine::ParticleSystem>(true);
}

void DungeonChest::OnTriggerEnter(engine::Collider& other) {
    PlayerAccessor* player = nullptr;
    if (opened_ || !ovrel::OvrelMiscExtensions::TryGetRigidbodyComponent(&other, player)) return;
    Open();
}

void DungeonChest::Open() {
    // Set before anything else, so a second contact during the 1.2 s until the reward (0.5 s delay
    // and 0.7 s turn) cannot open the chest again.
    opened_ = true;
    if (engine::Collider* c = coll.get()) c->SetEnabled(false);
    if (engine::Animator* a = animator.get()) a->Play(openID, 0);
    if (engine::ParticleSystem* glow = chestGlowFX.get()) glow->Play();
    if (engine::Transform* cover = chestCover.get()) {
        engine::tween::RotateTween::LocalRotate(*cover, {-90, 0, 0}, kCoverSeconds)
            ->SetDelay(kCoverDelay)
            .OnComplete([self = engine::Ref<DungeonChest>(this)] {
                // The chest may be destroyed while the lid turns; the Ref then gives null and no
                // reward is spawned.
                if (DungeonChest* chest = self.get()) chest->SpawnReward();
            });
    } else {
        // Without a lid there is no tween to wait for, so the reward comes at once.
        SpawnReward();
    }
    if (ovrel::GlobalAudioManager* audio = ovrel::GlobalAudioManager::instance.get())
        audio->Play(ovrel::ClipTag::Chest_Open);
}

void DungeonChest::SpawnReward() {
    const engine::Vector3 at = transform().position();
    if (dropsItem) {
        if (Item* item = engine::Instantiate<Item>(itemPrefab, at, engine::Quaternion::identity()))
            item->InitializeItem(itemType, itemStatBonus);
        else
            engine::Debug::LogError("DungeonChest " + gameObject()->name() + ": no item template '" +
                                    itemPrefab + "'; no item is given");
    }
    if (collectableReward) {
        if (ResourceSpawnManager* spawner = ResourceSpawnManager::instance.get())
            spawner->SpawnResource(collectableReward, at, kRewardJumpRadius);
    }
    engine::Trace::Write("chest opened: " + gameObject()->name());
    ChestOpenedEvent.Raise(*this);
}

}  // namespace game
