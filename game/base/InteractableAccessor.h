#pragma once
// The scene-wide way to the base's controllers for quests and the tutorial;
// the controllers are found among its children when it wakes.
#include "kit/core/MonoSingleton.h"

namespace game {

class FarmController;
class LabController;

class InteractableAccessor : public ovrel::MonoSingleton<InteractableAccessor> {
  public:
    engine::Ref<FarmController> farmController;
    engine::Ref<LabController> labController;

    void Awake() override;
};

}  // namespace game
