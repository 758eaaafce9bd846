#pragma once
// The wire protocol of the publisher's analytics service: four JSON requests
// over HTTPS on port 8443 of the service's API and event hosts.
//
// Each operation builds its request body at once and returns a routine that
// sends it and ends when the request has completed and exactly one of its two
// callbacks has run. A body is one flat, compact JSON object whose members
// are texts or null, in a fixed order: numbers go as their decimal text,
// flags as "true" / "false", an absent text as null (never ""), and
// "event_data" as the JSON text of a parameter map (an absent map: "null").
//
// The outcome: a time-out, a connection or TLS failure or a status of 400 or
// more goes to the error callback with the transport's text or "HTTP " and
// the status (the body unread); so does an answer below 400 that is empty, no
// JSON object or has a known member of the wrong type, with our text. Any
// other answer goes to the success callback, also when it carries "error".
// Every error text is logged as an info line. A callback that throws is
// logged as an exception. No retry, no queue, no persistence.
//
// The hosts are a deployment setting; an empty one fails every request to it
// through the error callback.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/core/Routine.h"
#include "sdk/TrevicTypes.h"
#include "sdk/analytics/TreviclyticsResponse.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

struct TreviclyticsDeployment {
    std::string apiHost;
    std::string eventHost;
};

class TreviclyticsApi {
  public:
    static constexpr int kPort = 8443;
    static constexpr int kSessionTimeout = 10;  // seconds, new session and remote configuration

    template <class T>
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void(const TreviclyticsResponse&)>;
    using Text = TreviclyticsText;
    using Parameters = _Trevic::TrevicParameters;

    // Test-only and deployment: the hosts requests go to (until the static reset).
    static void SetDeployment(TreviclyticsDeployment deployment);
    static const TreviclyticsDeployment& deployment();

    // "/v1/newSession": the 27 device and app facts, then "first_open" or "re_open".
    static engine::Routine NewSession(
        const Text& gameId, const Text& platform, const Text& buildVersion, const Text& companyName,
        const Text& productName, const Text& identifier, const Text& buildGuid, const Text& engineVersion,
        const Text& deviceUniqueIdentifier, bool advertisingTrackingEnabled, const Text& advertisingId,
        const Text& installerName, const Text& systemLanguage, const Text& deviceModel,
        const Text& deviceName, const Text& operatingSystem, std::int32_t systemMemorySize,
        std::int32_t processorCount, std::int32_t processorFrequency, const Text& processorType,
        const Text& graphicsDeviceName, const Text& graphicsDeviceType, const Text& graphicsDeviceVendor,
        const Text& graphicsDeviceVersion, std::int32_t graphicsMemorySize, bool graphicsMultiThreaded,
        std::int32_t graphicsShaderLevel, bool firstOpen, Success<TreviclyticsResponseNewSession> onSuccess,
        Failure onError);

    // "/v1/handleRemoteConfig".
    static engine::Routine HandleRemoteConfig(const Text& gaid, const Text& buid, const Text& deid,
                                              const Text& geid, const Text& seid, std::int32_t seno,
                                              const Text& platform, const Text& buildVersion,
                                              Success<TreviclyticsResponseHandleRemoteConfig> onSuccess,
                                              Failure onError);

    // "/v1/handleAttribution", without a time-out.
    static engine::Routine HandleAttribution(const Text& gaid, const Text& buid, const Text& deid,
                                             const Text& seid, const Parameters& eventData,
                                             Success<TreviclyticsResponseHandleAttribution> onSuccess,
                                             Failure onError);

    // "/v1/customEvent" on the event host, without a time-out.
    static engine::Routine CustomEvent(const Text& gaid, const Text& seid, const std::string& eventName,
                                       const Parameters& eventData,
                                       Success<TreviclyticsResponseCustomEvent> onSuccess, Failure onError);

    // Sends the bytes as a POST with JSON content and accept headers and a
    // time-out in seconds (0: none), and decodes the answer as T.
    template <class T>
    static engine::Routine HttpPost(std::string url, std::string bytes, Success<T> onSuccess, Failure onError,
                                    int timeout);

    // The bodies, as sent.
    static std::string NewSessionBody(
        const Text& gameId, const Text& platform, const Text& buildVersion, const Text& companyName,
        const Text& productName, const Text& identifier, const Text& buildGuid, const Text& engineVersion,
        const Text& deviceUniqueIdentifier, bool advertisingTrackingEnabled, const Text& advertisingId,
        const Text& installerName, const Text& systemLanguage, const Text& deviceModel,
        const Text& deviceName, const Text& operatingSystem, std::int32_t systemMemorySize,
        std::int32_t processorCount, std::int32_t processorFrequency, const Text& processorType,
        const Text& graphicsDeviceName, const Text& graphicsDeviceType, const Text& graphicsDeviceVendor,
        const Text& graphicsDeviceVersion, std::int32_t graphicsMemorySize, bool graphicsMultiThreaded,
        std::int32_t graphicsShaderLevel, bool firstOpen);
    static std::string HandleRemoteConfigBody(const Text& gaid, const Text& buid, const Text& deid,
                                              const Text& geid, const Text& seid, std::int32_t seno,
                                              const Text& platform, const Text& buildVersion);
    static std::string HandleAttributionBody(const Text& gaid, const Text& buid, const Text& deid,
                                             const Text& seid, const Parameters& eventData);
    static std::string CustomEventBody(const Text& gaid, const Text& seid, const std::string& eventName,
                                       const Parameters& eventData);
    // The JSON text of a parameter map, as "event_data" carries it.
    static std::string EventDataText(const Parameters& eventData);

    // "https://<host>:8443<path>"; empty when the host is.
    static std::string Url(const std::string& host, const char* path);
};

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics
