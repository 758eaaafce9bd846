#pragma once
// What the game asks of the ads layer, and its answer.
#include <functional>
#include <string>

namespace ovrel::AdsIntegration {

enum class AdType : int { Interstitial = 0, Rewarded = 1 };
enum class AdResult : int { Success = 0, Fail = 1 };

// One request: the ad type and, for rewarded ads, the placement.
struct AdRequest {
    AdType adType = AdType::Interstitial;
    std::string rwItem;  // the rewarded placement; ignored for interstitials
};

// A caller's answer.
using AdResultDelegate = std::function<void(AdResult result)>;
// A provider's report.
using IntegrationAdResultDelegate = std::function<void(AdType type, AdResult result)>;
// A confirmed result, delivered after the caller's answer.
using AdResultConfirmedDelegate = std::function<void(const AdRequest& request, AdResult result)>;

// The member names: "Interstitial", "Rewarded"; "Success", "Fail".
const char* ToString(AdType type);
const char* ToString(AdResult result);

}  // namespace ovrel::AdsIntegration
