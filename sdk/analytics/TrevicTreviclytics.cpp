/*
 * Turns calls from the facade's hooks into requests to the analytics service, one coroutine per
 * request. Awake binds the handlers, InitializeAsync reads consent, gathers the device facts and
 * opens a session, and the session's answer stores the identifiers and flags that the rest depends
 * on. Event handlers test ShouldExecute, shape a JSON object and pass it to CustomEvent;
 * attribution and remote configuration have requests of their own behind the same test. Answers
 * come back through callbacks that write to the component's members, so a restarted session
 * changes the identifiers under which later requests go out.
 */
#include "sdk/analytics/TrevicTreviclytics.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/AndroidBridge.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Json.h"
#include "platform/engine/io/SystemInfo.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicAnalyticsHandlers.h"
#include "sdk/TrevicLifetime.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

namespace {

using _Trevic::Trevic;
using _Trevic::EventStructure::TrevicLifetime;

// Seconds between two looks at _initialized in InitializeAsync, so the routine may end up to about
// this long after the session's answer.
constexpr float kPollInterval = 0.1f;
// Seconds NewSession waits before it asks for a restarted session; a first open skips the wait.
constexpr float kRestartDelay = 0.2f;
// Seconds between a resume and its Session_Resume event. The session is tested after this wait,
// not before it.
constexpr float kResumeDelay = 1.0f;
// Looked up by name through the Java bridge, so the text has to match the Google Play services
// class exactly.
constexpr const char* kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

void Log(const std::string& line) {
    engine::Debug::Log(line);
}

// The text serves the log lines; the requests are given the parameter object itself.
std::string MapText(const _Trevic::TrevicParameters& parameters) {
    return engine::json::Dump(parameters, false);
}

// For log lines, where an absent text and an empty one may look alike. Event parameters use
// JsonOf, which keeps them apart.
std::string TextOf(const TreviclyticsText& text) {
    return text.value_or("");
}

// An absent text becomes JSON null, so the key stays in the event and the receiver can tell "no
// value" from an empty string.
nlohmann::ordered_json JsonOf(const TreviclyticsText& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// Asks for the info object anew on each call and catches nothing itself: exceptions pass to
// IsLimitAdTrackingEnabled and GetAdvertisingId, which turn them into their fallback results.
engine::android::JavaObject AdvertisingInfo() {
    using namespace engine::android;
    const JavaObject activity = JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
    return JavaClass(kAdvertisingIdClient).CallStatic<JavaObject>("getAdvertisingIdInfo", {activity});
}

}  // namespace

const char* TrevicTreviclytics::ToString(State state) {
    switch (state) {
        case State::Silent:
            return "silent";
        case State::Waiting:
            return "waiting";
        case State::Active:
            return "active";
        case State::Failed:
            return "failed";
    }
    // Reached only by a value outside the four enumerators. The switch has no default label, so
    // compilers can still warn when a new state is left out.
    return "silent";
}

// Starts the log lines, so renaming the game object changes them too.
std::string TrevicTreviclytics::Name() const {
    return gameObject()->name();
}

// Evaluated afresh on each call and part of ShouldExecute, so a configuration that goes away or is
// switched off later also stops a client whose session is open. The null test has to stand before
// the call on config.
bool TrevicTreviclytics::Enabled() const {
    const auto& config = Trevic::TrevicConfigObject;
    return !engine::Application::isEditor() && config && config->treviclytics_isEnabled();
}

void TrevicTreviclytics::Awake() {
    // Tested before the configuration, so a run in the editor without one logs no error.
    if (engine::Application::isEditor()) return;
    if (!Trevic::TrevicConfigObject) {
        engine::Debug::LogError(Name() + " has no SDK configuration: the analytics client stays off", this);
        return;
    }
    // Being switched off is a normal setting and ends quietly, unlike the missing configuration
    // above.
    if (!Trevic::TrevicConfigObject->treviclytics_isEnabled()) return;
    using T = TrevicTreviclytics;
    using Self = TrevicTreviclytics;
    Trevic::Treviclytics::ActionAnalyticsInitTreviclyticsAsync.Set(this, &T::InitializeAsync);
    // CustomEvent is overloaded, so its bare address would be ambiguous; the cast picks the float
    // form here and the Parameters form in the next binding.
    Trevic::ActionsAnalyticsCustomEvent.Add(
        this, static_cast<void (Self::*)(const std::string&, float)>(&T::CustomEvent));
    Trevic::ActionsAnalyticsCustomEventDictionary.Add(
        this, static_cast<void (Self::*)(const std::string&, const Parameters&)>(&T::CustomEvent));
    Trevic::Treviclytics::FunctionRemoteConfigsRefresh.Set(this, &T::RefreshRemoteConfigs);
    Trevic::Treviclytics::FunctionRemoteConfigsGet.Set(this, &T::GetRemoteConfig);
    Trevic::Treviclytics::ActionTreviclyticsOnAttributionChangedAppsflyer.Set(
        this, &T::OnAttributionChangedAppsflyer);
    Trevic::Treviclytics::ActionTreviclyticsOnAdRevenueEarnedMax.Set(this, &T::OnAdRevenueEarnedMax);
    Trevic::Treviclytics::ActionTreviclyticsOnAdDisplaySuccessMax.Set(this, &T::OnAdDisplaySuccessMax);
    Trevic::Treviclytics::ActionTreviclyticsOnAdDisplayFailMax.Set(this, &T::OnAdDisplayFailMax);
    _Trevic::AddStandardAnalyticsHandlers(this);
    Trevic::ActionsAnalyticsOnPauseStateChange.Add(this, &T::ApplicationPause);
    Trevic::ActionsAnalyticSessionTimeout.Set(this, &T::RestartSessionOnSessionTimeout);
    Trevic::ActionAnalyticsPerformance.Add(this, &T::PerformanceMetricsEvent);
    // Set last: the early returns above leave it false, which state() reports as Silent.
    _wired = true;
}

void TrevicTreviclytics::Initialize(_Trevic::FuncPrivacyUserId, _Trevic::FuncPrivacyConsent,
                                    _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag,
                                    _Trevic::FuncPrivacyFlag, engine::Transform*) {
    throw std::logic_error("TrevicTreviclytics.Initialize is not implemented: use InitializeAsync");
}

// Both flags are needed because a failed answer sets _initialized as well: after an error they
// read true and true, and the result is false. A restart leaves the flags alone until its answer
// arrives, so events go on under the old identifiers in the meantime.
bool TrevicTreviclytics::ShouldExecute() const {
    return _initialized && !_initializedWithErrors && Enabled();
}

// The order of the tests matters. A failed answer sets _initialized and _initializedWithErrors
// together, so testing Active first would report a failed session as active. Enabled() is not
// consulted here, so Active alone does not promise that ShouldExecute is true.
TrevicTreviclytics::State TrevicTreviclytics::state() const {
    if (!_wired) return State::Silent;
    if (_sessionAnswered && _initializedWithErrors) return State::Failed;
    if (_sessionAnswered && _initialized) return State::Active;
    return State::Waiting;
}

// ---------------------------------------------------------------- start and sessions

engine::Routine TrevicTreviclytics::InitializeAsync(_Trevic::FuncPrivacyUserId,
                                                    _Trevic::FuncPrivacyConsent consent,
                                                    _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag,
                                                    _Trevic::FuncPrivacyFlag, engine::Transform*) {
    // Stops events until this run's session answers, and gives the loop below something to wait
    // for. If the client is not enabled, the flag stays false and the routine ends at once.
    _initialized = false;
    if (!Enabled()) co_return;
    Log(Name() + ".InitializeAsync start");
    // An empty accessor is no consent.
    _hasConsent = consent ? consent(std::string(kServiceName)) : false;
    // Has to come after the consent answer, which decides what may be read, and before NewSession,
    // which sends the result.
    GatherFacts();
    co_await NewSession(true);
    // Both callbacks of NewSession set _initialized, so a failed session ends the wait too, and
    // callers learn the outcome from state() or ShouldExecute(). At least one interval passes even
    // if the answer is already in.
    co_await engine::WaitForSecondsRealtime{kPollInterval};
    while (!_initialized) co_await engine::WaitForSecondsRealtime{kPollInterval};
    Log(Name() + ".InitializeAsync end");
}

// Fills the members that NewSession sends. Facts that do not depend on consent are kept from the
// first call; the identifying ones are decided again on each call from the current _hasConsent.
void TrevicTreviclytics::GatherFacts() {
    // Read on repeated calls too, because the device name further down is taken from it outside
    // the one-time block.
    const engine::DeviceProfile device = engine::SystemInfo::deviceProfile();
    // A second InitializeAsync keeps these first readings, _gameId included, so a game id changed
    // in the configuration afterwards is not picked up.
    if (!_factsGathered) {
        _factsGathered = true;
        _gameId =
            Trevic::TrevicConfigObject ? Trevic::TrevicConfigObject->treviclytics_gameId() : std::string();
        _platform = engine::Application::platform();
        _buildVersion = device.buildVersion;
        _companyName = device.companyName;
        _productName = device.productName;
        _identifier = device.identifier;
        _buildGuid = device.buildGuid;
        _engineVersion = device.engineVersion;
        _installerName = device.installerName;
        _systemLanguage = device.systemLanguage;
        _deviceModel = device.deviceModel;
        _operatingSystem = device.operatingSystem;
        _systemMemorySize = device.systemMemorySize;
        _processorCount = device.processorCount;
        _processorFrequency = device.processorFrequency;
        _processorType = device.processorType;
        _graphicsDeviceName = device.graphicsDeviceName;
        _graphicsDeviceType = device.graphicsDeviceType;
        _graphicsDeviceVendor = device.graphicsDeviceVendor;
        _graphicsDeviceVersion = device.graphicsDeviceVersion;
        _graphicsMemorySize = device.graphicsMemorySize;
        _graphicsMultiThreaded = device.graphicsMultiThreaded;
        _graphicsShaderLevel = device.graphicsShaderLevel;
    }
    // What identifies the device goes only with consent.
    _advertisingTrackingEnabled = true;
    // Cleared before consent is looked at, so a run without consent cannot send values left over
    // from an earlier run that had it.
    _advertisingId.reset();
    _deviceUniqueIdentifier.reset();
    _deviceName.reset();
    if (_hasConsent) {
        _deviceUniqueIdentifier = engine::SystemInfo::deviceUniqueIdentifier();
        _deviceName = device.deviceName;
        // With limiting on, the advertising id is not even asked for: the flag becomes false and
        // the id stays empty. The device id and name depend on consent alone.
        const bool limited = IsLimitAdTrackingEnabled();
        _advertisingTrackingEnabled = !limited;
        if (!limited) _advertisingId = GetAdvertisingId();
    }
}

// Opens a session and hands the outcome to one of two callbacks. Both hold a plain pointer to this
// component, which therefore has to live until the answer arrives.
engine::Routine TrevicTreviclytics::NewSession(bool isFirstOpen) {
    if (!isFirstOpen) co_await engine::WaitForSecondsRealtime{kRestartDelay};
    auto onSuccess = [this, isFirstOpen](const TreviclyticsResponseNewSession& r) {
        Log(Name() + ".InitializeAsync NewSession GaID: " + TextOf(r.GaID) + " , BuID: " + TextOf(r.BuID) +
            " , DeID: " + TextOf(r.DeID) + " , GeID: " + TextOf(r.GeID) + " , SeID: " + TextOf(r.SeID) +
            " , SeNo: " + std::to_string(r.SeNo));
        // Later requests read these members when they are built, so from here on they belong to
        // the new session. They are stored before the flags and the restart hook, so whoever
        // reacts to those finds the new values.
        _gaid = r.GaID;
        _buid = r.BuID;
        _deid = r.DeID;
        _geid = r.GeID;
        _seid = r.SeID;
        _seno = r.SeNo;
        _initialized = true;
        // Clears the mark of an earlier failure, so a repeated InitializeAsync that succeeds
        // brings the client back.
        _initializedWithErrors = false;
        _sessionAnswered = true;
        // Comes last, so a listener that sends an event from this hook already passes
        // ShouldExecute with the new identifiers. A first open does not raise it.
        if (!isFirstOpen) Trevic::ActionOnSessionRestart.Invoke();
    };
    auto onError = [this](const TreviclyticsResponse& e) {
        Log(Name() + ".InitializeAsync NewSession GaID: Error: " + TextOf(e.Error));
        // Set on failure too, or InitializeAsync would go on polling. The identifiers keep their
        // former values, but the error flag on the next line makes ShouldExecute false, so a
        // failed restart also silences a client that was working.
        _initialized = true;
        _initializedWithErrors = true;
        _sessionAnswered = true;
    };
    // Built first and awaited by name: GCC 12 destroys temporaries of a
    // co_await operand twice.
    engine::Routine request = TreviclyticsApi::NewSession(
        _gameId, _platform, _buildVersion, _companyName, _productName, _identifier, _buildGuid,
        _engineVersion, _deviceUniqueIdentifier, _advertisingTrackingEnabled, _advertisingId, _installerName,
        _systemLanguage, _deviceModel, _deviceName, _operatingSystem, _systemMemorySize, _processorCount,
        _processorFrequency, _processorType, _graphicsDeviceName, _graphicsDeviceType, _graphicsDeviceVendor,
        _graphicsDeviceVersion, _graphicsMemorySize, _graphicsMultiThreaded, _graphicsShaderLevel,
        isFirstOpen, onSuccess, onError);
    co_await request;
}

// Does nothing unless a session is open. After a failed one ShouldExecute stays false, so further
// timeouts do not try again; it takes another InitializeAsync.
void TrevicTreviclytics::RestartSessionOnSessionTimeout() {
    if (ShouldExecute() && _initialized) StartRoutine(NewSession(false));
}

// The false returned on an exception lets GatherFacts go on to GetAdvertisingId, which makes its
// own query and may still come back empty.
bool TrevicTreviclytics::IsLimitAdTrackingEnabled() {
    try {
        return AdvertisingInfo().Call<bool>("isLimitAdTrackingEnabled");
    } catch (...) {
        return false;
    }
}

TreviclyticsText TrevicTreviclytics::GetAdvertisingId() {
    try {
        const auto id = AdvertisingInfo().Call<engine::android::JavaValue>("getId");
        // The call's result is a variant. std::get_if yields a null pointer when it holds
        // something other than a string, so such an answer ends as "no id" without an exception.
        if (const auto* text = std::get_if<std::string>(&id)) return *text;
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------- custom events

void TrevicTreviclytics::CustomEvent(const std::string& key, const Parameters& parameters) {
    // Tested here as well as in the named handlers below, because the facade's hooks and outside
    // callers reach this method directly.
    if (!ShouldExecute()) return;
    Log(Name() + ".CustomEvent key: " + key + " , value: " + MapText(parameters));
    StartRoutine(SendCustomEvent(key, parameters));
}

void TrevicTreviclytics::CustomEvent(const std::string& key, float value) {
    // NaN acts as "no value". JSON has no notation for it, so the event goes out with an empty
    // object instead of a "value" entry.
    if (std::isnan(value)) {
        // object() gives {}; a default-constructed value would be JSON null.
        CustomEvent(key, Parameters::object());
        return;
    }
    CustomEvent(key, Parameters{{"value", engine::json::FloatAsDouble(value)}});
}

// Takes its arguments by value on purpose: the coroutine can outlive the caller's key and
// parameters, and references would dangle once it is suspended.
engine::Routine TrevicTreviclytics::SendCustomEvent(std::string key, Parameters parameters) {
    // Made once up front and copied into both callbacks, so the log line of the answer shows the
    // same text as the line written when the event was raised.
    const std::string text = MapText(parameters);
    engine::Routine request = TreviclyticsApi::CustomEvent(
        _gaid, _seid, key, parameters,
        [this, key, text](const TreviclyticsResponseCustomEvent&) {
            Log(Name() + ".CustomEvent success key: " + key + " , value: " + text);
        },
        [this, key, text](const TreviclyticsResponse& e) {
            Log(Name() + ".CustomEvent error key: " + key + " , value: " + text +
                " , error: " + TextOf(e.Error));
        });
    // Awaited through a named variable for the reason given in NewSession; keep it so when
    // changing the call.
    co_await request;
}

// Works on its own copy and adds the total playtime: {"level": 3} becomes {"level": 3, "time":
// ...}. A "time" entry already present would be overwritten.
TrevicTreviclytics::Parameters TrevicTreviclytics::WithTime(Parameters parameters) const {
    parameters["time"] = TrevicLifetime::TotalPlaytime();
    return parameters;
}

// As in the handlers after it, the test comes first so that no parameters are built and no
// playtime is read while the client is inactive; CustomEvent then tests again.
void TrevicTreviclytics::LevelStart(int level) {
    if (ShouldExecute()) CustomEvent("Trevic_Progression:Level_Start", WithTime({{"level", level}}));
}
void TrevicTreviclytics::LevelComplete(int level) {
    if (ShouldExecute()) CustomEvent("Trevic_Progression:Level_Complete", WithTime({{"level", level}}));
}
void TrevicTreviclytics::LevelFail(int level) {
    if (ShouldExecute()) CustomEvent("Trevic_Progression:Level_Fail", WithTime({{"level", level}}));
}
// The minute count is part of the event's name, so different counts are different events: 5 gives
// "Trevic_Progression:5_Min_Played", with 5 repeated under "minutes".
void TrevicTreviclytics::MinutePlayed(int minutes) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:" + std::to_string(minutes) + "_Min_Played",
                    WithTime({{"minutes", minutes}}));
}
void TrevicTreviclytics::TutorialStart(const std::string& tutorialName) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:Tutorial_Start", WithTime({{"tutorialName", tutorialName}}));
}
void TrevicTreviclytics::TutorialComplete(const std::string& tutorialName) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:Tutorial_Complete", WithTime({{"tutorialName", tutorialName}}));
}
// Has no data of its own, so "time" is the only parameter.
void TrevicTreviclytics::FirstInterstitial() {
    if (ShouldExecute()) CustomEvent("Trevic_Progression:First_Inter", WithTime(Parameters::object()));
}
void TrevicTreviclytics::FirstBanner() {
    if (ShouldExecute()) CustomEvent("Trevic_Progression:First_Banner", WithTime(Parameters::object()));
}
void TrevicTreviclytics::FirstRewarded(const std::string& placement) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:First_Rewarded", WithTime({{"placement", placement}}));
}
void TrevicTreviclytics::FirstPurchase(const std::string& productId) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:First_Purchase", WithTime({{"productId", productId}}));
}
void TrevicTreviclytics::AreaUnlock(const std::string& areaName) {
    if (ShouldExecute()) CustomEvent("Trevic_Progression:Area_Unlocked", WithTime({{"areaName", areaName}}));
}
void TrevicTreviclytics::FeatureUnlock(const std::string& featureName) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:Feature_Unlocked", WithTime({{"featureName", featureName}}));
}
void TrevicTreviclytics::CharacterUnlock(const std::string& characterName) {
    if (ShouldExecute())
        CustomEvent("Trevic_Progression:Character_Unlocked", WithTime({{"characterName", characterName}}));
}
// The key is appended with no separator: "Gold" gives "Trevic_GameEconomyGold". Unlike the
// progression events, this one carries no "time".
void TrevicTreviclytics::GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                                            const std::string& where) {
    if (ShouldExecute())
        CustomEvent("Trevic_GameEconomy" + key, {{"amount", amount}, {"type", type}, {"where", where}});
}

