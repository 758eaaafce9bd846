// The ads object and the resource offer of the entry scene, and the
// interstitial break of the game scenes.
#include "app/ads/AdTestIntegration.h"
#include "app/ads/AdsEventManager.h"
#include "app/ads/AdsManager.h"
#include "app/ads/InterstitialManager.h"
#include "app/ads/TrevicAdIntegrationProvider.h"
#include "content/definitions/Definition.h"
#include "content/scenes/Scenes.h"
#include "game/ui/OfferCanvasController.h"
#include "game/ui/OfferController.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;
namespace Ads = ovrel::AdsIntegration;

namespace {

// An authored request: {"adType": "Interstitial"|"Rewarded", "rwItem": text};
// a rewarded one needs a placement.
Ads::AdRequest ReadAdRequest(const Definition& d) {
    // The type is compared with the enum's own names, so the file must spell it exactly as
    // ToString does. The placement is read for both types, but only a rewarded request is refused
    // for an empty one.
    Ads::AdRequest request;
    const std::string type = d["adType"].String();
    if (type == Ads::ToString(Ads::AdType::Rewarded))
        request.adType = Ads::AdType::Rewarded;
    else if (type == Ads::ToString(Ads::AdType::Interstitial))
        request.adType = Ads::AdType::Interstitial;
    else
        d["adType"].Fail("expected \"Interstitial\" or \"Rewarded\", got \"" + type + "\"");
    request.rwItem = d["rwItem"].String();
    if (request.adType == Ads::AdType::Rewarded && request.rwItem.empty())
        d["rwItem"].Fail("a rewarded request needs a placement");
    return request;
}

// Tries the three types an offer may give and compares their ToString names, so the match is exact
// and case-sensitive. A type added to the enum is refused until it is listed here.
game::ResourceType ReadResourceType(const Definition& d) {
    const std::string name = d.String();
    for (const auto type :
         {game::ResourceType::Gem, game::ResourceType::Ingot, game::ResourceType::DungeonTicket})
        if (game::ToString(type) == name) return type;
    d.Fail("expected \"Gem\", \"Ingot\" or \"DungeonTicket\", got \"" + name + "\"");
}

}  // namespace

void BuildAdsObject(const GameSetup& setup) {
    GameObject* ads = GameObject::Create("Ads");
    // The provider first: the manager takes the one on its object at creation.
    if (setup.ads == AdsProviderChoice::Trevic) {
        ads->AddComponent<Ads::TrevicAdIntegrationProvider>();
    } else {
        auto* test = ads->AddComponent<Ads::AdTestIntegration>();
        // Both ad types get the same outcome. Any choice other than Trevic and Success ends up as
        // Fail.
        const Ads::AdResult result =
            setup.ads == AdsProviderChoice::Success ? Ads::AdResult::Success : Ads::AdResult::Fail;
        test->interstitialResult = result;
        test->rewardedResult = result;
    }
    ads->AddComponent<Ads::AdsManager>();
    ads->AddComponent<Ads::AdsEventManager>();
}

// Reads and checks the whole definition before creating the first object, so a bad file leaves no
// half-built canvas in the scene. The error is logged and not passed on, and the caller carries on
// without the offer.
void BuildResourceOffer(const GameSetup& setup) {
    Ads::AdRequest request;
    game::ResourceType resourceType{};
    int amount = 0;
    try {
        const Definition d = Definition::Load(setup.dataFolder / "ads.json")["resourceOffer"];
        request = ReadAdRequest(d["request"]);
        resourceType = ReadResourceType(d["resourceType"]);
        amount = d["amount"].Int();
        // Zero is refused as well as negative amounts: the smallest offer is 1.
        if (amount <= 0) d["amount"].Fail("expected an amount above 0");
    } catch (const DefinitionError& e) {
        engine::Debug::LogError(std::string("The resource offer is not built: ") + e.what());
        return;
    }
    // Below the loading screen (100), above the game's own canvases; the
    // button rests beyond the right edge (local x 257 from it) and slides in
    // to 104 units inside it.
    GameObject* canvas = GameObject::Create("OfferCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 90;
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;
    canvas->AddComponent<game::OfferCanvasController>();

    GameObject* edge = GameObject::Create("RightEdge", &canvas->transform());
    auto* edgeRect = edge->AddComponent<RectTransform>();
    // A point without size at the middle of the canvas's right side. The button's local x is
    // therefore its distance from that edge, whatever the width of the screen.
    edgeRect->anchorMin = edgeRect->anchorMax = {1, 0.5f};
    edgeRect->sizeDelta = {0, 0};

    GameObject* button = GameObject::Create("OfferButton", &edge->transform());
    auto* rect = button->AddComponent<RectTransform>();
    rect->sizeDelta = {180, 180};
    // Starts at the hidden position. With a centred pivot the 180 wide button reaches 90 to each
    // side: at x 257 its left side is still 167 beyond the edge, and at 104 inside it the right
    // side stays 14 short of the edge. A wider button needs both positions checked again.
    rect->SetLocalPosition({game::OfferController::kHiddenX, 0, 0});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    GameObject* label = GameObject::Create("Label", &button->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    // The label covers the whole button, so it must not take the taps meant for the button beneath
    // it.
    text->raycastTarget = false;
    // An amount of 20 reads "+20". The text is written once here, so it does not follow a later
    // change of the offer's amount.
    text->text = "+" + std::to_string(amount);

    auto* offer = button->AddComponent<game::OfferController>();
    // These are set after the component has been added, so code that runs at its creation does not
    // see them yet.
    offer->requestParameters = request;
    offer->resourceType = resourceType;
    offer->amount = amount;
}

// Works like the resource offer: the three delays are read before anything is created, and a
// definition error is logged and leaves the scene without the countdown and its manager.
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
    // Under the loading screen (100), which therefore covers the countdown.
    root->AddComponent<engine::Canvas>()->sortingOrder = 40;
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    root->AddComponent<engine::CanvasGroup>();
    // The strip starts out hidden, so it takes no room on the screen until it is shown.
    root->AddComponent<ovrel::CanvasVisibilityController>()->startHidden = true;

    GameObject* panel = GameObject::Create("Panel", &root->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // Measured from the top centre. With a centred pivot the 120 high panel covers 360 to 480
    // units below the top.
    rect->anchoredPosition = {0, -420};
    rect->sizeDelta = {520, 120};
    panel->AddComponent<engine::Image>()->raycastTarget = false;
    GameObject* label = GameObject::Create("TimerText", &panel->transform());
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->raycastTarget = false;

    // The manager sits on the root, next to the visibility controller and the canvas group, and
    // writes to the label two levels below through timerText.
    auto* breaks = root->AddComponent<Ads::InterstitialManager>();
    breaks->initialDelay = initialDelay;
    breaks->interstitialDelay = interstitialDelay;
    breaks->visibilityDelay = visibilityDelay;
    breaks->timerText = text;
}

}  // namespace content
