#pragma once
// The popup at the dungeon exit: yes hides it and leaves the dungeon, no
// only hides it.
#include "app/popups/BasePopup.h"
#include "platform/engine/ui/Button.h"

namespace game {

class ExitDungeonPopup : public ovrel::BasePopup<ExitDungeonPopup> {
  public:
    engine::Ref<engine::Button> yesButton;  // authored
    engine::Ref<engine::Button> noButton;   // authored

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnYes();
    void OnNo();
};

}  // namespace game
