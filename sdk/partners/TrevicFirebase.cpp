/*
 * Brings Firebase Analytics up in the background and turns the facade's game events into Firebase
 * events. A polling routine and a callback from Firebase work together through two flags: the
 * callback sets either the ready mark or the error mark, and the routine ends on whichever it
 * sees. The ready mark also opens the gate that the event methods test first, so it is set last,
 * after consent and the user id. Single-parameter events share one sender, while economy events go
 * through the map form of the custom event.
 */
#include "sdk/partners/TrevicFirebase.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicAnalyticsHandlers.h"
#include "sdk/TrevicRedaction.h"
#include "sdk/partners/TrevicNumberText.h"
#include "sdk/partners/TrevicPrivacyArguments.h"

namespace Orv::TrevicSDK::Runtime::_Firebase {

namespace {

using _Trevic::Trevic;
using engine::partners::Firebase;
using engine::partners::FirebaseDependencyStatus;
using engine::partners::FirebaseParameter;

bool Editor() {
    return engine::Application::isEditor();
}

// Builds "name=value" for the log. Redaction touches this text alone; the parameter list handed to
// Firebase is not changed by it.
std::string ParameterText(const FirebaseParameter& p) {
    std::string value;
    if (const auto* s = std::get_if<std::string>(&p.value)) value = *s;
    if (const auto* i = std::get_if<std::int64_t>(&p.value)) value = std::to_string(*i);
    if (const auto* d = std::get_if<double>(&p.value)) value = _Trevic::FloatText(*d);
    // A purchase's token and signature stay out of the log.
    return p.name + "=" + (_Trevic::IsRedactedMember(p.name) ? "<redacted>" : value);
}

}  // namespace

void TrevicFirebase::Awake() {
    using T = TrevicFirebase;
    Trevic::ActionsAnalyticsInitAsync.Add(this, &T::InitializeAsync);
    _Trevic::AddStandardAnalyticsHandlers(this);
    // CustomEvent has two overloads, so the cast has to name the one each list takes: a float
    // value here, a parameter map below.
    Trevic::ActionsAnalyticsCustomEvent.Add(
        this, static_cast<void (T::*)(const std::string&, float)>(&T::CustomEvent));
    Trevic::ActionsAnalyticsCustomEventDictionary.Add(
        this,
        static_cast<void (T::*)(const std::string&, const _Trevic::TrevicParameters&)>(&T::CustomEvent));
}

std::string TrevicFirebase::DpsTemplateIdOrName() {
    return kTemplateId;
}

// Awake registers InitializeAsync instead of this method; a direct call ends in the exception,
// whatever the arguments.
void TrevicFirebase::Initialize(_Trevic::FuncPrivacyUserId, _Trevic::FuncPrivacyConsent,
                                _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag,
                                engine::Transform*) {
    throw std::logic_error("TrevicFirebase.Initialize is not implemented: Firebase starts asynchronously");
}

// The texts passed in start with a dot, so an object named "Firebase" logs
// "Firebase.InitializeAsync start".
void TrevicFirebase::Log(const std::string& text) const {
    engine::Debug::Log(gameObject()->name() + text);
}

engine::Routine TrevicFirebase::InitializeAsync(
    _Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
    _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
    _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag, _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag,
    engine::Transform*) {
    // Closes the event gate before anything else, so a repeated run drops events until Firebase
    // has answered again. In the editor it simply stays closed.
    _initialized = false;
    if (Editor()) co_return;
    Log(".InitializeAsync start");
    _hasConsent = _Trevic::HasConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
    // The opt-out overrides a given consent. This has to be settled before the check starts,
    // because OnDependencies reads the member.
    if (_Trevic::CcpaOptedOut(funcPrivacyGetCcpaFlag)) _hasConsent = false;
    // Both flags are reset before the check is requested. Should the callback run at once, inside
    // that call, a later reset would wipe its answer and leave the loop below with nothing to end
    // on.
    _error = false;
    // Firebase may answer after this adapter is gone.
    const engine::Ref<TrevicFirebase> self(this);
    // The user-id accessor is copied into the callback, which therefore does not depend on the
    // routine's own parameters still existing when Firebase answers.
    Firebase::CheckAndFixDependencies([self, userId = funcPrivacyGetUserId](FirebaseDependencyStatus status) {
        if (self) self->OnDependencies(status, userId);
    });
    // The flags are tested before the first wait, so an answer that is already there ends the
    // routine without delay. One that comes 0.25 s after the first test is seen at the fourth,
    // after about 0.3 s.
    while (true) {
        if (_error) {
            Log(".InitializeAsync end with error!");
            co_return;
        }
        if (_initialized) {
            Log(".InitializeAsync end");
            co_return;
        }
        co_await engine::WaitForSeconds{kPollInterval};
    }
}

// Consent is applied before the status is looked at, so the property and the collection switch are
// also set when the dependencies turn out to be unavailable. The ready mark comes after everything
// that can throw; until then the event methods send nothing.
void TrevicFirebase::OnDependencies(FirebaseDependencyStatus status,
                                    const _Trevic::FuncPrivacyUserId& funcPrivacyGetUserId) {
    // An error here still ends the routine, with the error mark.
    try {
        Firebase::SetUserProperty(Firebase::kAllowAdPersonalizationSignals, _hasConsent ? "YES" : "NO");
        Firebase::SetAnalyticsCollectionEnabled(_hasConsent);
        if (_hasConsent) {
            if (const auto id = _Trevic::UserIdOf(funcPrivacyGetUserId)) Firebase::SetUserId(*id);
        }
        if (status != FirebaseDependencyStatus::Available) {
            Log(std::string(".InitializeAsync could not resolve all Firebase dependencies: ") +
                Firebase::ToString(status));
            _initialized = false;
            _error = true;
            return;
        }
        _firebaseApp = Firebase::DefaultInstance();
        _initialized = true;
    } catch (...) {
        // The exception stops here instead of travelling into Firebase's callback code. Without
        // the error mark the routine would go on polling.
        engine::Debug::LogException(std::current_exception(), this);
        _initialized = false;
        _error = true;
    }
}

// The gate for the event methods, tested before logging as well: a dropped event leaves no trace
// in the log.
bool TrevicFirebase::Silent() const {
    return Editor() || !_initialized;
}

// The value travels as text even for numbers: level 7 is sent as the string "7", unlike the whole
// numbers of a map event.
void TrevicFirebase::Send(const std::string& logText, const std::string& event, const std::string& parameter,
                          const std::string& value) {
    if (Silent()) return;
    Log(logText);
    Firebase::LogEvent(event, parameter, value);
}

void TrevicFirebase::LevelStart(int level) {
    Send(".LevelStart level: " + std::to_string(level), "trevic_level_start", "level", std::to_string(level));
}
void TrevicFirebase::LevelComplete(int level) {
    Send(".LevelComplete level: " + std::to_string(level), "trevic_level_end", "level",
         std::to_string(level));
}
void TrevicFirebase::LevelFail(int level) {
    Send(".LevelFail level: " + std::to_string(level), "trevic_level_fail", "level", std::to_string(level));
}
void TrevicFirebase::MinutePlayed(int minutes) {
    Send(".MinutePlayed minutes: " + std::to_string(minutes), "trevic_minute_played", "minutes",
         std::to_string(minutes));
}
void TrevicFirebase::TutorialStart(const std::string& tutorialName) {
    Send(".TutorialStart tutorialName: " + tutorialName, "trevic_tutorial_start", "tutorialName",
         tutorialName);
}
void TrevicFirebase::TutorialComplete(const std::string& tutorialName) {
    Send(".TutorialComplete tutorialName: " + tutorialName, "trevic_tutorial_complete", "tutorialName",
         tutorialName);
}
// Has no parameter to send, so it cannot use Send and repeats its gate and log steps.
void TrevicFirebase::FirstInterstitial() {
    if (Silent()) return;
    Log(".FirstInterstitial");
    Firebase::LogEvent("trevic_first_interstitial");
}
void TrevicFirebase::FirstBanner() {
    if (Silent()) return;
    Log(".FirstBanner");
    Firebase::LogEvent("trevic_first_banner");
}
void TrevicFirebase::FirstRewarded(const std::string& placement) {
    Send(".FirstRewarded placement:" + placement, "trevic_first_rewarded", "placement", placement);
}
void TrevicFirebase::FirstPurchase(const std::string& productId) {
    Send(".FirstPurchase productId: " + productId, "trevic_first_purchase", "productId", productId);
}
void TrevicFirebase::AreaUnlock(const std::string& areaName) {
    Send(".AreaUnlock areaName: " + areaName, "trevic_area_unlock", "areaName", areaName);
}
void TrevicFirebase::FeatureUnlock(const std::string& featureName) {
    Send(".FeatureUnlock featureName: " + featureName, "trevic_feature_unlock", "featureName", featureName);
}
void TrevicFirebase::CharacterUnlock(const std::string& characterName) {
    Send(".CharacterUnlock characterName: " + characterName, "trevic_character_unlock", "characterName",
         characterName);
}

// The key is joined on without a separator: "_soft-coins" gives "trevic_game_economy_soft_coins"
// once CustomEvent has cleaned it. The amount stays a whole number in the map. Two log lines
// appear, one here and one from CustomEvent.
void TrevicFirebase::GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                                        const std::string& where) {
    if (Silent()) return;
    Log(".GameEconomyChanged key: " + key);
    _Trevic::TrevicParameters map = _Trevic::TrevicParameters::object();
    map["amount"] = amount;
    map["type"] = type;
    map["where"] = where;
    CustomEvent("trevic_game_economy" + key, map);
}

