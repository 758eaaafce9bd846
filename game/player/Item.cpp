/*
 * Credits a stat bonus to the player and then plays the reward's show over the player's head.
 * InitializeItem does the bookkeeping and starts the rise; the end of that tween calls
 * CollectItem, which ends in the object's destruction. Callbacks hold a Ref and test it, because
 * the item or its label may be gone when a tween completes.
 */
#include "game/player/Item.h"

#include "game/NumberText.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerInventory.h"
#include "platform/engine/core/Log.h"
#include "platform/tween/Shortcuts.h"

namespace game {

namespace tw = engine::tween;

void Item::Awake() {
    itemText = GetComponentInChildren<engine::Text>(true);
}

engine::GameObject* Item::GetItemMesh(Stat::Type type) const {
    switch (type) {
        case Stat::Type::MaxHealth:
            return vest.get();
        case Stat::Type::Damage:
            return pants.get();
        case Stat::Type::MoveSpeed:
            return shoes.get();
        case Stat::Type::FireRate:
            return gloves.get();
        default:
            return nullptr;
    }
}

std::string Item::GetStatName(Stat::Type type) {
    switch (type) {
        case Stat::Type::MaxHealth:
            return "Max HP";
        case Stat::Type::Damage:
            return "DMG";
        case Stat::Type::MoveSpeed:
            return "Speed";
        case Stat::Type::AttackRange:
            return "Range";
        case Stat::Type::FireRate:
            return "Fire Rate";
    }
    return "";
}

void Item::InitializeItem(Stat::Type type, float statValue) {
    statBonus = statValue;
    itemType = type;
    PlayerAccessor* player = PlayerAccessor::instance.get();
    PlayerInventory* inventory = player ? player->inventory.get() : nullptr;
    if (!inventory) {
        engine::Debug::LogError("Item | No player inventory to add a " + GetStatName(type) + " item to",
                                this);
        engine::Destroy(gameObject());
        return;
    }
    // The bonus is booked before any tween starts, so it does not depend on the animation
    // finishing.
    inventory->AddItem(type, statValue);
    // Parented first, so that the local target (0, 2, 0) is measured from the player and the item
    // follows a moving player.
    transform().SetParent(&player->transform(), true);
    engine::Ref<Item> self(this);
    // The rise ignores the time scale because the item pose, started by the inventory's added
    // event, pauses the game clock.
    tw::LocalMove(transform(), {0, 2, 0}, kRiseSeconds)->SetUpdate(true).OnComplete([self] {
        if (self) self->CollectItem();
    });
    if (engine::GameObject* model = GetItemMesh(type)) model->SetActive(true);
    if (engine::Text* text = itemText.get())
        text->text = "+" + FormatNumber(statBonus) + " " + GetStatName(type);
}

void Item::CollectItem() {
    if (engine::Text* text = itemText.get()) {
        engine::Ref<engine::Text> label(text);
        // The label needs 0.5 s in, 0.5 s of waiting and 0.5 s out, 1.5 s in all, which ends
        // before the object goes even when there is no model to shrink.
        tw::Fade(*text, 1, 0.5f)->OnComplete([label] {
            if (label) tw::Fade(*label, 0, 0.5f)->SetDelay(0.5f);
        });
        tw::LocalMoveY(text->transform(), 2.5f, 1);
    }
    engine::Ref<Item> self(this);
    auto destroyLater = [self] {
        if (self) engine::Destroy(self->gameObject(), 2);
    };
    if (engine::Transform* model = mesh.get())
        tw::Scale(*model, engine::Vector3{}, 1)->OnComplete(destroyLater);
    else
        destroyLater();
}

}  // namespace game
