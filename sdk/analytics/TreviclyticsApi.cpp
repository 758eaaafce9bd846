/*
 * Turns the four analytics operations into HTTPS POSTs and reports how each one ended through
 * callbacks. An operation reads its host from the shared deployment setting, builds the complete
 * body text, and hands URL, body and callbacks by value to HttpPost, the one coroutine here.
 * HttpPost sends the request, waits, sorts the result into success or an error text, and runs the
 * matching callback behind a guard that logs exceptions. The host is read when the operation is
 * called, so SetDeployment has to run before that call; a later change does not reach a routine
 * already created.
 */
#include "sdk/analytics/TreviclyticsApi.h"

#include <exception>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/Json.h"
#include "platform/engine/io/WebClient.h"
#include "sdk/TrevicEventLabels.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

namespace {

using Json = engine::json::Value;
using _Trevic::EventStructure::TrevicEventLabels;

// The function static is built on first use, and its initialiser registers the reset just that
// once. The reset assigns a new value through this same function, so a reference handed out
// earlier stays valid but then reads empty hosts, and requests fail until SetDeployment runs
// again.
TreviclyticsDeployment& Deployment() {
    static TreviclyticsDeployment deployment = [] {
        engine::RegisterStaticReset([] { Deployment() = {}; });
        return TreviclyticsDeployment{};
    }();
    return deployment;
}

// A flat body of texts and nulls, in the order members are added.
class Body {
  public:
    Body& Add(const char* key, const TreviclyticsText& value) {
        if (value) {
            json_[key] = *value;
        } else {
            json_[key] = nullptr;
        }
        return *this;
    }
    Body& Add(const char* key, const char* value) {
        json_[key] = value;
        return *this;
    }
    // Goes through the text overload, so 8192 is sent as the quoted text "8192" and -1 as "-1",
    // not as JSON numbers.
    Body& Add(const char* key, std::int32_t value) {
        return Add(key, TreviclyticsText(std::to_string(value)));
    }
    Body& Flag(const char* key, bool value) { return Add(key, value ? "true" : "false"); }
    std::string Text() const { return engine::json::Dump(json_, false); }

