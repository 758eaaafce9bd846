#pragma once
// The bootstrap scene's loading display. While enabled it listens to the
// twenty step callbacks of the SDK's initialisation and shows the latest
// step's text and its progress, rounded to a whole percent (halves to the even
// neighbour), on a 0-100 slider and as "<n>%". It waits for nothing and loads
// nothing: the initializer leaves the scene once the sequence has ended.
//
// A missing or destroyed widget is skipped. The handler never throws, so a
// later subscriber of the same callback (the initializer's end handler) is
// always reached.
#include <array>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Slider.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

class TrevicBootstrapSceneLoadingHandler final : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> textDetails;
    engine::Ref<engine::Text> textProgress;

    void OnEnable() override;
    void OnDisable() override;
    void SetSliderProgress(float progress, const std::string& text);

    // The twenty step callbacks it listens to, in sequence order.
    static const std::array<Trevic::StepCallback*, 20>& Callbacks();

    // The percentage shown for a progress: to the nearest whole number,
    // halves to the even one, whatever the rounding mode in force; NaN gives 0
    // and values beyond int32 saturate.
    static int RoundPercent(float progress);
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
