/*
 * Hands a damage number to a text from the pool, which then places and times itself.
 */
#include "game/ui/DamageCounterManager.h"

#include "game/ui/DamageTextPoolable.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace game {

void DamageCounterManager::Show(float number, engine::Vector3 worldPosition, float size) {
    if (!textRecipe) {
        engine::Debug::LogError(
            "DamageCounterManager | " + gameObject()->name() + " has no damage text recipe", this);
        return;
    }
    DamageTextPoolable* text = textRecipe->Request<DamageTextPoolable>();
    if (!text) {
        engine::Debug::LogError("DamageCounterManager | no damage text for " + gameObject()->name(), this);
        return;
    }
    text->Show(number, worldPosition);
    // Set on each use, because a pooled text can still carry its last scale: after a hit at size
    // 2, one at size 1 has to shrink it again.
    text->transform().SetLocalScale({size, size, size});
}

}  // namespace game
