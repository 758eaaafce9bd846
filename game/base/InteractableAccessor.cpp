#include "game/base/InteractableAccessor.h"

#include "game/base/FarmController.h"
#include "game/base/LabController.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void InteractableAccessor::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    farmController = GetComponentInChildren<FarmController>(true);
    labController = GetComponentInChildren<LabController>(true);
}

}  // namespace game