void TrevicTreviclytics::ApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        // The hold event is started at once, with no delay, since the app is on its way to the
        // background.
        if (ShouldExecute()) CustomEvent("Trevic_App:Session_Hold", WithTime({{"sessionId", JsonOf(_seid)}}));
        return;
    }
    // Started without testing the session, because HandleFocusRegain does so after its wait; a
    // session that opens during that second still gets its resume event.
    StartRoutine(HandleFocusRegain());
}

engine::Routine TrevicTreviclytics::HandleFocusRegain() {
    co_await engine::WaitForSecondsRealtime{kResumeDelay};
    // _seid is read after the wait. If a restart begins at the moment of the resume, its request
    // goes out after 0.2 s, which leaves about 0.8 s for the answer: in time, the event carries
    // the new session's id, otherwise the old one.
    if (ShouldExecute()) CustomEvent("Trevic_App:Session_Resume", WithTime({{"sessionId", JsonOf(_seid)}}));
}

// ---------------------------------------------------------------- ads and performance

TrevicTreviclytics::Parameters TrevicTreviclytics::AdParameters(
    const std::string& platform, const std::string& adType, const std::string& adUnitId,
    const std::string& placement, double revenue, const std::string& precision, const std::string& network,
    const std::string& networkPlacement, const std::string& dspName, const std::string& creativeId,
    const std::string& waterfallName, const std::string& testName, std::int64_t latency,
    const std::map<std::string, std::int64_t>& latencyNetwork) {
    // Starts as an explicit object, so an empty latency map is sent as {} and not as null.
    Parameters perNetwork = Parameters::object();
    for (const auto& [name, ms] : latencyNetwork) perNetwork[name] = ms;
    // nlohmann reads these braces as an object because each element is a pair that starts with a
    // string. An element of another shape would turn the whole value into an array.
    return {{"platform", platform},
            {"adType", adType},
            {"adUnitId", adUnitId},
            {"placement", placement},
            {"revenue", revenue},
            {"precision", precision},
            {"network", network},
            {"networkPlacement", networkPlacement},
            {"dspName", dspName},
            {"creativeId", creativeId},
            {"waterfallName", waterfallName},
            {"testName", testName},
            {"latency", latency},
            {"latencyNetwork", perNetwork}};
}

