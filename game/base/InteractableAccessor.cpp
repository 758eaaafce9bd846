#include "game/base/InteractableAccessor.h"

#include "game/base/FarmController.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void InteractableAccessor::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    farmController = GetComponentInChildren<FarmController>(true);
}

}  // namespace game
