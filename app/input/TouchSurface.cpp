/*
 * Passes a press to the input manager by pointer id, or drops it without one.
 */
#include "app/input/TouchSurface.h"

#include "app/input/InputManager.h"

namespace ovrel {

void TouchSurface::OnPointerDown(const engine::PointerEventData& data) {
    if (InputManager* input = InputManager::instance.get()) input->OnPointerDown(data.pointerId);
}

}  // namespace ovrel
