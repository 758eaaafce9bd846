#pragma once
// The scene-wide way to the base's controllers for quests and the tutorial;
// the controllers are found among its children.
#include "kit/core/MonoSingleton.h"

namespace game {

class InteractableAccessor : public ovrel::MonoSingleton<InteractableAccessor> {};

}  // namespace game
