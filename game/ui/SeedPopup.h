#pragma once
// The popup that sells the next seed: its price in gems, the buy button when
// an opened slot waits for a seed and the player holds enough; otherwise the
// no-space message (reported first) or the not-enough message. A buy
// re-checks both; if either fails nothing is spent or granted.
#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class SeedConverter;

class SeedPopup : public ovrel::BasePopup<SeedPopup> {
  public:
    engine::Ref<engine::Button> buyButton;         // authored
    engine::Ref<engine::Text> gemAmountText;       // authored
    engine::Ref<engine::GameObject> notGemText;    // authored
    engine::Ref<engine::GameObject> notSpaceText;  // authored
    engine::Ref<SeedConverter> seedConverter;
    ResourceCost resourceCost;

    void Awake() override;
    void OnDestroy() override;
    void SetInfo(SeedConverter& converter);
    void BuyButtonOnTap();

  private:
    bool hasCost_ = false;
};

}  // namespace game
