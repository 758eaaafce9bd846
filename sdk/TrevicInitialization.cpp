// The facade's ordered, timed initialisation sequence.
//
// Each step is wrapped: its start line and start callback, a 0.1 s wait, the
// body timed by a stopwatch on the engine's real-time clock, its end line and
// end callback, and another 0.1 s wait. All waits count game time. A step
// whose body raises an error is logged and announced as ended like any other,
// and the sequence goes on, so the end callback always comes.
#include <cmath>
#include <cstddef>
#include <iterator>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

// In game seconds. A step whose body makes just its own opening wait still takes at least 0.3 s:
// one wait before the body, one in it and one after.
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
    // The lookup below stands outside the try, so each key used in the steps table needs an entry
    // in LoadingDictionary. Without subscribers it is not reached.
    if (callback.empty()) return;
    const Trevic::LoadingDictionaryValue& value = Trevic::LoadingDictionary.at(key);
    try {
        callback.Raise(value.Progress, value.Description);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace

// Gives the partner initialisers their common argument list. The getters are fetched at each call,
// so one registered by an earlier step is seen; one that is not set arrives as an empty function,
// which the initialiser must test before calling. The result of fn is passed on, which lets
// callers await an asynchronous one. As the return type is deduced, this definition must stay
// above its callers.
template <class F>
auto Trevic::CallWithPrivacyArguments(const F& fn) {
    return fn(FuncPrivacyGetUserId.Get(), FuncPrivacyGetConsentByDpsTemplateIdOrName.Get(),
              FuncPrivacyGetCcpaFlag.Get(), FuncPrivacyGetCoppaFlag.Get(), FuncPrivacyGetAttFlag.Get(),
              &transform());
}

// A step: its name in the log, its body, its callbacks and their loading
// table entries.
struct Trevic::InitializationStep {
    // Must equal the row's position in the table, because the lookup uses it as the index.
    StopwatchDictionaryKey stopwatch;
    const char* name;
    engine::Routine (Trevic::*body)();
    StepCallback* start;
    StepCallback* end;
    LoadingDictionaryKey startKey;
    LoadingDictionaryKey endKey;
};

// Uses the key itself as the index: Privacy is 1 and picks the second row. The table is static, so
// the returned reference stays valid while a step's routine is suspended.
const Trevic::InitializationStep& Trevic::FindInitializationStep(StopwatchDictionaryKey step) {
    using L = LoadingDictionaryKey;
    using S = StopwatchDictionaryKey;
    // In the order of the stopwatch keys, which is the order the steps start in.
    static constexpr InitializationStep steps[] = {
        {S::Initialization, "Initialize", &Trevic::HandleInitialization, &OnSdkInitializationStart,
         &OnSdkInitializationEnd, L::InitializationStart, L::InitializationEnd},
        {S::Privacy, "HandlePrivacy", &Trevic::HandlePrivacy, &OnPrivacyInitializationStart,
         &OnPrivacyInitializationEnd, L::PrivacyStart, L::PrivacyEnd},
        {S::PrivacyGdpr, "HandlePrivacyGdpr", &Trevic::HandlePrivacyGdpr, &OnPrivacyGdprStart,
         &OnPrivacyGdprEnd, L::PrivacyGdprStart, L::PrivacyGdprEnd},
        {S::PrivacyAtt, "HandlePrivacyAtt", &Trevic::HandlePrivacyAtt, &OnPrivacyAttStart, &OnPrivacyAttEnd,
         L::PrivacyAttStart, L::PrivacyAttEnd},
        {S::Socials, "HandleSocials", &Trevic::HandleSocials, &OnSocialsInitializationStart,
         &OnSocialsInitializationEnd, L::SocialsStart, L::SocialsEnd},
        {S::Treviclytics, "HandleTreviclytics", &Trevic::HandleTreviclytics,
         &OnTreviclyticsInitializationStart, &OnTreviclyticsInitializationEnd, L::TreviclyticsStart,
         L::TreviclyticsEnd},
        {S::RemoteConfig, "HandleRemoteConfigs", &Trevic::HandleRemoteConfigs,
         &OnRemoteConfigInitializationStart, &OnRemoteConfigInitializationEnd, L::RemoteConfigStart,
         L::RemoteConfigEnd},
        {S::Analytics, "HandleAnalytics", &Trevic::HandleAnalytics, &OnAnalyticsInitializationStart,
         &OnAnalyticsInitializationEnd, L::AnalyticsStart, L::AnalyticsEnd},
        {S::Attribution, "HandleAttribution", &Trevic::HandleAttribution, &OnAttributionInitializationStart,
         &OnAttributionInitializationEnd, L::AttributionStart, L::AttributionEnd},
        {S::Mediation, "HandleMediation", &Trevic::HandleMediation, &OnMediationInitializationStart,
         &OnMediationInitializationEnd, L::MediationStart, L::MediationEnd},
    };
    // Breaks the build when a row is moved or a key is inserted without its row. It looks at
    // existing rows alone, so a key appended after the last one needs its row added by hand.
    static_assert([] {
        for (std::size_t i = 0; i < std::size(steps); ++i)
            if (static_cast<std::size_t>(steps[i].stopwatch) != i) return false;
        return true;
    }());
    return steps[static_cast<std::size_t>(step)];
}

// The whole run is itself a step, so its duration spans all the nested ones and their waits.
engine::Routine Trevic::Initialize() {
    co_await HandleInitializationStep(StopwatchDictionaryKey::Initialization);
}

// The wrapper calls itself indirectly: the bodies of Initialization, Privacy and Treviclytics run
// further steps through it. An error in a nested step is caught by that step's own wrapper and
// does not reach the outer body.
engine::Routine Trevic::HandleInitializationStep(StopwatchDictionaryKey stopwatchKey) {
    const InitializationStep& step = FindInitializationStep(stopwatchKey);
    const std::string stepName = step.name;
    engine::Routine body = (this->*step.body)();
    engine::Debug::Log(LogName() + "." + stepName + " start");
    Announce(*step.start, step.startKey, this);
    co_await engine::WaitForSeconds{kStepWait};

    // Taken after the first wait, so the pauses around the body are not counted, while waits
    // inside the body are.
    const double started = engine::Time::realtimeSinceStartup();
    // The handler just notes the failure and lets control fall through, so that a failed step also
    // gets its duration and its end callback. The closing wait could not stand in the handler,
    // where co_await is not allowed.
    bool failed = false;
    try {
        co_await body;
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        failed = true;
    }
    // Stored before the end callback is raised, so a subscriber can already read the duration of
    // the step that ended.
    StopwatchDictionary[stopwatchKey].Duration = ElapsedMilliseconds(started);
    if (failed) engine::Debug::LogError(LogName() + "." + stepName + " failed; the initialisation goes on");

    engine::Debug::Log(LogName() + "." + stepName + " end");
    Announce(*step.end, step.endKey, this);
    co_await engine::WaitForSeconds{kStepWait};
}

engine::Routine Trevic::HandleInitialization() {
    using S = StopwatchDictionaryKey;
    co_await engine::WaitForSeconds{kStepWait};
    // Privacy comes first so that the consent getters can answer before the later steps hand them
    // to partners. The GDPR, ATT and remote configuration steps are missing here because the
    // bodies of Privacy and Treviclytics run them.
    static constexpr S kSteps[] = {S::Privacy,   S::Socials,     S::Treviclytics,
                                   S::Analytics, S::Attribution, S::Mediation};
    for (S step : kSteps) co_await HandleInitializationStep(step);
    co_await engine::WaitForSeconds{kStepWait};
    // Set at the end of the body, before the wrapper raises OnSdkInitializationEnd: handlers of
    // that callback find the flag on, while those of the inner steps run before it is set.
    m_IsInitialized = true;
}

engine::Routine Trevic::HandlePrivacy() {
    co_await HandleInitializationStep(StopwatchDictionaryKey::PrivacyGdpr);
    co_await HandleInitializationStep(StopwatchDictionaryKey::PrivacyAtt);
}

engine::Routine Trevic::HandlePrivacyGdpr() {
    co_await engine::WaitForSeconds{kStepWait};
    // In the editor the step still waits and raises its callbacks, but no adapter is called.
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
    // The count is fixed on entry, so entries added by a running initialiser are not called here,
    // unlike in HandleAnalytics.
    const std::size_t n = ActionsSocialsInit.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, because the initialiser may append to the list, which can move its entries in
        // memory.
        const auto entry = ActionsSocialsInit.at(i);
        if (entry.usable()) CallWithPrivacyArguments(entry.function());
    }
}

