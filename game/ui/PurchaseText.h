#pragma once
// What the buying popups share: the ad icon beside a price, showing a part,
// the price word of a currency, the ad error
// toast, the rewarded request that fails without a live ads manager, and the
// purchase trace line.
#include <string>

#include "app/ads/AdTypes.h"
#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Object.h"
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
// The toast's ad error, when there is a toast popup.
void ShowAdErrorToast();
// Asks the live ads manager for the ad; without one the callback hears Fail at once.
void RequestAd(const ovrel::AdsIntegration::AdRequest& request,
               ovrel::AdsIntegration::AdResultDelegate callback, const engine::Object* owner);
// With tracing on: "purchase: <popup> <item path> paid <amount> <type>" or "... paid ad".
void TracePurchase(const std::string& popup, const engine::Object& item, const ResourceCost* paid);

}  // namespace game::purchase
