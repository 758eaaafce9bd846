// The facade's ordered, timed initialisation sequence.
//
// Each step is wrapped: its start line and start callback, a 0.1 s wait, the
// body timed by a stopwatch on the engine's real-time clock, its end line and
// end callback, and another 0.1 s wait. All waits count game time. A step
// whose body raises an error is logged and announced as ended like any other,
// and the sequence goes on, so the end callback always comes.
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

constexpr float kStepWait = 0.1f;

bool Editor() {
    return engine::Application::isEditor();
}

std::int64_t ElapsedMilliseconds(double startSeconds) {
    const double ms = (engine::Time::realtimeSinceStartup() - startSeconds) * 1000.0;
    // Whole milliseconds; the small slack keeps 0.6 s from reading 599 ms.
    return static_cast<std::int64_t>(std::floor(ms + 1e-6));
}

// Raises a step callback; an error of a subscriber is logged and does not
// stop the sequence.
void Announce(Trevic::StepCallback& callback, Trevic::LoadingDictionaryKey key,
              const engine::Object* context) {
    if (callback.empty()) return;
    const Trevic::LoadingDictionaryValue& value = Trevic::LoadingDictionary.at(key);
    try {
        callback.Raise(value.Progress, value.Description);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace

template <class F>
auto Trevic::CallWithPrivacyArguments(const F& fn) {
    return fn(FuncPrivacyGetUserId.Get(), FuncPrivacyGetConsentByDpsTemplateIdOrName.Get(),
              FuncPrivacyGetCcpaFlag.Get(), FuncPrivacyGetCoppaFlag.Get(), FuncPrivacyGetAttFlag.Get(),
              &transform());
}

engine::Routine Trevic::Initialize() {
    co_await HandleInitializationStep("Initialize", HandleInitialization(), OnSdkInitializationStart,
                                      OnSdkInitializationEnd, LoadingDictionaryKey::InitializationStart,
                                      LoadingDictionaryKey::InitializationEnd,
                                      StopwatchDictionaryKey::Initialization);
}

engine::Routine Trevic::HandleInitializationStep(std::string stepName, engine::Routine body,
                                                 StepCallback& start, StepCallback& end,
                                                 LoadingDictionaryKey startKey, LoadingDictionaryKey endKey,
                                                 StopwatchDictionaryKey stopwatchKey) {
    engine::Debug::Log(LogName() + "." + stepName + " start");
    Announce(start, startKey, this);
    co_await engine::WaitForSeconds{kStepWait};

    const double started = engine::Time::realtimeSinceStartup();
    bool failed = false;
    try {
        co_await body;
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        failed = true;
    }
    StopwatchDictionary[stopwatchKey].Duration = ElapsedMilliseconds(started);
    if (failed) engine::Debug::LogError(LogName() + "." + stepName + " failed; the initialisation goes on");

    engine::Debug::Log(LogName() + "." + stepName + " end");
    Announce(end, endKey, this);
    co_await engine::WaitForSeconds{kStepWait};
}

engine::Routine Trevic::HandleInitialization() {
    co_await engine::WaitForSeconds{kStepWait};
    co_await HandleInitializationStep("HandlePrivacy", HandlePrivacy(), OnPrivacyInitializationStart,
                                      OnPrivacyInitializationEnd, LoadingDictionaryKey::PrivacyStart,
                                      LoadingDictionaryKey::PrivacyEnd, StopwatchDictionaryKey::Privacy);
    co_await HandleInitializationStep("HandleSocials", HandleSocials(), OnSocialsInitializationStart,
                                      OnSocialsInitializationEnd, LoadingDictionaryKey::SocialsStart,
                                      LoadingDictionaryKey::SocialsEnd, StopwatchDictionaryKey::Socials);
    co_await HandleInitializationStep(
        "HandleTreviclytics", HandleTreviclytics(), OnTreviclyticsInitializationStart,
        OnTreviclyticsInitializationEnd, LoadingDictionaryKey::TreviclyticsStart,
        LoadingDictionaryKey::TreviclyticsEnd, StopwatchDictionaryKey::Treviclytics);
    co_await HandleInitializationStep("HandleAnalytics", HandleAnalytics(), OnAnalyticsInitializationStart,
                                      OnAnalyticsInitializationEnd, LoadingDictionaryKey::AnalyticsStart,
                                      LoadingDictionaryKey::AnalyticsEnd, StopwatchDictionaryKey::Analytics);
    co_await HandleInitializationStep(
        "HandleAttribution", HandleAttribution(), OnAttributionInitializationStart,
        OnAttributionInitializationEnd, LoadingDictionaryKey::AttributionStart,
        LoadingDictionaryKey::AttributionEnd, StopwatchDictionaryKey::Attribution);
    co_await HandleInitializationStep("HandleMediation", HandleMediation(), OnMediationInitializationStart,
                                      OnMediationInitializationEnd, LoadingDictionaryKey::MediationStart,
                                      LoadingDictionaryKey::MediationEnd, StopwatchDictionaryKey::Mediation);
    co_await engine::WaitForSeconds{kStepWait};
    m_IsInitialized = true;
}

engine::Routine Trevic::HandlePrivacy() {
    co_await HandleInitializationStep("HandlePrivacyGdpr", HandlePrivacyGdpr(), OnPrivacyGdprStart,
                                      OnPrivacyGdprEnd, LoadingDictionaryKey::PrivacyGdprStart,
                                      LoadingDictionaryKey::PrivacyGdprEnd,
                                      StopwatchDictionaryKey::PrivacyGdpr);
    co_await HandleInitializationStep("HandlePrivacyAtt", HandlePrivacyAtt(), OnPrivacyAttStart,
                                      OnPrivacyAttEnd, LoadingDictionaryKey::PrivacyAttStart,
                                      LoadingDictionaryKey::PrivacyAttEnd,
                                      StopwatchDictionaryKey::PrivacyAtt);
}

engine::Routine Trevic::HandlePrivacyGdpr() {
    co_await engine::WaitForSeconds{kStepWait};
    if (Editor()) co_return;
    if (FuncPrivacyGdpr.IsSet()) co_await FuncPrivacyGdpr(&transform());
}

engine::Routine Trevic::HandlePrivacyAtt() {
    // The tracking-authorisation request is not made on this platform.
    co_await engine::WaitForSeconds{kStepWait};
}

engine::Routine Trevic::HandleSocials() {
    co_await engine::WaitForSeconds{kStepWait};
    if (Editor()) co_return;
    const std::size_t n = ActionsSocialsInit.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto entry = ActionsSocialsInit.at(i);
        if (entry.usable()) CallWithPrivacyArguments(entry.function());
    }
}

engine::Routine Trevic::HandleTreviclytics() {
    co_await engine::WaitForSeconds{kStepWait};
    if (!Editor() && Treviclytics::ActionAnalyticsInitTreviclyticsAsync.IsSet())
        co_await CallWithPrivacyArguments(Treviclytics::ActionAnalyticsInitTreviclyticsAsync.Get());
    co_await HandleInitializationStep(
        "HandleRemoteConfigs", HandleRemoteConfigs(), OnRemoteConfigInitializationStart,
        OnRemoteConfigInitializationEnd, LoadingDictionaryKey::RemoteConfigStart,
        LoadingDictionaryKey::RemoteConfigEnd, StopwatchDictionaryKey::RemoteConfig);
}

engine::Routine Trevic::HandleRemoteConfigs() {
    co_await engine::WaitForSeconds{kStepWait};
    if (Editor()) co_return;
    if (Treviclytics::FunctionRemoteConfigsRefresh.IsSet())
        co_await Treviclytics::FunctionRemoteConfigsRefresh();
}

engine::Routine Trevic::HandleAnalytics() {
    co_await engine::WaitForSeconds{kStepWait};
    if (Editor()) co_return;
    // Entries registered while this step runs join at their turn.
    for (std::size_t i = 0; i < ActionsAnalyticsInit.size(); ++i) {
        const auto entry = ActionsAnalyticsInit.at(i);
        if (entry.usable()) CallWithPrivacyArguments(entry.function());
        co_await engine::WaitForSeconds{kStepWait};
    }
    for (std::size_t i = 0; i < ActionsAnalyticsInitAsync.size(); ++i) {
        const auto entry = ActionsAnalyticsInitAsync.at(i);
        if (entry.usable()) co_await CallWithPrivacyArguments(entry.function());
        co_await engine::WaitForSeconds{kStepWait};
    }
}

engine::Routine Trevic::HandleAttribution() {
    co_await engine::WaitForSeconds{kStepWait};
    if (Editor()) co_return;
    if (ActionAttributionInit.IsSet()) CallWithPrivacyArguments(ActionAttributionInit.Get());
}

engine::Routine Trevic::HandleMediation() {
    co_await engine::WaitForSeconds{kStepWait};
    if (Editor()) co_return;
    if (ActionMediationInit.IsSet()) CallWithPrivacyArguments(ActionMediationInit.Get());
    if (ActionMediationInitAsync.IsSet()) co_await CallWithPrivacyArguments(ActionMediationInitAsync.Get());
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
