#pragma once
// A button that slides onto the screen after a while of play and offers a
// fixed amount of one resource for watching a rewarded ad.
//
// Play time counts (scaled, so a paused game does not count) only while a
// game manager exists with its level active and the offer is off screen.
// Once OfferShownDuration has passed (60 s the first time, 180 s after) and
// a dungeon manager says the player is not in a dungeon, the button slides
// in; inside a dungeon the time keeps counting and the offer comes as soon
// as the player is back. Without a dungeon manager it never shows. A tap
// asks the ads manager for `requestParameters`; a success grants the
// resource with the counter animation and slides the button out, a failure
// shows a toast and leaves the offer up for another tap.
#include <memory>

#include "app/ads/AdTypes.h"
#include "game/economy/ResourceType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/Tween.h"

namespace game {

class OfferController : public engine::MonoBehaviour {
  public:
    static constexpr float kHiddenX = 257;
    static constexpr float kShownX = -104;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFirstWait = 60;
    static constexpr float kLaterWait = 180;
    static constexpr const char* kErrorText =
        "Error displaying ad. Wait a little bit, then try again please.";

    ovrel::AdsIntegration::AdRequest requestParameters;
    ResourceType resourceType = ResourceType::Gem;
    int amount = 0;
    float OfferShownDuration = kFirstWait;
    float timer = 0;
    engine::Ref<engine::Button> adButton;
    bool isTimerActive = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AdsButtonOnTap();
    void AfterRewarded(ovrel::AdsIntegration::AdResult result);

  private:
    void ShowOffer();
    void HideOffer();
    // Slides the button's local x from `from` to `to`, y and z kept.
    void Slide(float from, float to, engine::tween::Ease ease, const char* traceText);

    std::shared_ptr<engine::tween::Tween> slide_;
};

}  // namespace game