// Works on its own copy and replaces one character by one, so the length stays the same: "Boss:
// level-2" becomes "Boss__level_2". Different keys can meet in one name, as "a b" and "a-b" do.
std::string TrevicFirebase::CleanKey(std::string key) {
    for (const char from : {' ', ':', '-'})
        for (char& c : key)
            if (c == from) c = '_';
    return key;
}

void TrevicFirebase::CustomEvent(const std::string& key, const _Trevic::TrevicParameters& parameters) {
    // An absent map (null) is as empty as an empty one.
    if (Silent() || !parameters.is_object() || parameters.empty()) return;
    // Cleaning applies to the event name; the parameter names below are passed on as they are.
    const std::string cleaned = CleanKey(key);
    std::vector<FirebaseParameter> list;
    for (const auto& [name, value] : parameters.items()) {
        // The order of the tests matters: an unsigned number also counts as an integer, so the
        // range test has to come first. An unsigned 5 fits and falls through to the whole-number
        // case, while 9223372036854775808 (2 to the 63rd) does not fit and goes as a double.
        if (value.is_string())
            list.push_back({name, value.get<std::string>()});
        else if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
            list.push_back({name, value.get<double>()});  // beyond a whole-number parameter
        else if (value.is_number_integer())
            list.push_back({name, value.get<std::int64_t>()});
        else if (value.is_number_float())
            list.push_back({name, value.get<double>()});
        else if (value.is_boolean())
            list.push_back({name, std::string(value.get<bool>() ? "True" : "False")});
        // Null, nested maps and lists are skipped.
    }
    std::string text;
    for (const auto& p : list) text += (text.empty() ? "" : ", ") + ParameterText(p);
    Log(".CustomEvent key: " + cleaned + " , dictionary: {" + text + "}");
    // The list may be empty here: a map whose values were all skipped, such as one holding a
    // single null, still sends its event, without parameters.
    Firebase::LogEvent(cleaned, list);
}

void TrevicFirebase::CustomEvent(const std::string& key, float value) {
    if (Silent()) return;
    // Logs the key as the caller gave it, whereas the map overload logs the cleaned one.
    Log(".CustomEvent key: " + key + " , value: " + _Trevic::FloatText(value));
    const std::string cleaned = CleanKey(key);
    // NaN is "no value" for Firebase: the event goes without its parameter.
    if (std::isnan(value))
        Firebase::LogEvent(cleaned);
    else
        Firebase::LogEvent(cleaned, "value", static_cast<double>(value));
}

}  // namespace Orv::TrevicSDK::Runtime::_Firebase
