// The attribution adapter: its start under each consent answer, the key kept
// out of every line, the conversion-data switch, the four callbacks and the
// validation info, the standard events, the ad revenue and its defaults, and
// a missing configuration.
#include <functional>

#include "platform/partners/Attribution.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/partners/TrevicAppsFlyer.h"
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {
namespace {

using engine::partners::Attribution;
using engine::partners::AttributionCallback;
using Orv::TrevicSDK::Runtime::_AppsFlyer::TrevicAppsFlyer;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject;

// The log lines are searched for this exact text, so it has to be one that no line would contain
// by chance.
constexpr const char* kDevKey = "placeholder-dev-key-0042";

// Creates the adapter once per test and reaches its start through the facade's single attribution
// slot, as the game would. Each test can still replace the configuration before it calls
// Initialize.
class AttributionAdapterTest : public PartnerTest {
  protected:
    AttributionAdapterTest() {
        Configure(true, false);
        adapter = Add<TrevicAppsFlyer>("Attribution");
    }
    // Installs a new configuration object instead of changing the present one. The adapter reads
    // it when it is initialised, so a call made after the adapter was created still takes effect.
    void Configure(bool conversionData, bool debug) {
        auto config = std::make_shared<TrevicConfigObject>();
        config->appsflyer_devKey(kDevKey);
        config->appsflyer_getConversionData(conversionData);
        config->appsflyer_debugMode(debug);
        Trevic::TrevicConfigObject = config;
    }
    void Initialize(const Privacy& p, std::vector<std::string>* asked = nullptr) {
        // A failed ASSERT leaves this helper but not the test that called it; it is here to keep
        // an unset action from being called.
        ASSERT_TRUE(Trevic::ActionAttributionInit.IsSet());
        Trevic::ActionAttributionInit(p.UserId(), p.Consent(asked), p.Ccpa(), {}, {}, nullptr);
    }
    // Records what reaches the own analytics client's attribution hook.
    void RecordAttributionHook() {
        Trevic::Treviclytics::ActionTreviclyticsOnAttributionChangedAppsflyer.Set(
            [this](const std::string& key, const std::string& value, const std::string& type) {
                // The three arguments are joined into one string, so a single comparison covers
                // key, value, type and the order of the calls.
                forwarded.push_back(key + "|" + value + "|" + type);
            });
    }
    // The game object owns the adapter; the fixture just borrows it.
    TrevicAppsFlyer* adapter = nullptr;
    std::vector<std::string> forwarded;
};

// Consent decides between the customer id and anonymising. A missing consent accessor counts as a
// refusal, and a CCPA opt-out changes nothing here: its journal equals that of plain consent. With
// consent but no user-id accessor, neither SetCustomerUserId nor AnonymizeUser is called.
TEST_F(AttributionAdapterTest, StartsWithTheKeyAndTheCustomerIdOnlyWithConsent) {
    struct Case {
        PrivacyCase privacy;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {kConsent,
         {"InitSDK <set> <null> listener", "SetIsDebug False", "SetCustomerUserId user-7", "StartSDK"}},
        {kNoConsent, {"InitSDK <set> <null> listener", "SetIsDebug False", "AnonymizeUser True", "StartSDK"}},
        {kOptedOut,
         {"InitSDK <set> <null> listener", "SetIsDebug False", "SetCustomerUserId user-7", "StartSDK"}},
        {kMissing, {"InitSDK <set> <null> listener", "SetIsDebug False", "AnonymizeUser True", "StartSDK"}},
        {kConsentNoUserId, {"InitSDK <set> <null> listener", "SetIsDebug False", "StartSDK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.privacy.name);
        // The same adapter is initialised again for each case, so the journal and the log must be
        // emptied or the lines of earlier cases would break the exact comparisons.
        Attribution::Reset();
        log->Clear();
        std::vector<std::string> asked;
        Initialize(c.privacy.privacy, &asked);
        EXPECT_EQ(Attribution::journal(), c.journal);
        // The journal shows the key just as <set>, so its real value is compared separately.
        EXPECT_EQ(Attribution::devKey(), kDevKey);
        // Without a consent accessor there is no one to ask, and the list stays empty. Otherwise
        // one single question with this id is expected.
        if (c.privacy.privacy.consent) {
            EXPECT_EQ(asked, std::vector<std::string>{"Gx9iMF__f"});
        }
        EXPECT_EQ(LinesOf("Attribution.Initialize"),
                  (std::vector<std::string>{
                      "Attribution.Initialize start", "Attribution.Initialize AppsFlyer start",
                      "Attribution.Initialize AppsFlyer end", "Attribution.Initialize end"}));
        // The callbacks arrive on the next frame and log lines too, so the frame is run before the
        // log is searched for the key.
        Step();
        for (const auto& m : log->Messages()) EXPECT_EQ(m.find(kDevKey), std::string::npos) << m;
    }
}

TEST_F(AttributionAdapterTest, ConversionDataOffGivesNoListenerAndNothingIsForwarded) {
    // Replaces the fixture's configuration with conversion data off and debug on, so both switches
    // are seen in the state opposite to the other tests.
    Configure(false, true);
    RecordAttributionHook();
    Initialize(kConsent.privacy);
    // With a listener the callbacks arrive after one step, so three steps are enough to show that
    // none come.
    Steps(3);
    EXPECT_EQ(Attribution::journal().front(), "InitSDK <set> <null> none");
    EXPECT_EQ(Attribution::journal()[1], "SetIsDebug True");
    EXPECT_TRUE(forwarded.empty());
}

TEST_F(AttributionAdapterTest, EachCallbackIsLoggedAndForwardedWithItsKeyAndType) {
    // The answers are queued before the start, because Initialize is what sets them on their way.
    Attribution::SetCallbacks({{AttributionCallback::ConversionDataSuccess, "{\"af_status\":\"Organic\"}"},
                               {AttributionCallback::ConversionDataFail, "timeout"},
                               {AttributionCallback::AppOpenAttribution, "{\"link\":\"x\"}"},
                               {AttributionCallback::AppOpenAttributionFailure, "no link"}});
    Attribution::SetValidationInfo("{\"valid\":true}");
    RecordAttributionHook();
    Initialize(kConsent.privacy);
    EXPECT_TRUE(forwarded.empty()) << "callbacks come on a later frame";
    Step();
    // The callbacks arrive in the order in which they were set. Each key is t_attribution_
    // followed by the callback's name, and the name alone is passed as the type; the payload goes
    // through unchanged, even when it is JSON.
    EXPECT_EQ(forwarded,
              (std::vector<std::string>{
                  "t_attribution_onConversionDataSuccess|{\"af_status\":\"Organic\"}|onConversionDataSuccess",
                  "t_attribution_onConversionDataFail|timeout|onConversionDataFail",
                  "t_attribution_onAppOpenAttribution|{\"link\":\"x\"}|onAppOpenAttribution",
                  "t_attribution_onAppOpenAttributionFailure|no link|onAppOpenAttributionFailure"}));
    // The prefix ends in "on", which leaves out the validation line, whose name begins with
    // didReceive; that one is checked by itself below.
    EXPECT_EQ(LinesOf("Attribution.on"),
              (std::vector<std::string>{
                  "Attribution.onConversionDataSuccess conversionData: {\"af_status\":\"Organic\"}",
                  "Attribution.onConversionDataFail error: timeout",
                  "Attribution.onAppOpenAttribution attributionData: {\"link\":\"x\"}",
                  "Attribution.onAppOpenAttributionFailure error: no link"}));
    EXPECT_TRUE(log->Contains(
        "Attribution.didReceivePurchaseRevenueValidationInfo validationInfo: {\"valid\":true}"));
    // The validation info is also written to the partner's own log, as the last call in the
    // journal, and it does not go through the hook.
    EXPECT_EQ(Attribution::journal().back(), "Log didReceivePurchaseRevenueValidationInfo {\"valid\":true}");
}

// The hook is left unset here. The adapter has to check it before calling, or the first callback
// would end in a logged exception.
TEST_F(AttributionAdapterTest, WithoutTheClientsHookTheCallbacksOnlyLog) {
    Initialize(kConsent.privacy);
    Step();
    EXPECT_TRUE(log->Contains("Attribution.onConversionDataSuccess conversionData: "));
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(AttributionAdapterTest, NoConfigurationLogsAnErrorAndStartsNothing) {
    // The constructor has already installed a configuration, so it is taken away again before the
    // start.
    Trevic::TrevicConfigObject = nullptr;
    Initialize(kConsent.privacy);
    EXPECT_TRUE(Attribution::journal().empty());
    // The whole list of errors is compared, so a second error line would fail the test as well.
    EXPECT_EQ(
        log->Messages(engine::LogType::Error),
        std::vector<std::string>{"Attribution.Initialize no configuration object: AppsFlyer is not started"});
}

// The events are sent without Initialize ever being called in this test, so they do not depend on
// the adapter's start. Values travel as the strings they were given: a revenue of "1.99" arrives
// as af_revenue=1.99. Note that bonus_claimed, bonus_type and platform carry no af_ prefix.
TEST_F(AttributionAdapterTest, StandardEventsSendTheirNamesAndParametersInOrder) {
    struct Case {
        std::function<void()> send;
        std::string sent;
        std::string line;
    };
    // A member cannot be captured by value on its own, so the pointer is copied to a local for the
    // lambdas.
    TrevicAppsFlyer* a = adapter;
    const std::vector<Case> cases = {
        {[a] { a->SendEvent_LOGIN(); }, "SendEvent af_login", "Attribution.SendEvent_LOGIN"},
        {[a] { a->SendEvent_COMPLETE_REGISTRATION("mail"); },
         "SendEvent af_complete_registration af_registration_method=mail",
         "Attribution.SendEvent_COMPLETE_REGISTRATION registrationMethod: mail"},
        {[a] { a->SendEvent_PURCHASE("1.99", "EUR", "2", "gems", "o-1", "r-1"); },
         "SendEvent af_purchase af_revenue=1.99 af_currency=EUR af_quantity=2 af_content_id=gems "
         "af_order_id=o-1 "
         "af_receipt_id=r-1",
         "Attribution.SendEvent_PURCHASE revenue: 1.99, currency: EUR, quantity: 2, contentID: gems, "
         "orderID: o-1, "
         "receiptID: r-1"},
        {[a] { a->SendEvent_LEVEL_ACHIEVED("3", "120"); },
         "SendEvent af_level_achieved af_level=3 af_score=120",
         "Attribution.SendEvent_LEVEL_ACHIEVED level: 3, score: 120"},
        {[a] { a->SendEvent_TUTORIAL_COMPLETION("true", "t1", "walk"); },
         "SendEvent af_tutorial_completion af_success=true af_tutorial_id=t1 af_content=walk",
         "Attribution.SendEvent_TUTORIAL_COMPLETION success: true, tutorialID: t1, tutorialName: walk"},
        {[a] { a->SendEvent_SHARE("score", "chat"); },
         "SendEvent af_share af_description=score platform=chat",
         "Attribution.SendEvent_SHARE description: score, platform: chat"},
        {[a] { a->SendEvent_INVITE("friend"); }, "SendEvent af_invite af_description=friend",
         "Attribution.SendEvent_INVITE description: friend"},
        {[a] { a->SendEvent_BONUS_CLAIMED("daily"); }, "SendEvent bonus_claimed bonus_type=daily",
         "Attribution.SendEvent_BONUS_CLAIMED bonusType: daily"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        Attribution::Reset();
        log->Clear();
        c.send();
        // Exactly one call and one line are expected for each event; a duplicate would fail as
        // surely as a missing one.
        EXPECT_EQ(Attribution::journal(), std::vector<std::string>{c.sent});
        EXPECT_EQ(log->Messages(), std::vector<std::string>{c.line});
    }
}

// The facade case passes all seven arguments; the direct call leaves out the last two and gets
// placement DEFAULT and currency USD. The record has its own order: the ad type is the third
// argument but follows country and ad unit in what is sent.
TEST_F(AttributionAdapterTest, AdRevenueFromMediationGoesAsAnAdRevenueRecordWithDefaults) {
    struct Case {
        const char* name;
        std::function<void()> send;
        std::string sent;
        std::string line;
    };
    TrevicAppsFlyer* a = adapter;
    const std::vector<Case> cases = {
        {"through the facade",
         [] {
             Trevic::ActionAttributionAdRevenueEventMaxSdk("AppLovin", 0.0125, "REWARDED", "unit-r", "US",
                                                           "chest", "USD");
         },
         "LogAdRevenue AppLovin ApplovinMax USD 0.0125 country=US ad_unit=unit-r ad_type=REWARDED "
         "placement=chest",
         "Attribution.SendEvent_AD_REVENUE_MAXSDK monetizationNetwork: AppLovin , eventRevenue: 0.0125 , "
         "adType: "
         "REWARDED, adUnitId: unit-r , country: US , placement: chest , revenueCurrency: USD"},
        {"defaults", [a] { a->SendEvent_AD_REVENUE_MAXSDK("AdMob", 2, "INTER", "unit-i", "DE"); },
         "LogAdRevenue AdMob ApplovinMax USD 2 country=DE ad_unit=unit-i ad_type=INTER placement=DEFAULT",
         "Attribution.SendEvent_AD_REVENUE_MAXSDK monetizationNetwork: AdMob , eventRevenue: 2 , adType: "
         "INTER, "
         "adUnitId: unit-i , country: DE , placement: DEFAULT , revenueCurrency: USD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attribution::Reset();
        log->Clear();
        c.send();
        EXPECT_EQ(Attribution::journal(), std::vector<std::string>{c.sent});
        // The event logs its own line first, followed by the start and end lines of the general ad
        // revenue step that it goes through.
        EXPECT_EQ(log->Messages(), (std::vector<std::string>{c.line, "Attribution.SendEvent_AD_REVENUE start",
                                                             "Attribution.SendEvent_AD_REVENUE end"}));
    }
}

class AttributionInEditorTest : public PartnerTest {
  protected:
    AttributionInEditorTest() {
        // The editor flag is set before Restart, and the adapter is added afterwards, so that it
        // is created in an editor engine.
        settings.editor = true;
        Restart();
    }
};

TEST_F(AttributionInEditorTest, InitializeDoesNothingButEventsStillGo) {
    // A configuration is present, so the empty journal below comes from the editor and not from a
    // missing configuration.
    Trevic::TrevicConfigObject = std::make_shared<TrevicConfigObject>();
    auto* adapter = Add<TrevicAppsFlyer>("Attribution");
    // Empty accessors are enough, since the call is expected to end before it sends anything.
    Trevic::ActionAttributionInit({}, {}, {}, {}, {}, nullptr);
    EXPECT_TRUE(Attribution::journal().empty());
    // Events do not share the editor check of the start: this one reaches the partner even though
    // it was not initialised.
    adapter->SendEvent_LOGIN();
    EXPECT_EQ(Attribution::journal(), std::vector<std::string>{"SendEvent af_login"});
}

}  // namespace
}  // namespace partner_tests
