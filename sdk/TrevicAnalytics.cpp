// The facade's analytics operations: custom, progression, economy and
// performance-tracking events, handed to every registered analytics handler.
#include <charconv>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicEventLabels.h"
#include "sdk/TrevicRedaction.h"
#include "sdk/analytics/TrevicPerformanceTrackerFactory.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

bool Editor() {
    return engine::Application::isEditor();
}

void Log(const std::string& line) {
    engine::Debug::Log(line);
}

// The platform's default number text: "1.5", "3", "NaN", "Infinity".
std::string FloatText(float value) {
    // NaN and the infinities are sorted out first because to_chars would write them in its own
    // spelling, such as "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 1.5f gives "1.5" and 3.0f gives "3". It adds no terminating zero, so
    // the string is built from the range up to end.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Text for log lines only. Null parameters give an empty text instead of the word "null". Bytes
// that are not valid UTF-8 are replaced, because a strict dump would throw, and the callers log
// before they invoke the handlers, so the event would be lost.
std::string ParametersText(const TrevicParameters& parameters) {
    if (parameters.is_null()) return "";
    // A purchase's token and signature stay out of the log.
    return Redacted(parameters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// LevelStart opens a tracker under this id and LevelComplete and LevelFail look it up again, so
// all three must build it here. Level 7 gives "Level7_FPS".
std::string TrackerIdOfLevel(int level) {
    return "Level" + std::to_string(level) + "_FPS";
}

}  // namespace

// ---------------------------------------------------------------- custom events

bool Trevic::IsKeyLabeled(std::string_view key) {
    // A plain prefix test: a key that begins with a label's text counts as labelled, whether or
    // not a colon follows the label.
    for (const auto label : EventStructure::kAllTrevicEventLabels)
        if (key.starts_with(EventStructure::ToString(label))) return true;
    return false;
}

// A key that already has a label passes through unchanged. Any other gets the custom label and a
// colon in front, so "boss" becomes the label's text followed by ":boss".
std::string Trevic::LabelKey(const std::string& key) {
    if (IsKeyLabeled(key)) return key;
    return std::string(EventStructure::ToString(EventStructure::TrevicEventLabels::Trevic_Custom)) + ":" +
           key;
}

void Trevic::ANALYTICS_CustomEvent(const std::string& key, const TrevicParameters& parameters) {
    if (Editor()) return;
    const std::string labelled = LabelKey(key);
    Log(LogName() + ".ANALYTICS_CustomEvent start key: " + labelled +
        " , parameters: " + ParametersText(parameters));
    // Handlers get the labelled key and the parameters just as the caller passed them; the
    // redaction applies to the log line alone.
    ActionsAnalyticsCustomEventDictionary.Invoke(labelled, parameters);
    Log(LogName() + ".ANALYTICS_CustomEvent end");
}

// Numeric events go to a callback list of their own, so a handler that registered only for the
// dictionary form does not see them. The value is handed on unformatted, NaN and infinities
// included; FloatText serves the log.
void Trevic::ANALYTICS_CustomEvent(const std::string& key, float value) {
    if (Editor()) return;
    const std::string labelled = LabelKey(key);
    Log(LogName() + ".ANALYTICS_CustomEvent start key: " + labelled + " , value: " + FloatText(value));
    ActionsAnalyticsCustomEvent.Invoke(labelled, value);
    Log(LogName() + ".ANALYTICS_CustomEvent end");
}

// ---------------------------------------------------------------- progression events

void Trevic::ProgressionEventsClass::LevelStart(int level) {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_LevelStart start level: " + std::to_string(level));
    ActionsAnalyticsLevelStart.Invoke(level);
    // Handlers have heard of the level before its frame-rate tracker is created. The tracker then
    // runs until PerformanceTrackingEnd is called with the same id, which LevelComplete and
    // LevelFail do for the same level number.
    ANALYTICS_PerformanceTracking.PerformanceTrackingStart(TrackerIdOfLevel(level), TrackingType::Fps,
                                                           SaveDataType::Periodic, 1);
    Log(_debugName + ".ANALYTICS_LevelStart end");
}

void Trevic::ProgressionEventsClass::LevelComplete(int level) {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_LevelComplete start level: " + std::to_string(level));
    ActionsAnalyticsLevelComplete.Invoke(level);
    // Ending the tracker sends its records as a performance event, so handlers receive the level's
    // completion first and its measurements second. If the level has no tracker, only the
    // completion is sent.
    ANALYTICS_PerformanceTracking.PerformanceTrackingEnd(TrackerIdOfLevel(level));
    Log(_debugName + ".ANALYTICS_LevelComplete end");
}

// Ends the same tracker id as LevelComplete, so a failed level reports its measurements too.
void Trevic::ProgressionEventsClass::LevelFail(int level) {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_LevelFail start level: " + std::to_string(level));
    ActionsAnalyticsLevelFail.Invoke(level);
    ANALYTICS_PerformanceTracking.PerformanceTrackingEnd(TrackerIdOfLevel(level));
    Log(_debugName + ".ANALYTICS_LevelFail end");
}

// Defines one string event per use. Operation and StartText must be string literals, since they
// are joined to the "." by literal concatenation. TutorialStart("intro") logs the debug name
// followed by ".ANALYTICS_TutorialStart start tutorialName: intro", then invokes its list with
// "intro".
#define TREVIC_STRING_PROGRESSION(Method, Operation, StartText, List)          \
    void Trevic::ProgressionEventsClass::Method(const std::string& argument) { \
        if (Editor()) return;                                                  \
        Log(_debugName + "." Operation StartText + argument);                  \
        List.Invoke(argument);                                                 \
        Log(_debugName + "." Operation " end");                                \
    }
TREVIC_STRING_PROGRESSION(TutorialStart, "ANALYTICS_TutorialStart",
                          " start tutorialName: ", ActionsAnalyticsTutorialStart)
TREVIC_STRING_PROGRESSION(TutorialComplete, "ANALYTICS_TutorialComplete",
                          " start tutorialName: ", ActionsAnalyticsTutorialComplete)
TREVIC_STRING_PROGRESSION(AreaUnlocked, "ANALYTICS_AreaUnlocked",
                          " start areaName : ", ActionsAnalyticsAreaUnlocked)
TREVIC_STRING_PROGRESSION(CharacterUnlocked, "ANALYTICS_CharacterUnlocked",
                          " start characterName : ", ActionsAnalyticsCharacterUnlocked)
TREVIC_STRING_PROGRESSION(FeatureUnlocked, "ANALYTICS_FeatureUnlocked",
                          " start featureName : ", ActionsAnalyticsFeatureUnlocked)
TREVIC_STRING_PROGRESSION(ANALYTICS_FirstRewarded, "ANALYTICS_FirstRewarded",
                          " start placement: ", ActionsAnalyticsFirstRewarded)
#undef TREVIC_STRING_PROGRESSION

void Trevic::ProgressionEventsClass::ANALYTICS_MinutePlayed(int minutes) {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_MinutePlayed start minutes: " + std::to_string(minutes));
    ActionsAnalyticsMinutePlayed.Invoke(minutes);
    Log(_debugName + ".ANALYTICS_MinutePlayed end");
}

// No earlier call is remembered here or in the other "First" events: each call outside the editor
// invokes the handlers, so the caller decides what counts as the first.
void Trevic::ProgressionEventsClass::ANALYTICS_FirstPurchase(const std::string& productId) {
    if (Editor()) return;
    // Unlike the string events above, the product id is left out of the log; only the handlers
    // receive it.
    Log(_debugName + ".ANALYTICS_FirstPurchase start");
    ActionsAnalyticsFirstPurchase.Invoke(productId);
    Log(_debugName + ".ANALYTICS_FirstPurchase end");
}

void Trevic::ProgressionEventsClass::ANALYTICS_FirstInterstitial() {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_FirstInterstitial start ");
    ActionsAnalyticsFirstInterstitial.Invoke();
    Log(_debugName + ".ANALYTICS_FirstInterstitial end");
}

void Trevic::ProgressionEventsClass::ANALYTICS_FirstBanner() {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_FirstBanner start ");
    ActionsAnalyticsFirstBanner.Invoke();
    Log(_debugName + ".ANALYTICS_FirstBanner end");
}

// ---------------------------------------------------------------- economy events

void Trevic::GameEconomyEventsClass::Send(const char* key, const char* operation, int amount,
                                          const std::string& type, const std::string& where) {
    if (Editor()) return;
    // The log line names the place only; amount and type go to the handlers without being logged.
    Log(_debugName + "." + operation + " start where: " + where);
    // The amount keeps the sign the caller gave it, and only the key tells earning from spending.
    // Spent_Soft_Currency(50, ...) reaches the handlers as ":Spent_Soft_Currency" with 50, not
    // -50.
    ActionsAnalyticsGameEconomyChanged.Invoke(key, amount, type, where);
    Log(_debugName + "." + operation + " end");
}

// The four currency operations differ only in the two literals they pass: the key for the handlers
// and the operation name for the log. The editor check and the logging happen in Send.
void Trevic::GameEconomyEventsClass::Earned_Soft_Currency(int amount, const std::string& type,
                                                          const std::string& where) {
    Send(":Earned_Soft_Currency", "ANALYTICS_Earned_Soft_Currency", amount, type, where);
}
void Trevic::GameEconomyEventsClass::Spent_Soft_Currency(int amount, const std::string& type,
                                                         const std::string& where) {
    Send(":Spent_Soft_Currency", "ANALYTICS_Spent_Soft_Currency", amount, type, where);
}
void Trevic::GameEconomyEventsClass::Earned_Hard_Currency(int amount, const std::string& type,
                                                          const std::string& where) {
    Send(":Earned_Hard_Currency", "ANALYTICS_Earned_Hard_Currency", amount, type, where);
}
void Trevic::GameEconomyEventsClass::Spent_Hard_Currency(int amount, const std::string& type,
                                                         const std::string& where) {
    Send(":Spent_Hard_Currency", "ANALYTICS_Spent_Hard_Currency", amount, type, where);
}

// ---------------------------------------------------------------- performance tracking

void Trevic::PerformanceTrackingClass::PerformanceTrackingStart(const std::string& trackerId,
                                                                TrackingType type, SaveDataType saveDataType,
                                                                int saveInterval) {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_PerformanceTrackingStart start for " + trackerId);
    // The tracker is created on the facade's own game object, while the factory finds it again by
    // id alone. The caller therefore has to keep the id to read, save or end the tracking.
    TrevicPerformanceTrackerFactory::CreateTracker(Trevic::Instance().gameObject(), trackerId, type,
                                                   saveDataType, saveInterval);
    Log(_debugName + ".ANALYTICS_PerformanceTrackingStart end for " + trackerId);
}

// Reports a tracker's records and then removes it. An unknown id sends nothing and still logs the
// start and end lines, without the "does not exist" line that PerformanceTrackingGetData writes.
void Trevic::PerformanceTrackingClass::PerformanceTrackingEnd(const std::string& trackerId) {
    if (Editor()) return;
    Log(_debugName + ".ANALYTICS_PerformanceTrackingEnd start for " + trackerId);
    if (TrevicPerformanceTracker* tracker = TrevicPerformanceTrackerFactory::GetTracker(trackerId)) {
        // The records have to be fetched before DestroyTracker, after which the pointer must not
        // be used.
        const TrevicRecords data = tracker->GetTrackedData();
        ActionAnalyticsPerformance.Invoke(ToString(tracker->type), trackerId, data);
        // Destroyed by id, without touching the pointer again, because a handler may itself have
        // ended this tracker during the Invoke.
        TrevicPerformanceTrackerFactory::DestroyTracker(trackerId);
    }
    Log(_debugName + ".ANALYTICS_PerformanceTrackingEnd end for " + trackerId);
}

TrevicRecords Trevic::PerformanceTrackingClass::PerformanceTrackingGetData(const std::string& trackerId,
                                                                           bool cleanup) {
    // In the editor, as for an unknown id, the caller gets default-constructed records rather than
    // an error.
    if (Editor()) return {};
    Log(_debugName + ".ANALYTICS_PerformanceTrackingGet start for " + trackerId);
    TrevicRecords result;
    if (TrevicPerformanceTracker* tracker = TrevicPerformanceTrackerFactory::GetTracker(trackerId)) {
        result = tracker->GetTrackedData();
        // With cleanup the records are also sent to the handlers and then cleared, but the tracker
        // stays registered, unlike after PerformanceTrackingEnd. Without cleanup this is a plain
        // read that leaves the tracker's data alone. The result is taken before the clearing, so
        // the caller receives what the handlers received.
        if (cleanup) {
            ActionAnalyticsPerformance.Invoke(ToString(tracker->type), trackerId, result);
            // A handler may have ended the tracker meanwhile.
            if (TrevicPerformanceTracker* still = TrevicPerformanceTrackerFactory::GetTracker(trackerId))
                still->ClearTrackedData();
        }
    } else {
        Log(_debugName + ".ANALYTICS_PerformanceTrackingGet: " + trackerId + " does not exist");
    }
    Log(_debugName + ".ANALYTICS_PerformanceTrackingGet end for " + trackerId);
    return result;
}

// Has the tracker save its metrics now. An unknown id is passed over without a log line.
void Trevic::PerformanceTrackingClass::SaveMetrics(const std::string& trackerId) {
    if (Editor()) return;
    if (TrevicPerformanceTracker* tracker = TrevicPerformanceTrackerFactory::GetTracker(trackerId))
        tracker->SaveMetricsToDictionary();
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