// The event's name is fixed and the ad type appears only among the parameters, while the two
// display events below put it in their names.
void TrevicTreviclytics::OnAdRevenueEarnedMax(const std::string& platform, const std::string& adType,
                                              const std::string& adUnitId, const std::string& placement,
                                              double revenue, const std::string& precision,
                                              const std::string& network, const std::string& networkPlacement,
                                              const std::string& dspName, const std::string& creativeId,
                                              const std::string& waterfallName, const std::string& testName,
                                              std::int64_t latency,
                                              const std::map<std::string, std::int64_t>& latencyNetwork) {
    if (!ShouldExecute()) return;
    CustomEvent(
        "Trevic_Monetization:ad_revenue_max",
        AdParameters(platform, adType, adUnitId, placement, revenue, precision, network, networkPlacement,
                     dspName, creativeId, waterfallName, testName, latency, latencyNetwork));
}

void TrevicTreviclytics::OnAdDisplaySuccessMax(
    const std::string& platform, const std::string& adType, const std::string& adUnitId,
    const std::string& placement, double revenue, const std::string& precision, const std::string& network,
    const std::string& networkPlacement, const std::string& dspName, const std::string& creativeId,
    const std::string& waterfallName, const std::string& testName, std::int64_t latency,
    const std::map<std::string, std::int64_t>& latencyNetwork) {
    if (!ShouldExecute()) return;
    // The ad type is copied into the name as it comes: "INTER" gives
    // "Trevic_Monetization:INTER_Display:Success". Another spelling or case of the same type makes
    // another event.
    CustomEvent(
        "Trevic_Monetization:" + adType + "_Display:Success",
        AdParameters(platform, adType, adUnitId, placement, revenue, precision, network, networkPlacement,
                     dspName, creativeId, waterfallName, testName, latency, latencyNetwork));
}

