#pragma once
// The SDK configuration: the partners' keys and switches, authored once per
// game and read-only at run time. Run-time code finds it only through
// Trevic::TrevicConfigObject, which the bootstrap scene's TrevicInitializer
// sets when it is created.
//
// Every key, token and secret stays inside this object: ToString() masks
// them, and nothing here logs or writes a value. The authored asset is a JSON
// object whose members are the property names below; a settings file of the
// same members may be laid over it to supply the keys that are never
// committed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/TrevicConfig.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

// The 37 fields in declaration order: X(type, name, default, in TrevicConfig, secret).
#define TREVIC_CONFIG_FIELDS(X)                                      \
    X(std::string, treviclytics_gameId, {}, false, false)            \
    X(bool, treviclytics_isEnabled, false, true, false)              \
    X(bool, treviclytics_debugMode, false, false, false)             \
    X(std::string, usercentrics_settingsId, {}, true, true)          \
    X(bool, usercentrics_isGeoRuleset, false, true, false)           \
    X(bool, usercentrics_debugMode, false, false, false)             \
    X(std::string, adjust_appToken, {}, true, true)                  \
    X(std::string, adjust_firstLaunchEventToken, {}, true, true)     \
    X(bool, adjust_debugMode, false, false, false)                   \
    X(std::string, appsflyer_devKey, {}, true, true)                 \
    X(std::string, appsflyer_iosAppId, {}, true, true)               \
    X(bool, appsflyer_getConversionData, true, false, false)         \
    X(bool, appsflyer_debugMode, false, false, false)                \
    X(std::string, ironsource_appKeyAndroid, {}, true, true)         \
    X(std::string, ironsource_appKeyIos, {}, true, true)             \
    X(bool, ironsource_enableAdmob, false, true, false)              \
    X(std::string, ironsource_admobAppIdAndroid, {}, true, true)     \
    X(std::string, ironsource_admobAppIdIos, {}, true, true)         \
    X(std::string, firebase_googleServicesJson, {}, true, true)      \
    X(std::string, firebase_googleServicesPlist, {}, true, true)     \
    X(std::string, gameanalytics_androidSecretKey, {}, true, true)   \
    X(std::string, gameanalytics_androidGameKey, {}, true, true)     \
    X(std::string, gameanalytics_iosSecretKey, {}, true, true)       \
    X(std::string, gameanalytics_iosGameKey, {}, true, true)         \
    X(std::string, maxsdk_adUnitIosRewarded, {}, true, true)         \
    X(std::string, maxsdk_adUnitIosInterstitial, {}, true, true)     \
    X(std::string, maxsdk_adUnitIosBanner, {}, true, true)           \
    X(std::string, maxsdk_adUnitAndroidRewarded, {}, true, true)     \
    X(std::string, maxsdk_adUnitAndroidInterstitial, {}, true, true) \
    X(std::string, maxsdk_adUnitAndroidBanner, {}, true, true)       \
    X(std::string, maxsdk_applovinSdkKey, {}, true, true)            \
    X(bool, maxsdk_enableAdmob, false, true, false)                  \
    X(std::string, maxsdk_admobAppIdAndroid, {}, true, true)         \
    X(std::string, maxsdk_admobAppIdIos, {}, true, true)             \
    X(std::string, facebook_appName, {}, true, false)                \
    X(std::string, facebook_clientToken, {}, true, true)             \
    X(std::string, facebook_appId, {}, true, true)

class TrevicConfigObject {
  public:
    // Property accessors: name() reads a field, name(value) sets it.
#define TREVIC_CONFIG_ACCESSORS(type, name, def, shared, secret) \
    const type& name() const {                                   \
        return _##name;                                          \
    }                                                            \
    void name(type value) {                                      \
        _##name = std::move(value);                              \
    }
    TREVIC_CONFIG_FIELDS(TREVIC_CONFIG_ACCESSORS)
#undef TREVIC_CONFIG_ACCESSORS

    // Authoring operations; no run-time code calls them.
    void SetTreviclyticsGameId(std::string trevic_gameId);
    TrevicConfig ToTrevicConfig() const;
    // Copies the shared values back; a switch without a value becomes false.
    // The game id, the debug switches and appsflyer_getConversionData stay.
    void FromTrevicConfig(const TrevicConfig& trevicConfig);
    // Every string empty, every switch off, except the four debug switches
    // and appsflyer_getConversionData, which keep their values.
    void Clear();

    // Sets every member present in the JSON object; other fields keep their
    // values. A member of the wrong type, an unknown member or a text that is
    // no object gets an error or warning line naming `source` and the member,
    // never the value, and changes nothing of that member. False when any
    // such problem was found.
    bool ApplyJson(const nlohmann::json& json, std::string_view source);
    // Reads a JSON file and applies it; false (with an error line that shows
    // no content of the file) when it cannot be read or parsed, whatever the
    // parser's exception (a syntax error, a number out of range, ...): then
    // nothing of the file is applied and every field keeps its value.
    bool ApplyFile(const std::filesystem::path& file);
    // The reading half of ApplyFile: the file's JSON, or nothing (with the
    // same error lines) when it cannot be read or parsed.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file);

    // The text form: switches and plain identifiers as they are, every key,
    // token and secret masked as "<set>" or "<empty>".
    std::string ToString() const;

    bool operator==(const TrevicConfigObject&) const = default;

  private:
#define TREVIC_CONFIG_FIELD(type, name, def, shared, secret) type _##name = def;
    TREVIC_CONFIG_FIELDS(TREVIC_CONFIG_FIELD)
#undef TREVIC_CONFIG_FIELD
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
