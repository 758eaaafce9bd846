#pragma once
// The scene-wide way to the base's controllers for quests and the tutorial;
// the controllers are found among its children when it wakes.
#include "kit/core/MonoSingleton.h"

namespace game {

class FarmController;

class InteractableAccessor : public ovrel::MonoSingleton<InteractableAccessor> {
  public:
    engine::Ref<FarmController> farmController;

    void Awake() override;
};

}  // namespace game
