#include "app/input/TouchSurface.h"

#include "app/input/InputManager.h"

namespace ovrel {

void TouchSurface::OnPointerDown(const engine::PointerEventData&) {
    if (InputManager* input = InputManager::instance.get()) input->OnPointerDown();
}

}  // namespace ovrel
