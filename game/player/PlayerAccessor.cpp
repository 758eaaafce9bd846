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
    if (IsStray()) return;
    unit = GetComponent<PlayerUnit>();
    movement = GetComponent<PlayerMovementController>();
    orientation = GetComponent<PlayerOrientationController>();
    attack = GetComponent<PlayerAttackController>();
    inventory = GetComponent<PlayerInventory>();
}

}  // namespace game
