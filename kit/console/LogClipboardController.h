#pragma once
// A copy button: a click on the button of its own object puts the text of a
// label on the clipboard.
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class LogClipboardController : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Text> labelToCopy;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Copy();
    engine::Ref<engine::Button> button_;
};

}  // namespace ovrel
