#pragma once
// Our stand-in of the attribution SDK: as much of it as the SDK's adapter
// relies on. Every call is recorded in a journal that tests read, as
// "<Call> <arguments>" (flags as True / False, a missing app id as
// "<null>"). The developer key is never journaled in clear: "<set>" or
// "<empty>" stands for it, and devKey() gives it to tests.
//
// After StartSDK, in the next web phase, the scripted callbacks (default:
// one conversion-data success) reach the listener given to InitSDK, in
// order, and then the scripted validation info (default: none); a listener
// whose owner is destroyed by then, or no listener at all, gets nothing.
// Main thread only; the engine's static reset restores the defaults.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace engine::partners {

// What the SDK calls back with once started.
class AttributionListener {
  public:
    virtual ~AttributionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) = 0;
};

enum class AttributionCallback {
    ConversionDataSuccess,
    ConversionDataFail,
    AppOpenAttribution,
    AppOpenAttributionFailure
};

enum class AttributionMediationNetwork { ApplovinMax, Other };

struct AttributionAdRevenue {
    std::string monetizationNetwork;
    AttributionMediationNetwork mediationNetwork = AttributionMediationNetwork::Other;
    std::string currency;
    double revenue = 0;
};

class Attribution {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Records "InitSDK <key> <appId> listener|none". The listener counts as
    // gone once `owner` is destroyed.
    static void InitSDK(const std::string& devKey, const std::optional<std::string>& appId,
                        AttributionListener* listener, const engine::Object* owner);
    // Records "SetIsDebug <flag>", "SetCustomerUserId <id>", "AnonymizeUser <flag>", "StartSDK".
    static void SetIsDebug(bool debug);
    static void SetCustomerUserId(const std::string& id);
    static void AnonymizeUser(bool anonymize);
    static void StartSDK();
    // Records "SendEvent <name>[ <key>=<value>...]" (no map: nothing after the name).
    static void SendEvent(const std::string& name, const std::optional<Parameters>& parameters);
    // Records "LogAdRevenue <network> <mediation> <currency> <revenue>[ <key>=<value>...]".
    static void LogAdRevenue(const AttributionAdRevenue& revenue, const Parameters& parameters);
    // The SDK's own log: records "Log <method> <text>".
    static void Log(const std::string& method, const std::string& text);

    // Scripting.
    struct Answer {
        AttributionCallback callback;
        std::string text;
    };
    static void SetCallbacks(std::vector<Answer> answers);
    static void SetValidationInfo(std::optional<std::string> info);
    // The key InitSDK was given (tests only).
    static const std::string& devKey();

    static const char* ToString(AttributionMediationNetwork network);
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners
