/*
 * Carries configuration values as public members, with no behaviour beyond comparison.
 * TrevicConfigObject fills it and reads it back through macros that pair fields by name, so each
 * member must be spelled like its shared entry in TREVIC_CONFIG_FIELDS.
 */
#pragma once
// The plain transfer record of the SDK configuration, for authoring tools:
// the shared values of TrevicConfigObject, with its four switches as optional
// booleans that may hold no value.
#include <optional>
#include <string>

namespace Orv::TrevicSDK::Runtime::_Trevic {

class TrevicConfig {
  public:
    // A switch without a value is distinct from false here, but FromTrevicConfig turns it into
    // false, so the distinction is lost on a round trip.
    std::optional<bool> treviclytics_isEnabled;
    std::string usercentrics_settingsId;
    std::optional<bool> usercentrics_isGeoRuleset;
    std::string adjust_appToken;
    std::string adjust_firstLaunchEventToken;
    std::string appsflyer_devKey;
    std::string appsflyer_iosAppId;
    std::string ironsource_appKeyAndroid;
    std::string ironsource_appKeyIos;
    std::optional<bool> ironsource_enableAdmob;
    std::string ironsource_admobAppIdAndroid;
    std::string ironsource_admobAppIdIos;
    std::string firebase_googleServicesJson;
    std::string firebase_googleServicesPlist;
    std::string gameanalytics_androidSecretKey;
    std::string gameanalytics_androidGameKey;
    std::string gameanalytics_iosSecretKey;
    std::string gameanalytics_iosGameKey;
    std::string maxsdk_adUnitIosRewarded;
    std::string maxsdk_adUnitIosInterstitial;
    std::string maxsdk_adUnitIosBanner;
    std::string maxsdk_adUnitAndroidRewarded;
    std::string maxsdk_adUnitAndroidInterstitial;
    std::string maxsdk_adUnitAndroidBanner;
    std::string maxsdk_applovinSdkKey;
    std::optional<bool> maxsdk_enableAdmob;
    std::string maxsdk_admobAppIdAndroid;
    std::string maxsdk_admobAppIdIos;
    std::string facebook_appName;
    std::string facebook_clientToken;
    std::string facebook_appId;

    // Compares member by member; a switch without a value is not equal to one that holds false.
    bool operator==(const TrevicConfig&) const = default;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
