// The ads object of the entry scene and the interstitial break of the game
// scenes.
#include "app/ads/AdTestIntegration.h"
#include "app/ads/AdsEventManager.h"
#include "app/ads/AdsManager.h"
#include "app/ads/InterstitialManager.h"
#include "app/ads/TrevicAdIntegrationProvider.h"
#include "content/definitions/Definition.h"
#include "content/scenes/Scenes.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
namespace Ads = ovrel::AdsIntegration;

void BuildAdsObject(const GameSetup& setup) {
    GameObject* ads = GameObject::Create("Ads");
    // The provider first: the manager takes the one on its object at creation.
    if (setup.ads == AdsProviderChoice::Trevic) {
        ads->AddComponent<Ads::TrevicAdIntegrationProvider>();
    } else {
        auto* test = ads->AddComponent<Ads::AdTestIntegration>();
        const Ads::AdResult result =
            setup.ads == AdsProviderChoice::Success ? Ads::AdResult::Success : Ads::AdResult::Fail;
        test->interstitialResult = result;
        test->rewardedResult = result;
    }
    ads->AddComponent<Ads::AdsManager>();
    ads->AddComponent<Ads::AdsEventManager>();
}

void BuildInterstitialBreak(const GameSetup& setup) {
    float initialDelay = 0, interstitialDelay = 0, visibilityDelay = 0;
    try {
        const Definition d = Definition::Load(setup.dataFolder / "ads.json")["interstitialBreak"];
        initialDelay = d["initialDelay"].Float();
        interstitialDelay = d["interstitialDelay"].Float();
        visibilityDelay = d["visibilityDelay"].Float();
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The interstitial break is not built: ") + e.what());
        return;
    }
    // A strip near the top with the countdown; nothing on it catches taps.
    GameObject* root = GameObject::Create("AdCountdown");
    root->AddComponent<engine::Canvas>()->sortingOrder = 40;
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<ovrel::CanvasVisibilityController>()->startHidden = true;

    GameObject* panel = GameObject::Create("Panel", &root->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = {0, -420};
    rect->sizeDelta = {520, 120};
    panel->AddComponent<engine::Image>()->raycastTarget = false;
    GameObject* label = GameObject::Create("TimerText", &panel->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->raycastTarget = false;

    auto* breaks = root->AddComponent<Ads::InterstitialManager>();
    breaks->initialDelay = initialDelay;
    breaks->interstitialDelay = interstitialDelay;
    breaks->visibilityDelay = visibilityDelay;
    breaks->timerText = text;
}

}  // namespace content
