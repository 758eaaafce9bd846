#pragma once
// What the buying popups share: the ad icon beside a price, showing a part,
// the price word of a currency, the ad-or-price layout, the ad error toast,
// the rewarded request that fails without a live ads manager, the answer to
// it, and the purchase trace line.
#include <string>

#include "app/ads/AdTypes.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace game::purchase {

inline constexpr const char* kAdErrorText = "Error displaying ad. Wait a little bit, then try again please.";
inline constexpr float kAdErrorSeconds = 2;

// The ad icon beside a price: the first image on the text's object or below
// it, inactive ones included; null without a text.
engine::Image* AdImage(const engine::Text* text);
// Shows or hides the component's object; nothing for null.
void SetShown(engine::Component* c, bool shown);
// "TICKET", "INGOT", "GEM"; empty for a value outside the currencies.
std::string PriceWord(ResourceType type);
// The price area: for an ad-payable item only the ad button and the ad icon
// (the info text cleared); otherwise the buy button when `cost` is affordable,
// else the not-enough text. The caller writes the price itself.
void ShowPaymentOptions(bool byAd, const ResourceCost& cost, engine::Button* buy, engine::Button* ads,
                        engine::Text* info, engine::Text* notEnough);
// The toast's ad error, when there is a toast popup.
void ShowAdErrorToast();
// Asks the live ads manager for the ad; without one the callback hears Fail at once.
void RequestAd(const ovrel::AdsIntegration::AdRequest& request,
               ovrel::AdsIntegration::AdResultDelegate callback, const engine::Object* owner);
// The answer to a rewarded ad asked for `pending`: a failure forgets it
// and shows the error toast (the popup stays open); a success forgets it,
// hands it (maybe null) to `give` and hides the popup.
template <class T, class Popup, class Give>
void AfterRewarded(ovrel::AdsIntegration::AdResult result, engine::Ref<T>& pending, Popup& popup, Give give) {
    if (result != ovrel::AdsIntegration::AdResult::Success) {
        pending = nullptr;  // one answer per request
        ShowAdErrorToast();
        return;
    }
    T* item = pending.get();
    pending = nullptr;
    give(item);
    popup.Hide();
}
// With tracing on: "purchase: <popup> <item path> paid <amount> <type>" or "... paid ad".
void TracePurchase(const std::string& popup, const engine::Object& item, const ResourceCost* paid);

}  // namespace game::purchase
