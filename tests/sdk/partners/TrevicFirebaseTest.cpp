// The Firebase adapter: consent at initialisation, the dependency check's
// endings (available, a failure status, never, an error in its
// continuation), the event names, the key clean-up and the value types of
// map events.
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/partners/Firebase.h"
#include "sdk/partners/TrevicFirebase.h"
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {
namespace {

using engine::partners::Firebase;
using engine::partners::FirebaseDependencyStatus;
using Orv::TrevicSDK::Runtime::_Firebase::TrevicFirebase;

// Adds the adapter under the name FB, which becomes the prefix of its log lines; LinesOf("FB.")
// therefore selects the adapter's own lines.
class FirebaseAdapterTest : public PartnerTest {
  protected:
    FirebaseAdapterTest() { adapter = Add<TrevicFirebase>("FB"); }
    // Runs the initialisation through the facade's list; true when it ended.
    bool Initialize(const Privacy& p, std::vector<std::string>* asked = nullptr) {
        // The ASSERT macros return without a value and so do not compile in a function that
        // returns bool; EXPECT does.
        EXPECT_EQ(Trevic::ActionsAnalyticsInitAsync.size(), 1u);
        // The facade's entry hands back a routine that does nothing until it is run. The adapter
        // hosts it, and Run steps the engine until it ends or 2 seconds have passed.
        return Run(*adapter, Trevic::ActionsAnalyticsInitAsync.at(0).function()(p.UserId(), p.Consent(asked),
                                                                                p.Ccpa(), {}, {}, nullptr));
    }
    // The journal from the first event on.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // Start-up calls such as SetUserId are left out, so a test can compare its events without
        // repeating the initialisation.
        for (const auto& e : Firebase::journal())
            if (e.rfind("LogEvent ", 0) == 0) out.push_back(e);
        return out;
    }
    TrevicFirebase* adapter = nullptr;
};

// Unlike the attribution adapter, this one treats a CCPA opt-out as a refusal: personalisation is
// NO, collection is False and no user id is set, just as without consent or without accessors.
// With consent but no user-id accessor, the other calls are made and SetUserId is left out.
TEST_F(FirebaseAdapterTest, ConsentDecidesPersonalisationCollectionAndTheUserId) {
    struct Case {
        PrivacyCase privacy;
        std::vector<std::string> journal;
        // The value expected at the end of each event, which shows the collection switch in force
        // when it was logged.
        std::string collection;
    };
    const std::vector<Case> cases = {
        {kConsent,
         {"CheckAndFixDependencies", "SetUserProperty allow_ad_personalization_signals YES",
          "SetAnalyticsCollectionEnabled True", "SetUserId user-7", "DefaultInstance"},
         "True"},
        {kNoConsent,
         {"CheckAndFixDependencies", "SetUserProperty allow_ad_personalization_signals NO",
          "SetAnalyticsCollectionEnabled False", "DefaultInstance"},
         "False"},
        {kOptedOut,
         {"CheckAndFixDependencies", "SetUserProperty allow_ad_personalization_signals NO",
          "SetAnalyticsCollectionEnabled False", "DefaultInstance"},
         "False"},
        {kMissing,
         {"CheckAndFixDependencies", "SetUserProperty allow_ad_personalization_signals NO",
          "SetAnalyticsCollectionEnabled False", "DefaultInstance"},
         "False"},
        {kConsentNoUserId,
         {"CheckAndFixDependencies", "SetUserProperty allow_ad_personalization_signals YES",
          "SetAnalyticsCollectionEnabled True", "DefaultInstance"},
         "True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.privacy.name);
        Firebase::Reset();
        log->Clear();
        std::vector<std::string> asked;
        // True means that the routine ended, not that the initialisation succeeded; the journal
        // and the log lines tell that.
        ASSERT_TRUE(Initialize(c.privacy.privacy, &asked));
        EXPECT_EQ(Firebase::journal(), c.journal);
        // Where the consent accessor is missing, nothing can have been asked, so the list is not
        // compared.
        if (c.privacy.privacy.consent) {
            EXPECT_EQ(asked, std::vector<std::string>{"uNl9XGnZC"});
        }
        EXPECT_EQ(LinesOf("FB."),
                  (std::vector<std::string>{"FB.InitializeAsync start", "FB.InitializeAsync end"}));
        // The events still go to Firebase; its journal shows the switch.
        Trevic::ActionsAnalyticsLevelStart.Invoke(1);
        EXPECT_EQ(Events(),
                  std::vector<std::string>{"LogEvent trevic_level_start level=1 collection=" + c.collection});
    }
}

// One event of each kind is raised: a fixed one, one with a value and one with a map. Each has to
// check for itself that the adapter is ready, and none leaves a line to tell that it was dropped.
TEST_F(FirebaseAdapterTest, EventsBeforeInitialisationAreDroppedSilently) {
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    Trevic::ActionsAnalyticsCustomEvent.Invoke("k", 1.0f);
    Trevic::ActionsAnalyticsCustomEventDictionary.Invoke("k", TrevicParameters{{"a", 1}});
    EXPECT_TRUE(Firebase::journal().empty());
    EXPECT_TRUE(LinesOf("FB.").empty());
}

TEST_F(FirebaseAdapterTest, UnresolvedDependenciesEndWithErrorAndSilenceTheAdapter) {
    Firebase::SetDependencyStatus(FirebaseDependencyStatus::UnavailableMissing);
    // The routine has to end even on a failure, so that whoever waits for the initialisation is
    // not held up.
    ASSERT_TRUE(Initialize(kConsent.privacy));
    EXPECT_EQ(LinesOf("FB."),
              (std::vector<std::string>{"FB.InitializeAsync start",
                                        "FB.InitializeAsync could not resolve all Firebase dependencies: "
                                        "UnavailableMissing",
                                        "FB.InitializeAsync end with error!"}));
    EXPECT_FALSE(adapter->initialized());
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    // The events are compared and not the whole journal, which may hold the dependency check
    // itself.
    EXPECT_TRUE(Events().empty());
}

// An empty status stands for a check that gives no answer. The adapter sets no limit of its own
// within the time allowed: after 2 seconds, or 120 steps, the routine is still waiting.
TEST_F(FirebaseAdapterTest, ACheckThatNeverAnswersKeepsTheRoutineWaiting) {
    Firebase::SetDependencyStatus(std::nullopt);
    EXPECT_FALSE(Initialize(kConsent.privacy));
    EXPECT_FALSE(adapter->initialized());
}

TEST_F(FirebaseAdapterTest, AnErrorInTheContinuationStillEndsTheRoutineWithTheErrorMark) {
    // Consent is given, since the user id is set just in that case and the throwing accessor has
    // to be reached.
    Privacy p = kConsent.privacy;
    // The return type is spelled out because a lambda that just throws would be deduced as void,
    // which does not fit an accessor that returns a string.
    const FuncPrivacyUserId throwing = []() -> std::string { throw std::runtime_error("no user id today"); };
    ASSERT_TRUE(Run(*adapter, Trevic::ActionsAnalyticsInitAsync.at(0).function()(throwing, p.Consent(),
                                                                                 p.Ccpa(), {}, {}, nullptr)));
    EXPECT_TRUE(log->Contains("FB.InitializeAsync end with error!"));
    // The error is logged once as an exception and does not leave the routine, which still reaches
    // its end line.
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
    EXPECT_FALSE(adapter->initialized());
}

// Starting goes through the asynchronous list; the synchronous call throws instead of doing
// nothing, so a wrong use is noticed at once. The id returned here is the one that the consent
// accessor is asked with.
TEST_F(FirebaseAdapterTest, TheSynchronousInitialiserIsNotSupported) {
    EXPECT_THROW(adapter->Initialize({}, {}, {}, {}, {}, nullptr), std::logic_error);
    EXPECT_EQ(adapter->DpsTemplateIdOrName(), "uNl9XGnZC");
}

// Event names do not always follow the hook's name: LevelComplete is sent as trevic_level_end, and
// AreaUnlocked as trevic_area_unlock. An empty tutorial name is still sent, as an empty parameter.
// Spaces, colons and hyphens in a custom key become underscores, so "a b:c-d" is sent as a_b_c_d,
// while the log line keeps the key as given.
TEST_F(FirebaseAdapterTest, EveryEventHasItsNameParameterAndLine) {
    ASSERT_TRUE(Initialize(kConsent.privacy));
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string sent;
        std::string line;
    };
    // NaN stands for an event without a value: the event is sent with no value parameter, and the
    // line still shows NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"level start", [] { Trevic::ActionsAnalyticsLevelStart.Invoke(3); }, "trevic_level_start level=3",
         "FB.LevelStart level: 3"},
        {"level complete", [] { Trevic::ActionsAnalyticsLevelComplete.Invoke(3); },
         "trevic_level_end level=3", "FB.LevelComplete level: 3"},
        {"level fail", [] { Trevic::ActionsAnalyticsLevelFail.Invoke(3); }, "trevic_level_fail level=3",
         "FB.LevelFail level: 3"},
        {"minute", [] { Trevic::ActionsAnalyticsMinutePlayed.Invoke(2); }, "trevic_minute_played minutes=2",
         "FB.MinutePlayed minutes: 2"},
        {"tutorial start", [] { Trevic::ActionsAnalyticsTutorialStart.Invoke("walk"); },
         "trevic_tutorial_start tutorialName=walk", "FB.TutorialStart tutorialName: walk"},
        {"tutorial complete", [] { Trevic::ActionsAnalyticsTutorialComplete.Invoke(""); },
         "trevic_tutorial_complete tutorialName=", "FB.TutorialComplete tutorialName: "},
        {"first interstitial", [] { Trevic::ActionsAnalyticsFirstInterstitial.Invoke(); },
         "trevic_first_interstitial", "FB.FirstInterstitial"},
        {"first banner", [] { Trevic::ActionsAnalyticsFirstBanner.Invoke(); }, "trevic_first_banner",
         "FB.FirstBanner"},
        {"first rewarded", [] { Trevic::ActionsAnalyticsFirstRewarded.Invoke("chest"); },
         "trevic_first_rewarded placement=chest", "FB.FirstRewarded placement:chest"},
        {"first purchase", [] { Trevic::ActionsAnalyticsFirstPurchase.Invoke("gems"); },
         "trevic_first_purchase productId=gems", "FB.FirstPurchase productId: gems"},
        {"area", [] { Trevic::ActionsAnalyticsAreaUnlocked.Invoke("farm"); },
         "trevic_area_unlock areaName=farm", "FB.AreaUnlock areaName: farm"},
        {"feature", [] { Trevic::ActionsAnalyticsFeatureUnlocked.Invoke("lab"); },
         "trevic_feature_unlock featureName=lab", "FB.FeatureUnlock featureName: lab"},
        {"character", [] { Trevic::ActionsAnalyticsCharacterUnlocked.Invoke("bot"); },
         "trevic_character_unlock characterName=bot", "FB.CharacterUnlock characterName: bot"},
        {"value with every character to clean",
         [] { Trevic::ActionsAnalyticsCustomEvent.Invoke("a b:c-d", 1.5f); }, "a_b_c_d value=1.5",
         "FB.CustomEvent key: a b:c-d , value: 1.5"},
        {"NaN value", [nan] { Trevic::ActionsAnalyticsCustomEvent.Invoke("Trevic_Custom:x", nan); },
         "Trevic_Custom_x", "FB.CustomEvent key: Trevic_Custom:x , value: NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This empties the journal but leaves the adapter initialised, so one initialisation
        // serves the whole table.
        Firebase::Reset();
        log->Clear();
        c.raise();
        EXPECT_EQ(Events(), std::vector<std::string>{"LogEvent " + c.sent + " collection=True"});
        EXPECT_EQ(LinesOf("FB."), std::vector<std::string>{c.line});
    }
}

// Null, nested and list values are skipped in both the event and its line. A map that holds
// nothing else still sends its event, without parameters, whereas an empty or absent map sends no
// event and logs no line.
TEST_F(FirebaseAdapterTest, MapEventsSendSupportedValuesInOrderAndSkipTheRest) {
    ASSERT_TRUE(Initialize(kConsent.privacy));
    struct Case {
        const char* name;
        TrevicParameters map;
        std::vector<std::string> sent;
        std::string line;  // "" for none
    };
    // It starts as an explicit object because a default-built value is the absent map, tested as a
    // case of its own. The parameters are expected in the order in which they are added here.
    TrevicParameters mixed = TrevicParameters::object();
    mixed["text"] = "x";
    mixed["whole"] = 3;
    // 2 to the 40th is 1099511627776, too large for 32 bits, so a narrowing conversion on the way
    // would show.
    mixed["big"] = std::int64_t{1} << 40;
    // 2 to the 63rd is one more than a signed 64-bit integer can hold. The event therefore carries
    // it as a floating-point number, 9.22337e+18, while the line prints all its digits.
    mixed["huge"] = std::uint64_t{1} << 63;
    mixed["float"] = 1.25;
    // Booleans are sent as True and False and not as 1 and 0.
    mixed["yes"] = true;
    mixed["no"] = false;
    mixed["null"] = nullptr;
    mixed["nested"] = {{"a", 1}};
    mixed["list"] = {1, 2};
    TrevicParameters unsupported = TrevicParameters::object();
    unsupported["null"] = nullptr;
    unsupported["nested"] = {{"a", 1}};
    // The token must not be readable in the log, so the line shows <redacted> for it and for the
    // signature, even though the signature is empty. The journal marks the two as <set> and
    // <empty>, which shows that both were still sent.
    const TrevicParameters purchase = {{"productId", "p"}, {"purchaseToken", "tok-1"}, {"signature", ""}};
    const std::vector<Case> cases = {
        {"a purchase's token and signature",
         purchase,
         {"LogEvent k_1 productId=p purchaseToken=<set> signature=<empty> collection=True"},
         "FB.CustomEvent key: k_1 , dictionary: {productId=p, purchaseToken=<redacted>, "
         "signature=<redacted>}"},
        {"value types",
         mixed,
         {"LogEvent k_1 text=x whole=3 big=1099511627776 huge=9.22337e+18 float=1.25 yes=True no=False "
          "collection=True"},
         "FB.CustomEvent key: k_1 , dictionary: {text=x, whole=3, big=1099511627776, "
         "huge=9223372036854775808, "
         "float=1.25, yes=True, no=False}"},
        {"only unsupported values",
         unsupported,
         {"LogEvent k_1 collection=True"},
         "FB.CustomEvent key: k_1 , dictionary: {}"},
        {"empty map", TrevicParameters::object(), {}, ""},
        {"absent map", TrevicParameters(), {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Firebase::Reset();
        log->Clear();
        // The key k-1 is cleaned to k_1, and here the line shows the cleaned key, unlike the line
        // of an event with a single value.
        Trevic::ActionsAnalyticsCustomEventDictionary.Invoke("k-1", c.map);
        EXPECT_EQ(Events(), c.sent);
        EXPECT_EQ(LinesOf("FB."),
                  c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
}

// The key is put behind trevic_game_economy and then cleaned, which turns its leading colon into
// the joining underscore. The amount, type and place become a map, so the event goes through the
// map route and logs two lines: its own with the raw key, then the custom event's with the cleaned
// one.
TEST_F(FirebaseAdapterTest, EconomyEventsGoAsMapEventsUnderTheEconomyName) {
    ASSERT_TRUE(Initialize(kConsent.privacy));
    // Initialisation has logged its start and end lines, which would otherwise be part of the
    // comparison below.
    log->Clear();
    Trevic::ActionsAnalyticsGameEconomyChanged.Invoke(":Earned_Soft_Currency", 40, "gem", "chest");
    EXPECT_EQ(Events(),
              std::vector<std::string>{"LogEvent trevic_game_economy_Earned_Soft_Currency amount=40 "
                                       "type=gem where=chest collection=True"});
    EXPECT_EQ(LinesOf("FB."),
              (std::vector<std::string>{
                  "FB.GameEconomyChanged key: :Earned_Soft_Currency",
                  "FB.CustomEvent key: trevic_game_economy_Earned_Soft_Currency , dictionary: "
                  "{amount=40, type=gem, where=chest}"}));
}

}  // namespace
}  // namespace partner_tests

namespace partner_tests {
namespace {

// Restarts the engine as an editor; the adapter is left to the test, so it is created after the
// restart.
class FirebaseInEditorTest : public PartnerTest {
  protected:
    FirebaseInEditorTest() {
        settings.editor = true;
        Restart();
    }
};

TEST_F(FirebaseInEditorTest, TheInitialisationEndsAtOnceAndEventsStayAtHome) {
    auto* adapter = Add<TrevicFirebase>("FB");
    const Privacy p = kConsent.privacy;
    // The routine must end in the editor too, although Firebase is not even asked to check its
    // dependencies, as the empty journal below shows.
    ASSERT_TRUE(Run(*adapter, Trevic::ActionsAnalyticsInitAsync.at(0).function()(p.UserId(), p.Consent(),
                                                                                 p.Ccpa(), {}, {}, nullptr)));
    // A fixed event and a map event are both raised, since each takes its own way to Firebase.
    // Neither may leave a call or a log line.
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    Trevic::ActionsAnalyticsCustomEventDictionary.Invoke("k", TrevicParameters{{"a", 1}});
    EXPECT_TRUE(Firebase::journal().empty());
    EXPECT_TRUE(LinesOf("FB.").empty());
}

}  // namespace
}  // namespace partner_tests
