#pragma once
// Closes every popup at once: HideAllPopups raises AllPopupsHiddenEvent, to
// which each popup that found the manager at its start has subscribed.
#include "kit/core/MonoSingleton.h"

namespace ovrel {

class PopupManager : public MonoSingleton<PopupManager> {
  public:
    engine::Event<> AllPopupsHiddenEvent;

    void HideAllPopups();
};

}  // namespace ovrel
