#pragma once
// A canvas that prints the live touch data: the level flag, the gesture state,
// the finger's pixels and the four vectors of the last record.
#include <string>

#include "app/input/InputManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class InputTestInfoCanvas : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Text> infoText;

    void Start() override;
    void OnDestroy() override;

    void PrintData(TouchData data);

    // The printed text for the input manager's state and a record.
    static std::string Describe(bool levelActive, const InputManager& input, const TouchData& data);

  private:
    engine::Ref<InputManager> input_;  // whose events it follows
};

}  // namespace ovrel