  private:
    Json json_ = Json::object();
};

// Joins without a separator, so the suffix has to bring its own colon, as ":New_Session" does.
std::string Label(TrevicEventLabels label, const char* suffix) {
    return std::string(_Trevic::EventStructure::ToString(label)) + suffix;
}

// Keeps whatever a callback throws from leaving HttpPost through the coroutine. An empty
// std::function is skipped first, because calling one would throw std::bad_function_call and log
// an exception for a caller that simply wanted no notice.
template <class F, class... A>
void Call(const F& callback, const A&... args) {
    if (!callback) return;
    try {
        callback(args...);
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

}  // namespace

void TreviclyticsApi::SetDeployment(TreviclyticsDeployment deployment) {
    Deployment() = std::move(deployment);
}

const TreviclyticsDeployment& TreviclyticsApi::deployment() {
    return Deployment();
}

std::string TreviclyticsApi::Url(const std::string& host, const char* path) {
    // The empty text is a signal, not a URL: HttpPost tests for it and reports the missing host
    // without sending. A host is inserted bare between scheme and port, so the setting must hold
    // neither of them, and the path must start with its own slash.
    if (host.empty()) return "";
    return "https://" + host + ":" + std::to_string(kPort) + path;
}

// The result is text, which Body then stores as a string and not as a nested object. A map with
// appStatus = first_open therefore appears in the body as "{\"appStatus\":\"first_open\"}", JSON
// escaped inside JSON.
std::string TreviclyticsApi::EventDataText(const Parameters& eventData) {
    return engine::json::Dump(eventData, false);
}

// The member order on the wire is the order of the calls below, with the event name and data first
// although firstOpen is the last parameter. The chain works because Add and Flag return the same
// Body, and Text() ends it by dumping the result.
std::string TreviclyticsApi::NewSessionBody(
    const Text& gameId, const Text& platform, const Text& buildVersion, const Text& companyName,
    const Text& productName, const Text& identifier, const Text& buildGuid, const Text& engineVersion,
    const Text& deviceUniqueIdentifier, bool advertisingTrackingEnabled, const Text& advertisingId,
    const Text& installerName, const Text& systemLanguage, const Text& deviceModel, const Text& deviceName,
    const Text& operatingSystem, std::int32_t systemMemorySize, std::int32_t processorCount,
    std::int32_t processorFrequency, const Text& processorType, const Text& graphicsDeviceName,
    const Text& graphicsDeviceType, const Text& graphicsDeviceVendor, const Text& graphicsDeviceVersion,
    std::int32_t graphicsMemorySize, bool graphicsMultiThreaded, std::int32_t graphicsShaderLevel,
    bool firstOpen) {
    // firstOpen has no member of its own; it travels only inside event_data, as the value of
    // appStatus.
    const Parameters appStatus = {{"appStatus", firstOpen ? "first_open" : "re_open"}};
    return Body()
        .Add("event_name", Label(TrevicEventLabels::Trevic_App, ":New_Session"))
        .Add("event_data", EventDataText(appStatus))
        .Add("game_id", gameId)
        .Add("platform", platform)
        .Add("build_version", buildVersion)
        .Add("company_name", companyName)
        .Add("product_name", productName)
        .Add("identifier", identifier)
        .Add("build_guid", buildGuid)
        .Add("engine_version", engineVersion)
        .Add("device_unique_identifier", deviceUniqueIdentifier)
        .Flag("advertising_tracking_enabled", advertisingTrackingEnabled)
        .Add("advertising_id", advertisingId)
        .Add("installer_name", installerName)
        .Add("system_language", systemLanguage)
        .Add("device_model", deviceModel)
        .Add("device_name", deviceName)
        .Add("operating_system", operatingSystem)
        .Add("system_memory_size", systemMemorySize)
        .Add("processor_count", processorCount)
        .Add("processor_frequency", processorFrequency)
        .Add("processor_type", processorType)
        .Add("graphics_device_name", graphicsDeviceName)
        .Add("graphics_device_type", graphicsDeviceType)
        .Add("graphics_device_vendor", graphicsDeviceVendor)
        .Add("graphics_device_version", graphicsDeviceVersion)
        .Add("graphics_memory_size", graphicsMemorySize)
        .Flag("graphics_multi_threaded", graphicsMultiThreaded)
        .Add("graphics_shader_level", graphicsShaderLevel)
        .Text();
}

// Unlike the other three bodies, this one has no event_name or event_data. The session number
// takes the integer overload of Add, so seno 3 leaves as "3".
std::string TreviclyticsApi::HandleRemoteConfigBody(const Text& gaid, const Text& buid, const Text& deid,
                                                    const Text& geid, const Text& seid, std::int32_t seno,
                                                    const Text& platform, const Text& buildVersion) {
    return Body()
        .Add("gaid", gaid)
        .Add("buid", buid)
        .Add("deid", deid)
        .Add("geid", geid)
        .Add("seid", seid)
        .Add("seno", seno)
        .Add("platform", platform)
        .Add("build_version", buildVersion)
        .Text();
}

// The event name is fixed here, so the caller supplies only the data. Neither geid nor seno is
// part of this body.
std::string TreviclyticsApi::HandleAttributionBody(const Text& gaid, const Text& buid, const Text& deid,
                                                   const Text& seid, const Parameters& eventData) {
    return Body()
        .Add("gaid", gaid)
        .Add("buid", buid)
        .Add("deid", deid)
        .Add("seid", seid)
        .Add("event_name", Label(TrevicEventLabels::Trevic_UA, ":Attribution"))
        .Add("event_data", EventDataText(eventData))
        .Text();
}

// The caller's event name is sent unchanged, without the label prefix that the new session and
// attribution events get. Only gaid and seid identify the sender.
std::string TreviclyticsApi::CustomEventBody(const Text& gaid, const Text& seid, const std::string& eventName,
                                             const Parameters& eventData) {
    return Body()
        .Add("gaid", gaid)
        .Add("seid", seid)
        .Add("event_name", eventName)
        .Add("event_data", EventDataText(eventData))
        .Text();
}

engine::Routine TreviclyticsApi::NewSession(
    const Text& gameId, const Text& platform, const Text& buildVersion, const Text& companyName,
    const Text& productName, const Text& identifier, const Text& buildGuid, const Text& engineVersion,
    const Text& deviceUniqueIdentifier, bool advertisingTrackingEnabled, const Text& advertisingId,
    const Text& installerName, const Text& systemLanguage, const Text& deviceModel, const Text& deviceName,
    const Text& operatingSystem, std::int32_t systemMemorySize, std::int32_t processorCount,
    std::int32_t processorFrequency, const Text& processorType, const Text& graphicsDeviceName,
    const Text& graphicsDeviceType, const Text& graphicsDeviceVendor, const Text& graphicsDeviceVersion,
    std::int32_t graphicsMemorySize, bool graphicsMultiThreaded, std::int32_t graphicsShaderLevel,
    bool firstOpen, Success<TreviclyticsResponseNewSession> onSuccess, Failure onError) {
    // An ordinary function, not a coroutine: the body is finished before the routine is returned,
    // so the texts passed by reference need not outlive this call. Most arguments share one type,
    // so two swapped ones would still compile and send values under the wrong keys; keep this list
    // in step with the parameters of NewSessionBody.
    std::string body = NewSessionBody(
        gameId, platform, buildVersion, companyName, productName, identifier, buildGuid, engineVersion,
        deviceUniqueIdentifier, advertisingTrackingEnabled, advertisingId, installerName, systemLanguage,
        deviceModel, deviceName, operatingSystem, systemMemorySize, processorCount, processorFrequency,
        processorType, graphicsDeviceName, graphicsDeviceType, graphicsDeviceVendor, graphicsDeviceVersion,
        graphicsMemorySize, graphicsMultiThreaded, graphicsShaderLevel, firstOpen);
    return HttpPost<TreviclyticsResponseNewSession>(Url(deployment().apiHost, "/v1/newSession"),
                                                    std::move(body), std::move(onSuccess), std::move(onError),
                                                    kSessionTimeout);
}

engine::Routine TreviclyticsApi::HandleRemoteConfig(const Text& gaid, const Text& buid, const Text& deid,
                                                    const Text& geid, const Text& seid, std::int32_t seno,
                                                    const Text& platform, const Text& buildVersion,
                                                    Success<TreviclyticsResponseHandleRemoteConfig> onSuccess,
                                                    Failure onError) {
    // The template argument picks the DecodeResponse overload, and with it the members that are
    // read from the answer. The limit is the same 10 seconds as for a new session.
    return HttpPost<TreviclyticsResponseHandleRemoteConfig>(
        Url(deployment().apiHost, "/v1/handleRemoteConfig"),
        HandleRemoteConfigBody(gaid, buid, deid, geid, seid, seno, platform, buildVersion),
        std::move(onSuccess), std::move(onError), kSessionTimeout);
}

engine::Routine TreviclyticsApi::HandleAttribution(const Text& gaid, const Text& buid, const Text& deid,
                                                   const Text& seid, const Parameters& eventData,
                                                   Success<TreviclyticsResponseHandleAttribution> onSuccess,
                                                   Failure onError) {
    // The response type adds no fields to its base, so decoding falls to the overload for
    // TreviclyticsResponse, which reads just "error". The body must still be a JSON object for the
    // success callback to run.
    return HttpPost<TreviclyticsResponseHandleAttribution>(
        Url(deployment().apiHost, "/v1/handleAttribution"),
        HandleAttributionBody(gaid, buid, deid, seid, eventData), std::move(onSuccess), std::move(onError),
        0);
}

engine::Routine TreviclyticsApi::CustomEvent(const Text& gaid, const Text& seid, const std::string& eventName,
                                             const Parameters& eventData,
                                             Success<TreviclyticsResponseCustomEvent> onSuccess,
                                             Failure onError) {
    // Uses eventHost where the other operations use apiHost, so with only apiHost set, custom
    // events fail while the other requests are still sent.
    return HttpPost<TreviclyticsResponseCustomEvent>(Url(deployment().eventHost, "/v1/customEvent"),
                                                     CustomEventBody(gaid, seid, eventName, eventData),
                                                     std::move(onSuccess), std::move(onError), 0);
}

// All parameters are taken by value because a coroutine keeps its own copies of those across a
// suspension, while a reference could dangle by the time the answer arrives. T needs a default
// constructor and a DecodeResponse overload that accepts it or its base.
template <class T>
engine::Routine TreviclyticsApi::HttpPost(std::string url, std::string bytes, Success<T> onSuccess,
                                          Failure onError, int timeout) {
    // Doubles as the outcome: an empty text after the block below means success, so a new failing
    // branch has to set a non-empty one.
    std::string error;
    T response;
    if (url.empty()) {
        error = "no host is set for the analytics service";
    } else {
        engine::WebRequest request;
        request.url = std::move(url);
        request.body = std::move(bytes);
        request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        // A negative limit is treated like 0, no time-out: -1 becomes 0, while 10 stays 10.
        request.timeoutSeconds = timeout > 0 ? timeout : 0;
        // Held in a named local because the result is read from the operation after the wait, by
        // reference.
        const auto operation = engine::WebClient::Current().Send(std::move(request));
        // Awaited by name: GCC 12 destroys temporaries of a co_await operand twice.
        const engine::WaitForWebRequest completion(operation);
        co_await completion;
        const engine::WebResult& result = operation->result();
        // The order of the checks matters: the status means something only once the transport has
        // completed, and the body is decoded only below 400. So 404 gives "HTTP 404" even when its
        // body is valid JSON, while 302 is still decoded like 200.
        if (!result.completed()) {
            error = result.error;
        } else if (result.status >= 400) {
            error = "HTTP " + std::to_string(result.status);
        } else if (auto malformed = DecodeResponse(result.body, response)) {
            error = std::move(*malformed);
        }
    }
    if (error.empty()) {
        Call(onSuccess, response);
        // Leaves here even if the success callback threw, since Call has caught that, so the error
        // callback never runs as well.
        co_return;
    }
    engine::Debug::Log(error);
    // A new base object rather than `response`, which may be partly filled when decoding stopped
    // at a mistyped member. The error callback thus sees the text and nothing else.
    TreviclyticsResponse failure;
    failure.Error = error;
    Call(onError, failure);
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here. A new response type used from outside needs its own line.
template engine::Routine TreviclyticsApi::HttpPost<TreviclyticsResponseNewSession>(
    std::string, std::string, Success<TreviclyticsResponseNewSession>, Failure, int);
template engine::Routine TreviclyticsApi::HttpPost<TreviclyticsResponseHandleRemoteConfig>(
    std::string, std::string, Success<TreviclyticsResponseHandleRemoteConfig>, Failure, int);
template engine::Routine TreviclyticsApi::HttpPost<TreviclyticsResponseHandleAttribution>(
    std::string, std::string, Success<TreviclyticsResponseHandleAttribution>, Failure, int);
template engine::Routine TreviclyticsApi::HttpPost<TreviclyticsResponseCustomEvent>(
    std::string, std::string, Success<TreviclyticsResponseCustomEvent>, Failure, int);

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics
