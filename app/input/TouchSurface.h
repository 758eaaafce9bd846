#pragma once
// The UI element behind the other UI (normally covering the screen) on which
// a touch gesture begins: its pointer-down starts the input manager's touch
// with the finger that pressed it.
// A finger landing on an element above it never reaches it.
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace ovrel {

class TouchSurface : public engine::MonoBehaviour, public engine::IPointerDownHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace ovrel
