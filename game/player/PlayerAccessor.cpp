/*
 * Caches the player's components once, in Awake, and answers static queries through the live
 * singleton. Each query tests the accessor, and callers must expect null or false.
 */
#include "game/player/PlayerAccessor.h"

#include "game/player/PlayerAttackController.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerOrientationController.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void PlayerAccessor::Awake() {
    MonoSingleton::Awake();
    // A stray duplicate stops here and leaves its references empty, so only the real instance
    // gathers components.
    if (IsStray()) return;
    unit = GetComponent<PlayerUnit>();
    movement = GetComponent<PlayerMovementController>();
    orientation = GetComponent<PlayerOrientationController>();
    attack = GetComponent<PlayerAttackController>();
    inventory = GetComponent<PlayerInventory>();
}

PlayerUnit* PlayerAccessor::LiveUnit() {
    PlayerAccessor* accessor = instance.get();
    return accessor ? accessor->unit.get() : nullptr;
}

PlayerUnit* PlayerAccessor::LiveUnitOr(const engine::Component& self) {
    if (PlayerUnit* unit = LiveUnit()) return unit;
    // Covers callers that run when no accessor or unit is registered, as long as they sit on or
    // under the player.
    return self.GetComponentInParent<PlayerUnit>(true);
}

bool PlayerAccessor::TryGetPosition(engine::Vector3& out) {
    PlayerAccessor* accessor = instance.get();
    // Both tests come before the write, so a failed call leaves the caller's value as it was.
    if (!accessor || !accessor->movement) return false;
    out = accessor->movement->position;
    return true;
}

}  // namespace game