// Builds its own object instead of using AdParameters: a failed display comes without revenue,
// precision or latencies per network, and adds the error's code and description.
void TrevicTreviclytics::OnAdDisplayFailMax(const std::string& platform, const std::string& adType,
                                            const std::string& adUnitId, const std::string& placement,
                                            const std::string& network, const std::string& networkPlacement,
                                            const std::string& dspName, const std::string& creativeId,
                                            const std::string& waterfallName, const std::string& testName,
                                            std::int64_t latency, const std::string& errorCode,
                                            const std::string& errorDescription) {
    if (!ShouldExecute()) return;
    CustomEvent("Trevic_Monetization:" + adType + "_Display:Failed",
                {{"platform", platform},
                 {"adType", adType},
                 {"adUnitId", adUnitId},
                 {"placement", placement},
                 {"network", network},
                 {"networkPlacement", networkPlacement},
                 {"dspName", dspName},
                 {"creativeId", creativeId},
                 {"waterfallName", waterfallName},
                 {"testName", testName},
                 {"latency", latency},
                 {"errorCode", errorCode},
                 {"errorDescription", errorDescription}});
}

// Sends a tracker's records as one event: key "Fps" with two records gives
// "Trevic_Performance:Fps", whose "Values" array has two elements in the order of perfData.
void TrevicTreviclytics::PerformanceMetricsEvent(const std::string& key, const std::string& trackerName,
                                                 const _Trevic::TrevicRecords& perfData) {
    if (!ShouldExecute()) return;
    // Starts as an explicit array, so a call with no records sends [] and not null.
    Parameters values = Parameters::array();
    // The parentheses matter: with braces, nlohmann could take the record for a one-element list
    // and wrap it in an extra array.
    for (const auto& record : perfData) values.push_back(Parameters(record));
    CustomEvent("Trevic_Performance:" + key, {{"TrackerName", trackerName}, {"Values", values}});
}

