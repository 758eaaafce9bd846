#pragma once
// The popup that ends a dungeon run after its boss died.
//
// For now it is the scene's singleton with its Show entry point, which counts
// the calls; the popup's button, logo and the run's exit come with the dungeon
// runs.
#include "kit/core/MonoSingleton.h"

namespace game {

class EndingPopup : public ovrel::MonoSingleton<EndingPopup> {
  public:
    void Show();
    int showCount() const { return showCount_; }

  private:
    int showCount_ = 0;
};

}  // namespace game
