#pragma once
// The SDK's demo screen: exercises the facade by hand. At start it sends a
// fixed set of sample analytics events; every frame it draws a debug screen
// with buttons for rewarded, interstitial and banner ads and a remote
// configuration lookup, laid out in fractions of the screen.
//
// The callbacks it hands to the facade hold nothing of the component, so an
// answer that arrives after the demo is gone only writes its log line.
#include <string>

#include "platform/engine/core/Engine.h"

namespace Orv::TrevicSDK::Runtime::_Trevic::Demo {

class TrevicDemoScript final : public engine::MonoBehaviour {
  public:
    std::string remoteConfigKey = "key";
    std::string remoteConfigValue = "...";

    void Start() override;
    void OnGUI() override;

  private:
    static void ShowRewarded();
    static void ShowInterstitial();
    void GetRemoteConfig();
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic::Demo
