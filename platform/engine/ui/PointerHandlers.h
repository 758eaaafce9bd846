#pragma once
// What a component implements to take pointer events from the event system
// (see EventSystem.h for which component gets them), and the data they carry.
#include "platform/engine/core/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
