#pragma once
// An interactable that must be bought first. While locked, interacting fills
// the unlock popup with this object and shows it (no popup in the scene: an
// error and nothing shown); Unlock marks it unlocked for good, deactivates its
// interaction zone (when it has one) and raises UnlockedEvent. Subclasses give
// the price and texts and keep their own saved unlock state.
// With tracing on, Unlock writes "unlocked: <path>".
#include <string>

#include "game/base/Interactable.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Event.h"

namespace game {

class InteractionArea;

class UnlockableInteractable : public Interactable {
  public:
    engine::Event<UnlockableInteractable&> UnlockedEvent;
    bool isBuyFromAds = false;
    bool isUnlocked = false;
    // The first interaction area among the children, found at creation.
    engine::Ref<InteractionArea> interactionArea;

    void Interact() override;
    bool CanInteract() const override { return !isUnlocked; }
    void Awake() override;
    virtual void Unlock();
    virtual ResourceCost GetUnlockCost() const = 0;
    virtual std::string GetLabel() const = 0;
    virtual std::string GetDescription() const = 0;

    bool IsUnlocked() const { return isUnlocked; }
};

}  // namespace game
