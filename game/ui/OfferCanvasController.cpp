/*
 * Marks its own object on Start to outlive scene loads.
 */
#include "game/ui/OfferCanvasController.h"

#include "platform/engine/core/Engine.h"

namespace game {

void OfferCanvasController::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace game
