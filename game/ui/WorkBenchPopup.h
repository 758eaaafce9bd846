#pragma once
// The workbench's popup: the slider picks the number of crafts, from 1 to
// what the player can pay; the texts show the ingots gained and the gems
// spent for the slider's value (rounded half to even, as the slider does).
// Buying spends n x the craft cost and crafts n times, if the spend
// succeeds; the popup hides either way. A craft cost not above 0 offers no
// craft, with an error.
#include "app/popups/BasePopup.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Slider.h"

namespace game {

class Workbench;

class WorkBenchPopup : public ovrel::BasePopup<WorkBenchPopup> {
  public:
    static constexpr const char* kNotEnoughText = "NOT ENOUGH GEM";

    engine::Ref<engine::Button> buyButton;    // authored
    engine::Ref<engine::Text> notEnoughText;  // authored
    engine::Ref<engine::Text> ingotCostText;  // authored
    engine::Ref<engine::Text> gemCostText;    // authored
    engine::Ref<engine::Slider> slider;       // authored
    engine::Ref<Workbench> workBench;
    ResourceCost resourceCost;

    void Awake() override;
    void OnDestroy() override;
    void SetInfo(Workbench& bench);
    void SetSliderVariable();
    void SliderChangeValue(float v);
    void BuyButtonOnTap();

    // The crafts the player can pay; 0 for a cost not above 0.
    int AffordableCrafts() const;
};

}  // namespace game
