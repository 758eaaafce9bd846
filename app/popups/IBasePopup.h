#pragma once
// What every popup offers to the components around it: showing, hiding, and
// the events raised after each. A component that adds a handler to a popup's
// event removes it in its own destroy hook while the popup is still alive.
#include "platform/engine/core/Event.h"

namespace ovrel {

class IBasePopup {
  public:
    virtual ~IBasePopup() = default;

    // Raised after the popup is shown / hidden; parameterless.
    engine::Event<> PopupShownEvent;
    engine::Event<> PopupHiddenEvent;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace ovrel
