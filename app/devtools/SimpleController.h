#pragma once
// A minimal touch-driven character controller for trying the input stack: a
// drag of a tenth of the screen width or more is full input, screen up is
// world forward; the object turns toward the smoothed input and walks along
// its forward axis inside the box x -4..4, z -2..4.
#include "app/input/InputManager.h"
#include "platform/engine/core/Engine.h"

namespace ovrel {

class SimpleController : public engine::MonoBehaviour {
  public:
    static constexpr float kFullInputDrag = 0.1f;  // screen widths

    float movementSpeed = 2;
    float rotationSpeed = 10;
    engine::Vector3 targetInput{};
    engine::Vector3 smoothInput{};

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnTouchContinue(TouchData data);
    void OnTouchEnd(TouchData data);

  private:
    engine::Ref<InputManager> input_;  // whose events it follows
};

}  // namespace ovrel
