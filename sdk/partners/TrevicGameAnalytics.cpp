/*
 * Reports the facade's game events to GameAnalytics, as progression events for levels, tutorials
 * and milestones and as design events for economy and custom values. Initialisation settles
 * consent first, then sets the submission switch and the custom id, and starts the service last.
 * The event methods do not look at consent themselves; they test for the editor and leave the rest
 * to that switch. In the editor nothing is started or sent, and the adapter's lifetime instead
 * governs the error and frame-rate submission settings.
 */
#include "sdk/partners/TrevicGameAnalytics.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicAnalyticsHandlers.h"
#include "sdk/partners/TrevicNumberText.h"
#include "sdk/partners/TrevicPrivacyArguments.h"

namespace Orv::TrevicSDK::Runtime::_GameAnalytics {

namespace {

using _Trevic::Trevic;
using engine::partners::GameAnalytics;
using Status = engine::partners::GAProgressionStatus;

bool Editor() {
    return engine::Application::isEditor();
}

// Keeps the three settings in step; Awake and OnDestroy call it with opposite values, in the
// editor only.
void SettingsSubmissions(bool on) {
    GameAnalytics::SetSubmitErrors(on);
    GameAnalytics::SetSubmitFpsAverage(on);
    GameAnalytics::SetSubmitFpsCritical(on);
}

}  // namespace

void TrevicGameAnalytics::Awake() {
    using T = TrevicGameAnalytics;
    Trevic::ActionsAnalyticsInit.Add(this, &T::Initialize);
    _Trevic::AddStandardAnalyticsHandlers(this);
    Trevic::ActionsAnalyticsCustomEvent.Add(this, &T::CustomEvent);
    if (Editor()) SettingsSubmissions(false);
}

// Switches the settings on outright; the values they had before Awake are not remembered.
void TrevicGameAnalytics::OnDestroy() {
    if (Editor()) SettingsSubmissions(true);
}

std::string TrevicGameAnalytics::DpsTemplateIdOrName() {
    return kTemplateId;
}

void TrevicGameAnalytics::Log(const std::string& text) const {
    engine::Debug::Log(gameObject()->name() + text);
}

void TrevicGameAnalytics::Initialize(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                                     _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                     _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                                     _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag, engine::Transform*) {
    if (Editor()) return;
    Log(".Initialize start");
    // No authored object: nothing to look up.
    if (engine::GameObject* object = sceneObjectGameAnalytics.get()) {
        // Both lookups search the same authored object; without it the two members keep the values
        // they had.
        _componentGameAnalytics = object->GetComponent<engine::partners::GameAnalyticsObject>();
        _componentGaSpecialEvents = object->GetComponent<engine::partners::GameAnalyticsSpecialEvents>();
    }
    _hasConsent = _Trevic::HasConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
    // An opt-out beats consent. Clearing the member matters as much as the switch, since the
    // custom id below depends on it.
    if (_Trevic::CcpaOptedOut(funcPrivacyGetCcpaFlag)) {
        _hasConsent = false;
        GameAnalytics::SetEnabledEventSubmission(false);
    } else {
        GameAnalytics::SetEnabledEventSubmission(_hasConsent);
    }
    if (_hasConsent) {
        // GameAnalytics expects a custom id before its start, so this cannot move below
        // Initialize. With no id to give, the call is left out.
        if (const auto id = _Trevic::UserIdOf(funcPrivacyGetUserId)) GameAnalytics::SetCustomId(*id);
    }
    // Runs with or without consent; what differs is the submission switch set above.
    GameAnalytics::Initialize();
    Log(".Initialize end");
}

// The shared path of the progression events. A null part2 picks the one-part form, whereas an
// empty string is still a second part and is passed on. The pointer is read during the call only,
// so callers may point at a local or at their own parameter.
void TrevicGameAnalytics::Progression(Status status, const std::string& logText, const std::string& part1,
                                      const std::string* part2) {
    if (Editor()) return;
    Log(logText);
    if (part2)
        GameAnalytics::NewProgressionEvent(status, part1, *part2);
    else
        GameAnalytics::NewProgressionEvent(status, part1);
}

// Level 7 becomes a Start event with the parts "level" and "7". Complete and Fail use the same
// parts, so the three describe one progression.
void TrevicGameAnalytics::LevelStart(int level) {
    const std::string text = std::to_string(level);
    Progression(Status::Start, ".LevelStart level: " + text, "level", &text);
}
void TrevicGameAnalytics::LevelComplete(int level) {
    const std::string text = std::to_string(level);
    Progression(Status::Complete, ".LevelComplete level: " + text, "level", &text);
}
void TrevicGameAnalytics::LevelFail(int level) {
    const std::string text = std::to_string(level);
    Progression(Status::Fail, ".LevelFail level: " + text, "level", &text);
}
// The number is part of the name: 5 minutes give the single part "5_Min_Played", a separate
// progression for each minute count.
void TrevicGameAnalytics::MinutePlayed(int minutes) {
    const std::string text = std::to_string(minutes);
    Progression(Status::Complete, ".MinutePlayed minute: " + text, text + "_Min_Played", nullptr);
}
void TrevicGameAnalytics::TutorialStart(const std::string& tutorialName) {
    Progression(Status::Start, ".TutorialStart tutorialName: " + tutorialName, "Tutorial", &tutorialName);
}
void TrevicGameAnalytics::TutorialComplete(const std::string& tutorialName) {
    Progression(Status::Complete, ".TutorialComplete tutorialName: " + tutorialName, "Tutorial",
                &tutorialName);
}
// This and the other one-time milestones are sent as Complete with no Start before them.
void TrevicGameAnalytics::FirstInterstitial() {
    Progression(Status::Complete, ".FirstInterstitial", "First_Inter", nullptr);
}
void TrevicGameAnalytics::FirstBanner() {
    Progression(Status::Complete, ".FirstBanner", "First_Banner", nullptr);
}
// The placement becomes the second part, so each placement is counted under "First_Rewarded" on
// its own.
void TrevicGameAnalytics::FirstRewarded(const std::string& placement) {
    Progression(Status::Complete, ".FirstRewarded placement: " + placement, "First_Rewarded", &placement);
}
void TrevicGameAnalytics::FirstPurchase(const std::string& productId) {
    Progression(Status::Complete, ".FirstPurchase productId: " + productId, "First_Purchase", &productId);
}
void TrevicGameAnalytics::AreaUnlock(const std::string& areaName) {
    Progression(Status::Complete, ".AreaUnlock areaName: " + areaName, "Area_Unlocked", &areaName);
}
void TrevicGameAnalytics::FeatureUnlock(const std::string& featureName) {
    Progression(Status::Complete, ".FeatureUnlock featureName: " + featureName, "Feature_Unlocked",
                &featureName);
}
void TrevicGameAnalytics::CharacterUnlock(const std::string& characterName) {
    Progression(Status::Complete, ".CharacterUnlock characterName: " + characterName, "Character_Unlocked",
                &characterName);
}

// The colons split a design event into levels: key "coins", type "spend" and amount 50 give
// "GameEconomy:coins:spend" with value 50. The last argument is not sent. A float holds whole
// numbers exactly up to 16777216, so an amount of 16777217 arrives as 16777216.
void TrevicGameAnalytics::GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                                             const std::string&) {
    if (Editor()) return;
    GameAnalytics::NewDesignEvent("GameEconomy:" + key + ":" + type, static_cast<float>(amount));
}

// The key goes out unchanged, so colons in it act as level separators.
void TrevicGameAnalytics::CustomEvent(const std::string& key, float value) {
    if (Editor()) return;
    Log(".CustomEvent key: " + key + " , value: " + _Trevic::FloatText(value));
    // NaN stands for "no value" and must be caught by isnan, since it compares unequal even to
    // itself. Zero is an ordinary value and is sent.
    if (std::isnan(value))
        GameAnalytics::NewDesignEvent(key);
    else
        GameAnalytics::NewDesignEvent(key, value);
}

}  // namespace Orv::TrevicSDK::Runtime::_GameAnalytics
