#pragma once
// Shows whether the dungeon's boss is beaten: "0/1" until the ending popup
// is shown, then "1/1".
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class EndingPopup;

class BossDisplayer : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Text> infoText;  // authored

    void Start() override;
    void OnDestroy() override;

  private:
    void OnEndingShown();
    engine::Ref<EndingPopup> popup_;
};

}  // namespace game
