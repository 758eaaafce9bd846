#pragma once
// The one way in to the player's components, for all other code.
//
// At creation it finds the unit, movement, orientation and inventory on its
// own object, and its attack controller (ranged or melee) when it has one;
// readers treat an empty attack slot as "no attack target".
#include "kit/core/MonoSingleton.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"

namespace engine {
class Component;
}

namespace game {

class PlayerUnit;
class PlayerMovementController;
class PlayerOrientationController;
class PlayerAttackController;
class PlayerInventory;

class PlayerAccessor : public ovrel::MonoSingleton<PlayerAccessor> {
  public:
    engine::Ref<PlayerUnit> unit;
    engine::Ref<PlayerMovementController> movement;
    engine::Ref<PlayerOrientationController> orientation;
    engine::Ref<PlayerAttackController> attack;
    engine::Ref<PlayerInventory> inventory;

    void Awake() override;

    // The live accessor's unit; null without an accessor or a live unit.
    static PlayerUnit* LiveUnit();
    // LiveUnit(), else the unit on or above `self`.
    static PlayerUnit* LiveUnitOr(const engine::Component& self);
    // The player's position, as its movement keeps it; false (out unchanged)
    // without an accessor or a live movement.
    static bool TryGetPosition(engine::Vector3& out);
};

}  // namespace game
