/*
 * Runs the facade's lifetime: awakening starts the initialisation routine, pause and resume drive
 * a session timeout check, and a static reset restores the stopwatches, hooks and configuration.
 * The pause clock `_lastTimeTheGamePaused` links the instance methods: awakening, a focus loss and
 * a session reset set it, and a resume measures against it.
 */
#include "sdk/Trevic.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/core/Time.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {
const bool resetRegistered = [] {
    engine::RegisterStaticReset([] { Trevic::ResetStaticState(); });
    return true;
}();

// Counts through the enum's numbers, so they must stay contiguous from 0 with Mediation last: keys
// 0 to 9, each with Duration 0.
std::map<Trevic::StopwatchDictionaryKey, Trevic::StopwatchDictionaryValue> FreshStopwatches() {
    std::map<Trevic::StopwatchDictionaryKey, Trevic::StopwatchDictionaryValue> table;
    for (int k = 0; k <= static_cast<int>(Trevic::StopwatchDictionaryKey::Mediation); ++k)
        table[static_cast<Trevic::StopwatchDictionaryKey>(k)] = {};
    return table;
}
}  // namespace

using Key = Trevic::LoadingDictionaryKey;
// The percentages show the nesting, which the key numbers do not: remote config (55 to 60) runs
// inside Treviclytics (50 to 65).
const std::map<Trevic::LoadingDictionaryKey, Trevic::LoadingDictionaryValue> Trevic::LoadingDictionary{
    {Key::InitializationStart, {5, "Initialization - Start"}},
    {Key::PrivacyStart, {10, "Privacy - Start"}},
    {Key::PrivacyGdprStart, {15, "Privacy - GDPR - Start"}},
    {Key::PrivacyGdprEnd, {20, "Privacy - GDPR - End"}},
    {Key::PrivacyAttStart, {25, "Privacy - ATT - Start"}},
    {Key::PrivacyAttEnd, {30, "Privacy - ATT - End"}},
    {Key::PrivacyEnd, {35, "Privacy - End"}},
    {Key::SocialsStart, {40, "Socials - Start"}},
    {Key::SocialsEnd, {45, "Socials - End"}},
    {Key::TreviclyticsStart, {50, "Treviclytics - Start"}},
    {Key::TreviclyticsEnd, {65, "Treviclytics - End"}},
    {Key::RemoteConfigStart, {55, "Remote Config - Start"}},
    {Key::RemoteConfigEnd, {60, "Remote Config - End"}},
    {Key::AnalyticsStart, {70, "Analytics - Start"}},
    {Key::AnalyticsEnd, {75, "Analytics - End"}},
    {Key::AttributionStart, {80, "Attribution - Start"}},
    {Key::AttributionEnd, {85, "Attribution - End"}},
    {Key::MediationStart, {90, "Mediation - Start"}},
    {Key::MediationEnd, {95, "Mediation - End"}},
    {Key::InitializationEnd, {100, "Initialization - End"}},
};

std::map<Trevic::StopwatchDictionaryKey, Trevic::StopwatchDictionaryValue> Trevic::StopwatchDictionary =
    FreshStopwatches();

Trevic::Trevic() : ANALYTICS_GameEconomyEvents("Trevic"), _analyticsProgressionEvents("Trevic") {
    (void)resetRegistered;
}

std::string Trevic::LogName() const {
    return gameObject()->name();
}

void Trevic::AwakeImpl() {
    engine::Debug::Log(LogName() + ".AwakeImpl Initializing Trevic SDK");
    StartRoutine(Initialize());
    // Without this, a resume before the first focus loss would be measured from 0.
    _lastTimeTheGamePaused = engine::Time::realtimeSinceStartup();
    ActionOnSessionRestart.Add(this, &Trevic::ResetTrevicSessionValues);
}

void Trevic::OnApplicationPause(bool paused) {
    ActionsAnalyticsOnPauseStateChange.Invoke(paused);
    if (paused) {
        HandleFocusLost();
    } else {
        HandleFocusRegain();
    }
}

void Trevic::HandleFocusLost() {
    engine::Debug::Log(LogName() + " game lost focus");
    _lastTimeTheGamePaused = engine::Time::realtimeSinceStartup();
}

void Trevic::HandleFocusRegain() {
    engine::Debug::Log(LogName() + " game gained focus");
    // The limit is exclusive: after a pause at 100 s, a resume at 1900 s gives 1800 and no
    // timeout, while one at 1901 s calls the hook if it is set.
    if (engine::Time::realtimeSinceStartup() - _lastTimeTheGamePaused > SessionTimeoutInSeconds &&
        ActionsAnalyticSessionTimeout.IsSet())
        ActionsAnalyticSessionTimeout();
}

// With the flags cleared, the next show of each kind counts as the session's first again.
void Trevic::ResetTrevicSessionValues() {
    m_IsRewardedShowed = false;
    m_IsInterstitialShowed = false;
    m_IsBannerShowed = false;
    _lastTimeTheGamePaused = engine::Time::realtimeSinceStartup();
}

// Emptying the hooks also removes the ActionOnSessionRestart subscription made in AwakeImpl; only
// another awakening adds it back.
void Trevic::ResetStaticState() {
    StopwatchDictionary = FreshStopwatches();
    // Every step callback and hook, each of which joined the reset when it was
    // made: in the order they are declared, the step callbacks first.
    TrevicResettable::ResetAll();
    TrevicConfigObject.reset();
    ResetLazyInstance();
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
