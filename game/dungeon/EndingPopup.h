#pragma once
// The popup that ends a dungeon run: a boss's death shows it (with its logo),
// its shown event completes the dungeon, and its button leaves the dungeon
// like the exit does, hiding the popup and the logo.
#include "app/popups/BasePopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace game {

class EndingPopup : public ovrel::BasePopup<EndingPopup> {
  public:
    engine::Ref<engine::Button> button;    // authored
    engine::Ref<engine::GameObject> logo;  // authored

    void Awake() override;
    void OnDestroy() override;
    void Show() override;

  private:
    void OnButtonClicked();
};

}  // namespace game
