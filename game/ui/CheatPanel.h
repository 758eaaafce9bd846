#pragma once
// The development overlay's cheat: a button that grants 1000 gems with the
// counter animation. Outside a development build the panel destroys its own
// object (and what it holds) at the end of its first frame.
#include "platform/engine/ui/Button.h"

namespace game {

class CheatPanel : public engine::MonoBehaviour {
  public:
    static constexpr int kGems = 1000;

    engine::Ref<engine::Button> gemButton;

    void Awake() override;
    void OnDestroy() override;

    // 1000 gems to the gem row; an error and nothing added without a live
    // resource manager or a gem row.
    void GiveGem();

  private:
    engine::Ref<engine::Button> listened_;  // the button its listener is on
};

}  // namespace game
