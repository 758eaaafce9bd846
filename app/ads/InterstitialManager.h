#pragma once
// Shows an interstitial at fixed intervals of play (scaled game time, so a
// paused game does not count): the first after initialDelay, then every
// interstitialDelay; each successful ad of either type restarts the wait.
// Over the last five seconds a countdown panel shows "Ads in {0}...".
// InterstitialShownEvent is raised when an interstitial it asked for
// succeeded. It listens to the provider on the ads manager's object and
// removes that handler when destroyed.
#include "app/ads/AdTypes.h"
#include "kit/core/MonoSingleton.h"
#include "kit/core/NamedLogger.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel::AdsIntegration {

class InterstitialManager : public MonoSingleton<InterstitialManager> {
  public:
    static constexpr float kCountdownSeconds = 5;

    engine::Event<> InterstitialShownEvent;
    float interstitialDelay = 120;
    float initialDelay = 60;
    float visibilityDelay = 0;  // authored, not used
    engine::Ref<engine::Text> timerText;
    bool isActive = false;
    bool shownFirstInterstitial = false;
    double lastInterstitialTimestamp = 0;
    engine::Ref<CanvasVisibilityController> visibility;
    NamedLogger logger{"InterstitialManager"};
    // The provider component on the ads manager's object.
    engine::Ref<engine::Component> adsProvider;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Restarts the interval from now.
    void UpdateInterstitialTimestamp();

  private:
    void OnAdRequestResult(AdResult result);
    void OnAdFinished(AdType type, AdResult result);
    void SetPanelShown(bool shown);

    engine::Event<AdType, AdResult>::Token providerToken_ = 0;
    bool panelShown_ = false;
};

}  // namespace ovrel::AdsIntegration
