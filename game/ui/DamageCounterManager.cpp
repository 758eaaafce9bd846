#include "game/ui/DamageCounterManager.h"

namespace game {

void DamageCounterManager::Show(float number, engine::Vector3 worldPosition, float size) {
    shown_.push_back({number, worldPosition, size});
}

}  // namespace game