engine::Routine Trevic::HandleTreviclytics() {
    co_await engine::WaitForSeconds{kStepWait};
    // No early return for the editor here: the nested remote configuration step must run there
    // too, so that its callbacks come.
    if (!Editor() && Treviclytics::ActionAnalyticsInitTreviclyticsAsync.IsSet())
        co_await CallWithPrivacyArguments(Treviclytics::ActionAnalyticsInitTreviclyticsAsync.Get());
    co_await HandleInitializationStep(StopwatchDictionaryKey::RemoteConfig);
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
        // Unusable entries are waited for as well, so three entries add 0.3 s whether or not they
        // are called.
        co_await engine::WaitForSeconds{kStepWait};
    }
    // Starts once the synchronous list is done. Each routine is awaited to its end before the next
    // entry is called, so the initialisers do not overlap.
    for (std::size_t i = 0; i < ActionsAnalyticsInitAsync.size(); ++i) {
        const auto entry = ActionsAnalyticsInitAsync.at(i);
        if (entry.usable()) {
            engine::Routine initializer = CallWithPrivacyArguments(entry.function());
            co_await initializer;
        }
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
    // The two hooks do not exclude each other: with both set, the synchronous one runs first and
    // the asynchronous one is then awaited.
    if (ActionMediationInit.IsSet()) CallWithPrivacyArguments(ActionMediationInit.Get());
    if (ActionMediationInitAsync.IsSet()) co_await CallWithPrivacyArguments(ActionMediationInitAsync.Get());
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