// ---------------------------------------------------------------- attribution

void TrevicTreviclytics::OnAttributionChangedAppsflyer(const std::string&, const std::string& value,
                                                       const std::string& type) {
    if (!ShouldExecute()) return;
    Parameters parsed;
    try {
        // Parsed so that the partner's data is nested in the request as JSON: {"a":1} arrives as
        // an object with a number in it, not as a quoted string full of escapes. Text that fails
        // to parse, such as "timeout", is kept as a string.
        parsed = engine::json::Parse(value);
    } catch (const std::exception&) {
        parsed = value;  // a partner's plain error text
    }
    HandleAttribution({{"value", parsed}, {"type", type}});
}

void TrevicTreviclytics::HandleAttribution(const Parameters& parameters) {
    // Repeated here because the method is public and can be called without going through the
    // handler above.
    if (!ShouldExecute()) return;
    Log(Name() + ".HandleAttribution value: " + MapText(parameters));
    StartRoutine(SendAttribution(parameters));
}

// By value for the same reason as in SendCustomEvent. The request carries _buid and _deid on top
// of the two identifiers a custom event sends.
engine::Routine TrevicTreviclytics::SendAttribution(Parameters parameters) {
    const std::string text = MapText(parameters);
    engine::Routine request = TreviclyticsApi::HandleAttribution(
        _gaid, _buid, _deid, _seid, parameters,
        [this, text](const TreviclyticsResponseHandleAttribution&) {
            Log(Name() + ".HandleAttribution success value: " + text);
        },
        [this, text](const TreviclyticsResponse& e) {
            Log(Name() + ".HandleAttribution error value: " + text + " , error: " + TextOf(e.Error));
        });
    co_await request;
}

