#pragma once
// Floating damage numbers over hit enemies: Show takes a damage text from
// the pool of `textRecipe`, shows the number at the world position and
// scales the text to `size`. Without a recipe or a free text it logs an
// error naming its object and shows nothing.
#include <memory>

#include "kit/core/MonoSingleton.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Math.h"

namespace game {

class DamageCounterManager : public ovrel::MonoSingleton<DamageCounterManager> {
  public:
    std::shared_ptr<ovrel::PoolRecipe> textRecipe;  // authored

    // Shows `number` at `worldPosition` at scale `size`.
    void Show(float number, engine::Vector3 worldPosition, float size);
};

}  // namespace game