// ---------------------------------------------------------------- remote configuration

engine::Routine TrevicTreviclytics::RefreshRemoteConfigs() {
    // Ends at once without touching the stored values, so GetRemoteConfig goes on answering from
    // the last successful refresh.
    if (!ShouldExecute()) co_return;
    Log(Name() + ".RefreshRemoteConfigs");
    engine::Routine request = TreviclyticsApi::HandleRemoteConfig(
        _gaid, _buid, _deid, _geid, _seid, _seno, _platform, _buildVersion,
        [this](const TreviclyticsResponseHandleRemoteConfig& r) {
            // A JSON copy made just for the log line; what gets stored further down is the
            // answer's own map.
            Parameters rc = Parameters::object();
            if (r.Rc)
                for (const auto& [key, value] : *r.Rc) rc[key] = Parameters(value);
            Log(Name() + ".RefreshRemoteConfigs success T: " + Flag(r.T) + " , ExID: " + TextOf(r.ExID) +
                " , ExIDX: " + TextOf(r.ExIDX) + " , Rc: " + (r.Rc ? MapText(rc) : std::string()));
            // The answer replaces the former state as a whole and nothing is merged: a key missing
            // from the new map is gone, and an answer without a map empties _rc, so lookups fall
            // back to their defaults.
            _t = r.T;
            _exid = r.ExID;
            _exidx = r.ExIDX;
            _rc = r.Rc;
        },
        [this](const TreviclyticsResponse& e) {
            // Only logged: the values of an earlier refresh stay in place and remain readable.
            Log(Name() + ".RefreshRemoteConfigs error error: " + TextOf(e.Error));
        });
    co_await request;
}

_Trevic::TrevicValue TrevicTreviclytics::GetRemoteConfig(const std::string& key,
                                                         const _Trevic::TrevicValue& defaultValue) {
    // Does not test ShouldExecute, so stored values can still be read after a failed session. A
    // caller cannot tell "nothing has arrived yet" from "key absent", as both give the default.
    if (!_rc) return defaultValue;
    const auto it = _rc->find(key);
    return it == _rc->end() ? defaultValue : it->second;
}

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics
