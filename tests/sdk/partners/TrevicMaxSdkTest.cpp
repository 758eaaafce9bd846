// The mediation adapter against the mediation stand-in, called through the
// facade's mediation slots it registers: its start with each
// consent answer, the banner, the has and show steps settled by scripted
// events (every call answered exactly once), the revenue and display
// forwarding, the editor, and an adapter that is gone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/partners/Mediation.h"
#include "sdk/Trevic.h"
#include "sdk/partners/TrevicMaxSdk.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::partners::Mediation;
using engine::partners::MediationAdInfo;
using engine::partners::MediationErrorCode;
using engine::partners::MediationErrorInfo;
using engine::partners::MediationLoadOutcome;
using engine::partners::MediationLoadState;
using engine::partners::MediationReward;
using engine::partners::MediationShowStep;
using engine::partners::MediationWaterfallInfo;
using Orv::TrevicSDK::Runtime::_MaxSdk::TrevicMaxSdk;
using Orv::TrevicSDK::Runtime::_Trevic::FailureCallback;
using Orv::TrevicSDK::Runtime::_Trevic::FuncPrivacyConsent;
using Orv::TrevicSDK::Runtime::_Trevic::FuncPrivacyFlag;
using Orv::TrevicSDK::Runtime::_Trevic::FuncPrivacyUserId;
using Orv::TrevicSDK::Runtime::_Trevic::SuccessCallback;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject;
using Kind = MediationShowStep::Kind;
using Strings = std::vector<std::string>;

// The key and the units are distinctive texts because NoKeyOrAdUnitIsLoggedOrJournaledInClear
// searches for them inside every log line and journal entry.
constexpr const char* kKey = "sdk-key-0123456789";
constexpr const char* kBanner = "banner-unit";
constexpr const char* kInterstitial = "interstitial-unit";
constexpr const char* kRewarded = "rewarded-unit";

enum class Format { Interstitial, Rewarded };

const char* UnitOf(Format format) {
    return format == Format::Interstitial ? kInterstitial : kRewarded;
}
// Supplies the step name that the adapter's messages contain, so one test body can serve both
// formats. Rewarded with `show` set gives "ShowRewarded", as in "Max.ShowRewarded superseded by a
// newer request".
const char* StepName(Format format, bool show) {
    if (format == Format::Interstitial) return show ? "ShowInterstitial" : "HasInterstitial";
    return show ? "ShowRewarded" : "HasRewarded";
}

// Covers each case of the latency map the adapter builds from it. NetA is loaded twice, with 10
// and 30, and the first one counts; NetB failed and NetC was not attempted, so both are left out;
// NetD is loaded with 40. The expected map is therefore {NetA:10;NetD:40;}. The 95 is forwarded
// separately as the total latency.
MediationWaterfallInfo Waterfall() {
    return {"main",
            "ab-test",
            {{"NetA", MediationLoadState::Loaded, 10},
             {"NetB", MediationLoadState::FailedToLoad, 20},
             {"NetA", MediationLoadState::Loaded, 30},
             {"NetC", MediationLoadState::NotAttempted, 35},
             {"NetD", MediationLoadState::Loaded, 40}},
            95};
}

// The text fields hold values that differ from one another, so two arguments swapped on the way to
// a hook would change the forwarded line.
MediationAdInfo Info(const std::string& unit, const std::string& format) {
    MediationAdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = format;
    info.networkName = "NetA";
    info.networkPlacement = "net-place";
    info.placement = "shop";
    info.creativeIdentifier = "cr-9";
    info.revenue = 0.5;
    info.revenuePrecision = "exact";
    info.dspName = "dsp";
    info.waterfallInfo = Waterfall();
    return info;
}

// Holds one adapter and a record of the answers its callers got. Tests call the adapter through
// the slots it registers on Trevic, while Mediation plays the partner: its journal shows what was
// asked of it, and its events are scripted or raised by hand. Time passes only through Step and
// Steps.
class MediationAdapterTest : public testing_support::EngineTest {
  protected:
    // Points at the adapter made by the latest Create, so a test that calls Restart calls Create
    // again before using it.
    TrevicMaxSdk* adapter = nullptr;
    Strings answers;  // "<call> ok" or "<call> fail: <reason>", in the order they came
    // Set by Wrap once the initialisation routine has run to its end, and polled by RunInit.
    bool ended = false;

    MediationAdapterTest() { Create(); }

    void Create() {
        auto config = std::make_shared<TrevicConfigObject>();
        config->maxsdk_applovinSdkKey(kKey);
        config->maxsdk_adUnitAndroidBanner(kBanner);
        config->maxsdk_adUnitAndroidInterstitial(kInterstitial);
        config->maxsdk_adUnitAndroidRewarded(kRewarded);
        // The iOS unit differs from the Android one and is not added to Mediation. An adapter that
        // picked it would miss the outcomes and scripts the tests set for kRewarded.
        config->maxsdk_adUnitIosRewarded("ios-unit");
        Trevic::TrevicConfigObject = config;
        for (const char* unit : {kBanner, kInterstitial, kRewarded}) Mediation::AddAdUnit(unit);
        adapter = engine::GameObject::Create("Max")->AddComponent<TrevicMaxSdk>();
        Step();
    }

    // The accessors are taken by value because the routine is suspended across frames: copies live
    // in the coroutine's own frame, whereas references could outlive the caller's objects.
    engine::Routine Wrap(FuncPrivacyUserId userId, FuncPrivacyConsent consent, FuncPrivacyFlag ccpa) {
        engine::Routine init = Trevic::ActionMediationInitAsync(userId, consent, ccpa, {}, {}, nullptr);
        co_await init;
        ended = true;
    }
    // Runs the initialisation; true when it ended within `frames`.
    bool RunInit(FuncPrivacyUserId userId, FuncPrivacyConsent consent, FuncPrivacyFlag ccpa,
                 int frames = 30) {
        ended = false;
        adapter->StartRoutine(Wrap(std::move(userId), std::move(consent), std::move(ccpa)));
        // Stops at the first frame after which the routine has ended, so `frames` is an upper
        // limit and not a fixed wait. A routine that has not ended by then is left running, which
        // TheWaitForTheReportHasNoLimit uses to finish it later.
        for (int i = 0; i < frames && !ended; ++i) Step();
        return ended;
    }
    // The usual start: a user id, consent given and no opt-out of sale.
    bool RunInit() {
        return RunInit([] { return std::string("user-7"); }, [](const auto&) { return true; },
                       [] { return false; });
    }

    SuccessCallback Ok(const std::string& call) {
        // The call name is captured by copy, since the answer can come many frames after Has or
        // Show has returned.
        return [this, call] { answers.push_back(call + " ok"); };
    }
    FailureCallback No(const std::string& call) {
        // The reason is kept word for word, so tests compare the exact failure text a caller
        // receives.
        return [this, call](const std::string& reason) { answers.push_back(call + " fail: " + reason); };
    }
    void Has(Format format, const std::string& call) {
        if (format == Format::Interstitial)
            Trevic::ActionMediationHasInterstitial(Ok(call), No(call));
        else
            Trevic::ActionMediationHasRewarded(Ok(call), No(call));
    }
    void Show(Format format, const std::string& call) {
        // Only the rewarded slot takes a placement; interstitials are shown without one.
        if (format == Format::Interstitial)
            Trevic::ActionMediationShowInterstitial(Ok(call), No(call));
        else
            Trevic::ActionMediationShowRewarded("shop", Ok(call), No(call));
    }
    // How many answers a call got.
    int AnswersOf(const std::string& call) const {
        int n = 0;
        // Counts the answers that begin with the call name. The added space keeps similar names
        // apart: "show" matches "show ok" but not "show1 ok".
        for (const std::string& a : answers) n += a.rfind(call + " ", 0) == 0;
        return n;
    }
    bool Journaled(const std::string& entry) const {
        const Strings& j = Mediation::journal();
        // The entry must match in full; a part of it is not enough.
        return std::find(j.begin(), j.end(), entry) != j.end();
    }
};

// ------------------------------------------------------------------ start

TEST_F(MediationAdapterTest, StartAppliesTheConsentAnswersThenTheKeyAndWaitsForTheReport) {
    // Tells apart an accessor that answers false and one that is not there. Both lead to the same
    // entries in the journal, but only the first is asked, which `asked` records.
    struct Case {
        const char* name;
        bool withUserId;
        std::optional<bool> consent;  // none: no accessor
        std::optional<bool> ccpa;
        Strings journal;
    };
    const Strings start = {"SetSdkKey <set>", "InitializeSdk"};
    // Appends the two closing entries to the calls specific to a case. This also fixes the order:
    // every privacy answer must reach the partner before the key and InitializeSdk do.
    auto with = [&](Strings head) {
        head.insert(head.end(), start.begin(), start.end());
        return head;
    };
    // The user id is passed on only when consent is true and there is an accessor for it. Opting
    // out of sale does not hold it back: "consent, opted out" still has SetUserId, followed by
    // SetDoNotSell true.
    const std::vector<Case> cases = {
        {"consent", true, true, false,
         with({"SetUserId user-7", "SetHasUserConsent true", "SetDoNotSell false"})},
        {"no consent", true, false, false, with({"SetHasUserConsent false", "SetDoNotSell false"})},
        {"opted out of sale", true, false, true, with({"SetHasUserConsent false", "SetDoNotSell true"})},
        {"consent, opted out", true, true, true,
         with({"SetUserId user-7", "SetHasUserConsent true", "SetDoNotSell true"})},
        {"consent, no user-id accessor", false, true, false,
         with({"SetHasUserConsent true", "SetDoNotSell false"})},
        {"no accessors", false, std::nullopt, std::nullopt,
         with({"SetHasUserConsent false", "SetDoNotSell false"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set before the start because the partner's initialised report carries the country, which
        // the adapter has to keep.
        Mediation::SetCountryCode("DE");
        Create();
        log->Clear();
        Strings asked;
        FuncPrivacyConsent consent;
        // When the case has no consent answer the accessor stays empty, which is how the adapter
        // gets to see a missing one.
        if (c.consent)
            consent = [&asked, v = *c.consent](const std::optional<std::string>& id) {
                // A null id is recorded as a visible text, so it would show up as a mismatch in
                // the comparison below.
                asked.push_back(id.value_or("<null>"));
                return v;
            };
        FuncPrivacyFlag ccpa;
        if (c.ccpa) ccpa = [v = *c.ccpa] { return v; };
        FuncPrivacyUserId userId;
        if (c.withUserId) userId = [] { return std::string("user-7"); };
        ASSERT_TRUE(RunInit(userId, consent, ccpa));
        EXPECT_EQ(Mediation::journal(), c.journal);
        // The accessor is asked exactly once, with the same id that DpsTemplateIdOrName returns.
        EXPECT_EQ(asked, c.consent ? Strings{"fHczTMzX8"} : Strings{});
        EXPECT_EQ(adapter->hasConsent(), c.consent.value_or(false));
        EXPECT_TRUE(adapter->initialized());
        EXPECT_EQ(adapter->countryCode(), "DE");
        EXPECT_EQ(Mediation::sdkKey(), kKey);
        // The event line between "start" and "end" shows that the routine finishes only after the
        // partner has reported.
        EXPECT_EQ(log->Messages(),
                  (Strings{"Max.Initialize start", "Max.OnSdkInitializedEvent", "Max.Initialize end"}));
    }
}

TEST_F(MediationAdapterTest, TheWaitForTheReportHasNoLimit) {
    // With no frame count the partner does not report by itself, so the test decides when the
    // report comes.
    Mediation::SetInitializeAfterFrames(std::nullopt);
    // 60 * 60 is 3600 frames without a report. The routine must still be waiting then, neither
    // ended nor given up.
    EXPECT_FALSE(RunInit([] { return std::string("u"); }, {}, {}, 60 * 60));
    EXPECT_FALSE(adapter->initialized());
    // The routine left waiting above is still alive. The report supplies the country, and two
    // frames are enough for the routine and Wrap around it to finish.
    Mediation::OnSdkInitializedEvent().Raise({"FR"});
    Step();
    Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(adapter->countryCode(), "FR");

    Restart();
    Mediation::SetInitializeAfterFrames(12);
    Create();
    const long started = frame();
    ASSERT_TRUE(RunInit());
    // The report is due after 12 frames. The routine may not end sooner, and has two further
    // frames to notice the report.
    EXPECT_GE(frame() - started, 12);
    EXPECT_LE(frame() - started, 14);
}

TEST_F(MediationAdapterTest, WithoutAConfigurationObjectNothingStarts) {
    // The configuration is removed after the adapter was created, which works because it is read
    // when the initialisation runs. Without it the routine logs one error and still ends, so its
    // caller is not left waiting, but the partner is not called and no "end" line is written.
    Trevic::TrevicConfigObject = nullptr;
    log->Clear();
    ASSERT_TRUE(RunInit(nullptr, nullptr, nullptr, 2));
    EXPECT_TRUE(Mediation::journal().empty());
    EXPECT_EQ(log->Count(engine::LogType::Error,
                         "Max.Initialize: no SDK configuration object is set; mediation is not started"),
              1);
    EXPECT_FALSE(log->Contains("Max.Initialize end"));
}

TEST_F(MediationAdapterTest, RegistersItsHooksForAsLongAsItLives) {
    int syncCalls = 0;
    Trevic::ActionMediationInit.Set([&](auto&&...) { ++syncCalls; });
    Restart();
    Trevic::ActionMediationInit.Set([&](auto&&...) { ++syncCalls; });
    Create();
    EXPECT_EQ(adapter->DpsTemplateIdOrName(), "fHczTMzX8");
    EXPECT_TRUE(Trevic::ActionMediationInit.IsSet()) << "the synchronous hook is left alone";
    EXPECT_TRUE(Trevic::ActionMediationInitAsync.IsSet());
    EXPECT_TRUE(Trevic::ActionMediationShowBanner.IsSet());
    EXPECT_TRUE(Trevic::ActionMediationDestroyBanner.IsSet());
    EXPECT_TRUE(Trevic::ActionMediationHasInterstitial.IsSet());
    EXPECT_TRUE(Trevic::ActionMediationShowInterstitial.IsSet());
    EXPECT_TRUE(Trevic::ActionMediationHasRewarded.IsSet());
    EXPECT_TRUE(Trevic::ActionMediationShowRewarded.IsSet());
    // This adapter can be started only through the asynchronous slot; a direct call of the
    // synchronous method throws.
    EXPECT_THROW(adapter->Initialize({}, {}, {}, {}, {}, nullptr), std::logic_error);
    // After destruction the slots must be empty again, or the facade would call into an adapter
    // that no longer exists.
    engine::Destroy(adapter->gameObject());
    Step();
    EXPECT_FALSE(Trevic::ActionMediationInitAsync.IsSet());
    EXPECT_FALSE(Trevic::ActionMediationShowRewarded.IsSet());
    EXPECT_FALSE(Trevic::ActionMediationShowBanner.IsSet());
}

TEST_F(MediationAdapterTest, NoKeyOrAdUnitIsLoggedOrJournaledInClear) {
    ASSERT_TRUE(RunInit());
    // Together with the initialisation, these calls take each route that hands the key or a unit
    // to the partner: the banner, then loading and showing both formats.
    Trevic::ActionMediationShowBanner();
    Has(Format::Interstitial, "a");
    Has(Format::Rewarded, "b");
    Steps(3);
    Show(Format::Interstitial, "c");
    Show(Format::Rewarded, "d");
    Steps(10);
    // The search is for a part of the line, so a key or unit embedded in a longer message is
    // caught as well.
    for (const std::string secret : {kKey, kBanner, kInterstitial, kRewarded}) {
        for (const std::string& line : log->Messages())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& entry : Mediation::journal())
            EXPECT_EQ(entry.find(secret), std::string::npos) << entry;
    }
}

// ------------------------------------------------------------------ banner

TEST_F(MediationAdapterTest, TheBannerIsCreatedAtTheBottomAndShownAtEveryLoad) {
    ASSERT_TRUE(RunInit());
    // The initialisation has already written to the journal, so its length is kept and only later
    // entries are compared.
    const std::size_t before = Mediation::journal().size();
    log->Clear();
    Trevic::ActionMediationShowBanner();
    Step();
    Step();
    // The first load comes from the partner during the steps above and this one is raised by hand.
    // Each of them leads to a ShowBanner entry, so a refreshed banner is shown again.
    Mediation::Banner().OnAdLoadedEvent.Raise(kBanner, Info(kBanner, "Banner"));  // a refresh
    Trevic::ActionMediationDestroyBanner();
    const Strings journal(Mediation::journal().begin() + static_cast<long>(before),
                          Mediation::journal().end());
    EXPECT_EQ(journal, (Strings{"SetBannerExtraParameter <set> adaptive_banner false",
                                "SetBannerBackgroundColor <set> 1,1,1,1", "CreateBanner <set> 7",
                                "ShowBanner <set>", "ShowBanner <set>", "DestroyBanner <set>"}));
    EXPECT_EQ(log->Messages(), (Strings{"Max.ShowBanner", "Max.OnAdLoadedEventBanner",
                                        "Max.OnAdLoadedEventBanner", "Max.DestroyBanner"}));
}

TEST_F(MediationAdapterTest, ABannerThatFailsToLoadIsOnlyLogged) {
    // The configuration is replaced between creation and initialisation, so the banner unit is
    // empty from the start. The load then fails, and the failure handler writes its line without
    // showing anything or trying again.
    Trevic::TrevicConfigObject = std::make_shared<TrevicConfigObject>();  // no banner unit
    ASSERT_TRUE(RunInit());
    log->Clear();
    Trevic::ActionMediationShowBanner();
    Steps(3);
    EXPECT_FALSE(Journaled("ShowBanner <empty>"));
    EXPECT_EQ(log->Messages(), (Strings{"Max.ShowBanner", "Max.OnAdLoadFailedEventBanner"}));
}

// ------------------------------------------------------------------ has and show steps

TEST_F(MediationAdapterTest, HasThenShowSettleThroughTheScriptedEvents) {
    // Callers get the code and the third text, joined as "DisplayFailed : renderer lost". The "m"
    // appears in no expected answer.
    const MediationErrorInfo displayFailed{MediationErrorCode::DisplayFailed, "m", "renderer lost", {}};
    // A failed load leaves the unit not ready, so the show after it is refused with this text,
    // which names the step that has to come first.
    const std::string notReadyInterstitial =
        "show fail: Max.ShowInterstitial end error: you must invoke HasInterstitial first!";
    const std::string notReadyRewarded =
        "show fail: Max.ShowRewarded end error: you must invoke HasRewarded first!";
    struct Case {
        const char* name;
        Format format;
        MediationLoadOutcome load;
        std::optional<std::vector<MediationShowStep>> script;  // none: the stand-in's default
        Strings answers;
    };
    // A default outcome is a load that succeeds, as "has ok" in the cases using it shows.
    const MediationLoadOutcome loads;
    const MediationLoadOutcome noFill{false, MediationErrorCode::NoFill, "no fill today"};
    // The first deciding event settles a show and later ones change nothing. An interstitial is
    // settled by being hidden, even if it was not displayed, or by a display failure. A rewarded
    // ad succeeds on its reward, so reward then display failure gives "show ok". Hidden before its
    // reward, it fails with the failsafe text, and the reward that follows is too late. A click
    // settles nothing, so that case has no answer for the show.
    const std::vector<Case> cases = {
        {"interstitial", Format::Interstitial, loads, std::nullopt, {"has ok", "show ok"}},
        {"interstitial load fails",
         Format::Interstitial,
         noFill,
         std::nullopt,
         {"has fail: NoFill : no fill today", notReadyInterstitial}},
        {"interstitial display fails",
         Format::Interstitial,
         loads,
         std::vector{MediationShowStep::Failed(displayFailed), MediationShowStep::Of(Kind::Hidden)},
         {"has ok", "show fail: DisplayFailed : renderer lost"}},
        {"interstitial hidden without display",
         Format::Interstitial,
         loads,
         std::vector{MediationShowStep::Of(Kind::Hidden), MediationShowStep::Of(Kind::Displayed)},
         {"has ok", "show ok"}},
        {"rewarded", Format::Rewarded, loads, std::nullopt, {"has ok", "show ok"}},
        {"rewarded load fails",
         Format::Rewarded,
         noFill,
         std::nullopt,
         {"has fail: NoFill : no fill today", notReadyRewarded}},
        {"rewarded hidden before its reward",
         Format::Rewarded,
         loads,
         std::vector{MediationShowStep::Of(Kind::Displayed), MediationShowStep::Of(Kind::Hidden),
                     MediationShowStep::Reward({"coins", 5})},
         {"has ok", std::string("show fail: ") + TrevicMaxSdk::kFailsafeText}},
        {"rewarded display fails without ad information",
         Format::Rewarded,
         loads,
         std::vector{MediationShowStep::Failed(displayFailed, false), MediationShowStep::Of(Kind::Hidden)},
         {"has ok", "show fail: DisplayFailed : renderer lost"}},
        {"rewarded reward then display failure",
         Format::Rewarded,
         loads,
         std::vector{MediationShowStep::Reward({"coins", 5}), MediationShowStep::Failed(displayFailed),
                     MediationShowStep::Of(Kind::Hidden)},
         {"has ok", "show ok"}},
        {"rewarded with nothing but a click",
         Format::Rewarded,
         loads,
         std::vector{MediationShowStep::Of(Kind::Clicked)},
         {"has ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Create();
        ASSERT_TRUE(RunInit());
        // The outcome and the script are kept per unit and have to be in place before Has and Show
        // run.
        Mediation::SetLoadOutcome(UnitOf(c.format), c.load);
        if (c.script) Mediation::SetShowScript(UnitOf(c.format), *c.script);
        answers.clear();
        Has(c.format, "has");
        EXPECT_TRUE(answers.empty()) << "the unit was not ready: it loads first";
        // The load reports within these frames. A show started earlier would find the unit not
        // ready and be refused.
        Steps(3);
        Show(c.format, "show");
        Steps(10);
        // The whole list is compared, so an extra or misplaced answer fails as well.
        EXPECT_EQ(answers, c.answers);
        EXPECT_LE(AnswersOf("has"), 1);
        // Zero answers are allowed here because of the case with nothing but a click, whose show
        // stays pending.
        EXPECT_LE(AnswersOf("show"), 1);
        EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
    }
}

TEST_F(MediationAdapterTest, AnInterstitialSucceedsWhenHiddenNotWhenDisplayed) {
    ASSERT_TRUE(RunInit());
    // Makes the unit ready directly, so the show can run without a has step before it.
    Mediation::SetReady(kInterstitial, true);
    Mediation::SetShowScript(kInterstitial,
                             {MediationShowStep::Of(Kind::Displayed), MediationShowStep::Of(Kind::Clicked),
                              MediationShowStep::Of(Kind::Hidden)});
    Show(Format::Interstitial, "show");
    // These two checks come before any frame has passed: the partner is asked to show within the
    // call itself.
    EXPECT_TRUE(Journaled("ShowInterstitial <set> \"\" \"\""));
    EXPECT_TRUE(log->Contains("Max.ShowInterstitial end showing"));
    // The script advances by one event a frame, which lets the test look at the answers between
    // events.
    Step();  // displayed
    EXPECT_TRUE(log->Contains("Max.OnAdDisplayedEventInterstitial"));
    Step();  // clicked
    // After being displayed and clicked, the caller has still heard nothing; only hiding the ad
    // settles the call.
    EXPECT_TRUE(answers.empty());
    Step();  // hidden
    EXPECT_EQ(answers, Strings{"show ok"});
}

TEST_F(MediationAdapterTest, AHasStepOnAReadyUnitAnswersAtOnceAndSupersedesAPendingLoad) {
    for (Format format : {Format::Interstitial, Format::Rewarded}) {
        SCOPED_TRACE(StepName(format, false));
        Restart();
        Create();
        ASSERT_TRUE(RunInit());
        answers.clear();
        // The unit is not ready, so this call starts a load and its callbacks stay pending.
        Has(format, "first");  // loads
        // The unit becomes ready before the load has reported, so the second call finds an ad
        // while the first is still waiting.
        Mediation::SetReady(UnitOf(format), true);
        Has(format, "second");
        const std::string superseded =
            std::string("first fail: Max.") + StepName(format, false) + " superseded by a newer request";
        // Both answers are there without a frame passing. The older caller is told first that it
        // was replaced, then the newer one succeeds.
        EXPECT_EQ(answers, (Strings{superseded, "second ok"}));
        Steps(3);  // the first load's report finds nothing pending
        EXPECT_EQ(answers, (Strings{superseded, "second ok"}));
        EXPECT_TRUE(log->Contains(std::string("Max") + StepName(format, false) + " end was ready"));
        // Adds up the journal entries that begin with "Load". Two has calls must give just one,
        // the load begun by the first.
        int loads = 0;
        for (const std::string& e : Mediation::journal()) loads += e.rfind("Load", 0) == 0;
        EXPECT_EQ(loads, 1) << "a ready unit is not loaded again";
    }
}

TEST_F(MediationAdapterTest, ANewerStepSupersedesThePendingPairOfItsStep) {
    for (Format format : {Format::Interstitial, Format::Rewarded}) {
        SCOPED_TRACE(StepName(format, false));
        Restart();
        Create();
        ASSERT_TRUE(RunInit());
        answers.clear();
        // The second call comes before the load has reported. It replaces the first pair of
        // callbacks, which fails at once, and the report then goes to "has2".
        Has(format, "has1");
        Has(format, "has2");
        Steps(3);
        Mediation::SetShowScript(UnitOf(format), {MediationShowStep::Of(Kind::Displayed)});  // never settles
        Show(format, "show1");
        // The first show used up the ad. Without making the unit ready again, the second show
        // would be refused as not ready and would not replace the pending one, as the next test
        // shows.
        Mediation::SetReady(UnitOf(format), true);
        // With an empty script no event follows the second show, so it stays pending and has no
        // entry in the expected answers.
        Mediation::SetShowScript(UnitOf(format), {});
        Show(format, "show2");
        const std::string prefix = "Max.";
        EXPECT_EQ(
            answers,
            (Strings{"has1 fail: " + prefix + StepName(format, false) + " superseded by a newer request",
                     "has2 ok",
                     "show1 fail: " + prefix + StepName(format, true) + " superseded by a newer request"}));
    }
}

TEST_F(MediationAdapterTest, AShowOnAUnitNotReadyFailsOnlyItsCallerAndLeavesTheAdOnScreenItsReward) {
    for (Format format : {Format::Interstitial, Format::Rewarded}) {
        SCOPED_TRACE(StepName(format, true));
        Restart();
        Create();
        ASSERT_TRUE(RunInit());
        answers.clear();
        Has(format, "has");
        Steps(3);
        Show(format, "show1");  // takes the ad: the unit is no longer ready
        Show(format, "show2");
        const std::string error = std::string("Max.") + StepName(format, true) +
                                  " end error: you must invoke " + StepName(format, false) + " first!";
        // The refusal of "show2" is immediate and comes before the result of "show1". Readiness is
        // checked before the pending pair is replaced; in the other order "show1" would lose its
        // answer while its ad is on screen.
        EXPECT_EQ(answers, (Strings{"has ok", "show2 fail: " + error}));
        EXPECT_EQ(log->Count(engine::LogType::Error, error), 1);
        // The ad already showing now plays through its default script and settles "show1", the
        // call that started it.
        Steps(6);
        EXPECT_EQ(answers, (Strings{"has ok", "show2 fail: " + error, "show1 ok"}));
        int shows = 0;
        // Only the first show reached the partner: one entry begins with "Show", although there
        // were two calls.
        for (const std::string& e : Mediation::journal()) shows += e.rfind("Show", 0) == 0;
        EXPECT_EQ(shows, 1) << "nothing is shown for the second call";
    }
}

TEST_F(MediationAdapterTest, EmptyCallbacksAreNeverCalled) {
    ASSERT_TRUE(RunInit());
    // With this outcome the load fails, so the missing failure callback of the interstitial is
    // exercised too.
    Mediation::SetLoadOutcome(kInterstitial, {false, MediationErrorCode::NoFill, "none"});
    Trevic::ActionMediationHasInterstitial({}, {});
    Trevic::ActionMediationHasInterstitial({}, {});   // supersedes an empty pair
    Trevic::ActionMediationShowInterstitial({}, {});  // not ready
    Trevic::ActionMediationHasRewarded({}, {});
    Steps(3);
    Trevic::ActionMediationShowRewarded("shop", {}, {});
    // The show above took the ad, so the unit is made ready again for the has and show calls that
    // follow.
    Mediation::SetReady(kRewarded, true);
    Trevic::ActionMediationHasRewarded({}, {});           // ready
    Trevic::ActionMediationShowRewarded("shop", {}, {});  // supersedes the empty show pair
    Mediation::Rewarded().OnAdHiddenEvent.Raise(kRewarded, Info(kRewarded, "Rewarded"));  // the failsafe
    Steps(10);
    // Missing callbacks have now passed through success, failure, replacement, refusal and the
    // failsafe, and none may have led to a logged exception.
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(MediationAdapterTest, EventsLogTheirLines) {
    ASSERT_TRUE(RunInit());
    log->Clear();
    // The same ad information serves all three formats, because none of the lines checked here
    // contains any part of it.
    const MediationAdInfo info = Info(kRewarded, "Rewarded");
    const MediationErrorInfo error{MediationErrorCode::NoFill, "m", "nothing", {}};
    Mediation::Banner().OnAdClickedEvent.Raise(kBanner, info);
    Mediation::Banner().OnAdExpandedEvent.Raise(kBanner, info);
    Mediation::Banner().OnAdCollapsedEvent.Raise(kBanner, info);
    Mediation::Banner().OnAdReviewCreativeIdGeneratedEvent.Raise(kBanner, "c", info);
    Mediation::Interstitial().OnAdClickedEvent.Raise(kInterstitial, info);
    Mediation::Interstitial().OnAdReviewCreativeIdGeneratedEvent.Raise(kInterstitial, "c", info);
    Mediation::Interstitial().OnAdLoadFailedEvent.Raise(kInterstitial, error);
    // A display failure may come without ad information; the line is built from the error alone.
    Mediation::Interstitial().OnAdDisplayFailedEvent.Raise(kInterstitial, error, std::nullopt);
    Mediation::Rewarded().OnAdClickedEvent.Raise(kRewarded, info);
    Mediation::Rewarded().OnAdReviewCreativeIdGeneratedEvent.Raise(kRewarded, "c", info);
    Mediation::Rewarded().OnAdLoadFailedEvent.Raise(kRewarded, error);
    Mediation::Rewarded().OnAdReceivedRewardEvent.Raise(kRewarded, MediationReward{"coins", 5}, info);
    // The lines follow the order of the events above. Those for the review creative id begin with
    // "TrevicMaxSdk." and the rest with "Max.", which is why ADestroyedAdapterIsReachedByNothing
    // looks for both prefixes.
    EXPECT_EQ(
        log->Messages(),
        (Strings{"Max.OnAdClickedEventBanner", "Max.OnAdExpandedEventBanner", "Max.OnAdCollapsedEventBanner",
                 "TrevicMaxSdk.OnAdReviewCreativeIdGeneratedEventBanner", "Max.OnAdClickedEventInterstitial",
                 "TrevicMaxSdk.OnAdReviewCreativeIdGeneratedEventInterstitial",
                 "Max.OnAdLoadFailedEventInterstitial, code: NoFill, description: nothing",
                 "Max.OnAdDisplayFailedEventInterstitial, code: NoFill, description: nothing",
                 "Max.OnAdClickedEventRewarded", "TrevicMaxSdk.OnAdReviewCreativeIdGeneratedEventRewarded",
                 "Max.OnAdLoadFailedEventRewarded, code: NoFill, description: nothing",
                 "Max.OnAdReceivedRewardEventRewarded, amount = 5 name = coins"}));
}

// ------------------------------------------------------------------ forwarding

class MediationForwardingTest : public MediationAdapterTest {
  protected:
    // The four hooks write to this one list, so it also shows the order in which they were called.
    Strings forwarded;

    // A std::map is walked in the order of its names, so the text does not depend on the order of
    // insertion. An empty map gives "{}".
    static std::string Join(const std::map<std::string, std::int64_t>& map) {
        std::string s = "{";
        for (const auto& [name, latency] : map) s += name + ":" + std::to_string(latency) + ";";
        return s + "}";
    }
    // Sets the hooks explicitly instead of in SetUp, so that UnsetHooksAreSkipped can run without
    // them.
    void Hook() {
        using Map = std::map<std::string, std::int64_t>;
        // Revenue and display success have the same parameters, so one maker serves both and the
        // label tells their lines apart. The returned handler captures by copy, as it outlives
        // this local lambda.
        auto record = [this](const char* hook) {
            return [this, hook](const std::string& platform, const std::string& adType,
                                const std::string& unit, const std::string& placement, double revenue,
                                const std::string& precision, const std::string& network,
                                const std::string& networkPlacement, const std::string& dsp,
                                const std::string& creative, const std::string& waterfall,
                                const std::string& test, std::int64_t latency, const Map& latencies) {
                // std::to_string writes six decimals, so a revenue of 0.5 reads "0.500000" in the
                // expected lines.
                forwarded.push_back(std::string(hook) + "|" + platform + "|" + adType + "|" + unit + "|" +
                                    placement + "|" + std::to_string(revenue) + "|" + precision + "|" +
                                    network + "|" + networkPlacement + "|" + dsp + "|" + creative + "|" +
                                    waterfall + "|" + test + "|" + std::to_string(latency) + "|" +
                                    Join(latencies));
            };
        };
        Trevic::Treviclytics::ActionTreviclyticsOnAdRevenueEarnedMax.Set(record("revenue"));
        Trevic::Treviclytics::ActionTreviclyticsOnAdDisplaySuccessMax.Set(record("display"));
        // A failed display has no revenue, precision or latency map; it ends with the error code
        // and description instead.
        Trevic::Treviclytics::ActionTreviclyticsOnAdDisplayFailMax.Set(
            [this](const std::string& platform, const std::string& adType, const std::string& unit,
                   const std::string& placement, const std::string& network,
                   const std::string& networkPlacement, const std::string& dsp, const std::string& creative,
                   const std::string& waterfall, const std::string& test, std::int64_t latency,
                   const std::string& code, const std::string& description) {
                forwarded.push_back("fail|" + platform + "|" + adType + "|" + unit + "|" + placement + "|" +
                                    network + "|" + networkPlacement + "|" + dsp + "|" + creative + "|" +
                                    waterfall + "|" + test + "|" + std::to_string(latency) + "|" + code +
                                    "|" + description);
            });
        Trevic::ActionAttributionAdRevenueEventMaxSdk.Set(
            [this](const std::string& network, double revenue, const std::string& adType,
                   const std::string& unit, const std::string& country, const std::string& placement,
                   const std::string& currency) {
                forwarded.push_back("attribution|" + network + "|" + std::to_string(revenue) + "|" + adType +
                                    "|" + unit + "|" + country + "|" + placement + "|" + currency);
            });
    }
    void SetUp() override {
        // The country has to be set before the initialisation, because the adapter learns it from
        // the report and later adds it to the attribution event.
        Mediation::SetCountryCode("DE");
        ASSERT_TRUE(RunInit());
        // Drops the lines of the start, so the tests see only those their own events cause.
        log->Clear();
    }
};

TEST_F(MediationForwardingTest, RevenueOfEachFormatReachesAnalyticsAndAttribution) {
    Hook();
    struct Case {
        const char* format;
        const char* line;
        std::function<void(const MediationAdInfo&)> raise;
    };
    const std::vector<Case> cases = {
        {"Banner", "Max.OnAdRevenuePaidEventBanner adInfo:",
         [](const auto& i) { Mediation::Banner().OnAdRevenuePaidEvent.Raise(kBanner, i); }},
        {"Interstitial", "Max.OnAdRevenuePaidEventInterstitial adInfo:",
         [](const auto& i) { Mediation::Interstitial().OnAdRevenuePaidEvent.Raise(kInterstitial, i); }},
        {"Rewarded", "Max.OnAdRevenuePaidEventRewarded adInfo:",
         [](const auto& i) { Mediation::Rewarded().OnAdRevenuePaidEvent.Raise(kRewarded, i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        forwarded.clear();
        log->Clear();
        // The event is raised for a unit such as kBanner while the information says "unit-x".
        // Finding "unit-x" in the results shows that the unit is taken from the information.
        const MediationAdInfo info = Info("unit-x", c.format);
        c.raise(info);
        const std::string f = c.format;
        // One paid event makes two calls, analytics first and attribution second. "DE" is the
        // country from SetUp, and "USD" is passed although the information holds no currency.
        EXPECT_EQ(forwarded,
                  (Strings{"revenue|MAX|" + f +
                               "|unit-x|shop|0.500000|exact|NetA|net-place|dsp|cr-9|main|ab-test|95|"
                               "{NetA:10;NetD:40;}",
                           "attribution|NetA|0.500000|" + f + "|unit-x|DE|shop|USD"}));
        EXPECT_EQ(log->Messages(), Strings{c.line + info.ToString()});
    }
}

TEST_F(MediationForwardingTest, WithoutAWaterfallOrALoadedNetworkTheLatencyMapIsEmpty) {
    Hook();
    MediationAdInfo info = Info("unit-x", "Rewarded");
    // Without a waterfall its name and test name are forwarded as "-", the latency as 0 and the
    // map as empty.
    info.waterfallInfo.reset();
    Mediation::Rewarded().OnAdRevenuePaidEvent.Raise(kRewarded, info);
    // This waterfall exists, so "w", "t" and 7 are forwarded, but its only network failed to load
    // and the map is still empty.
    info.waterfallInfo = MediationWaterfallInfo{"w", "t", {{"NetB", MediationLoadState::FailedToLoad, 3}}, 7};
    Mediation::Rewarded().OnAdDisplayedEvent.Raise(kRewarded, info);
    // The paid event adds two entries, analytics and attribution, and the display adds one. Index
    // 2 is therefore the display.
    ASSERT_EQ(forwarded.size(), 3u);
    EXPECT_EQ(forwarded[0],
              "revenue|MAX|Rewarded|unit-x|shop|0.500000|exact|NetA|net-place|dsp|cr-9|-|-|0|{}");
    EXPECT_EQ(forwarded[2],
              "display|MAX|Rewarded|unit-x|shop|0.500000|exact|NetA|net-place|dsp|cr-9|w|t|7|{}");
}

TEST_F(MediationForwardingTest, RewardedDisplayResultsAreForwardedInterstitialOnesNot) {
    Hook();
    const MediationAdInfo info = Info("unit-x", "Rewarded");
    MediationErrorInfo error{MediationErrorCode::DisplayFailed, "m", "renderer lost", Waterfall()};
    Mediation::Rewarded().OnAdDisplayedEvent.Raise(kRewarded, info);
    Mediation::Rewarded().OnAdDisplayFailedEvent.Raise(kRewarded, error, info);
    // The second failure has neither a waterfall nor ad information. Its text fields then read "-"
    // and its latency 0, while the code and description still come from the error.
    error.waterfallInfo.reset();
    Mediation::Rewarded().OnAdDisplayFailedEvent.Raise(kRewarded, error, std::nullopt);
    // Interstitial display results are logged but add nothing to the list, even though they carry
    // the same full information.
    Mediation::Interstitial().OnAdDisplayedEvent.Raise(kInterstitial, info);
    Mediation::Interstitial().OnAdDisplayFailedEvent.Raise(kInterstitial, error, info);
    EXPECT_EQ(
        forwarded,
        (Strings{"display|MAX|Rewarded|unit-x|shop|0.500000|exact|NetA|net-place|dsp|cr-9|main|ab-test|95|"
                 "{NetA:10;NetD:40;}",
                 "fail|MAX|Rewarded|unit-x|shop|NetA|net-place|dsp|cr-9|main|ab-test|95|DisplayFailed|"
                 "renderer lost",
                 "fail|MAX|-|-|-|-|-|-|-|-|-|0|DisplayFailed|renderer lost"}));
    EXPECT_TRUE(log->Contains("Max.OnAdDisplayedEventRewarded"));
    EXPECT_TRUE(log->Contains(
        "Max.OnAdDisplayFailedEventRewarded, code :  DisplayFailed, description : renderer lost"));
    EXPECT_TRUE(log->Contains("Max.OnAdDisplayedEventInterstitial"));
}

TEST_F(MediationForwardingTest, UnsetHooksAreSkipped) {
    const MediationAdInfo info = Info("unit-x", "Rewarded");
    const MediationErrorInfo error{MediationErrorCode::DisplayFailed, "m", "x", {}};
    Mediation::Banner().OnAdRevenuePaidEvent.Raise(kBanner, info);
    Mediation::Interstitial().OnAdRevenuePaidEvent.Raise(kInterstitial, info);
    Mediation::Rewarded().OnAdRevenuePaidEvent.Raise(kRewarded, info);
    Mediation::Rewarded().OnAdDisplayedEvent.Raise(kRewarded, info);
    Mediation::Rewarded().OnAdDisplayFailedEvent.Raise(kRewarded, error, info);
    // One line for each of the five events: the handlers did run and merely left out the
    // forwarding.
    EXPECT_EQ(log->Messages().size(), 5u);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

// ------------------------------------------------------------------ editor and lifetime

TEST_F(MediationAdapterTest, InTheEditorStepsSucceedAtOnceAndNothingReachesThePartner) {
    // The setting is changed before Restart and Create, so the adapter lives in the editor from
    // its creation on.
    settings.editor = true;
    Restart();
    Create();
    log->Clear();
    // A single frame is allowed and no accessors are given: in the editor the routine ends without
    // waiting for a report.
    ASSERT_TRUE(RunInit(nullptr, nullptr, nullptr, 1));
    Has(Format::Interstitial, "hi");
    Show(Format::Interstitial, "si");
    Has(Format::Rewarded, "hr");
    Show(Format::Rewarded, "sr");
    Trevic::ActionMediationShowBanner();
    Trevic::ActionMediationDestroyBanner();
    const MediationAdInfo info = Info(kRewarded, "Rewarded");
    // Even events raised by hand must have no effect in the editor, including the initialised
    // report, after which `initialized` stays false.
    Mediation::Rewarded().OnAdHiddenEvent.Raise(kRewarded, info);
    Mediation::Interstitial().OnAdLoadedEvent.Raise(kInterstitial, info);
    Mediation::OnSdkInitializedEvent().Raise({"DE"});
    // No unit was made ready and no frame has passed since the calls, so all four answers were
    // given within the calls themselves.
    EXPECT_EQ(answers, (Strings{"hi ok", "si ok", "hr ok", "sr ok"}));
    EXPECT_TRUE(Mediation::journal().empty());
    EXPECT_TRUE(log->Messages().empty());
    EXPECT_FALSE(adapter->initialized());
}

TEST_F(MediationAdapterTest, ADisabledAdapterKeepsOnlyItsInitialisedHandler) {
    // Keeps the partner from reporting by itself, so the routine is still waiting when the adapter
    // is disabled.
    Mediation::SetInitializeAfterFrames(std::nullopt);
    adapter->StartRoutine(Wrap({}, {}, {}));
    Step();
    adapter->SetEnabled(false);
    Step();
    log->Clear();
    Mediation::Interstitial().OnAdLoadedEvent.Raise(kInterstitial, Info(kInterstitial, "Interstitial"));
    EXPECT_TRUE(log->Messages().empty());
    // A report that arrives while the adapter is disabled must still be taken in; were this
    // handler dropped with the others, the initialised state would be lost.
    Mediation::OnSdkInitializedEvent().Raise({"DE"});
    EXPECT_TRUE(adapter->initialized());
    // Enabling the adapter connects the ad events again, and the single line below shows that each
    // is handled once.
    adapter->SetEnabled(true);
    Step();
    log->Clear();
    Mediation::Interstitial().OnAdLoadedEvent.Raise(kInterstitial, Info(kInterstitial, "Interstitial"));
    EXPECT_EQ(log->Messages(), Strings{"Max.OnAdLoadedEventInterstitial"});
}

TEST_F(MediationAdapterTest, ADestroyedAdapterIsReachedByNothing) {
    ASSERT_TRUE(RunInit());
    // The load has not reported yet, so the adapter is destroyed while it still holds the
    // callbacks of a caller.
    Has(Format::Interstitial, "pending");  // a pair still pending when it goes
    engine::Destroy(adapter->gameObject());
    Step();
    log->Clear();
    // Cleared after the destruction, so what is counted at the end is only what arrived later.
    answers.clear();
    const MediationAdInfo info = Info("u", "f");
    const MediationErrorInfo error{MediationErrorCode::NoFill, "m", "x", Waterfall()};
    // Every event the adapter could be connected to is now raised. A handler left behind would
    // write a line or cause an exception.
    Mediation::OnSdkInitializedEvent().Raise({"DE"});
    auto& b = Mediation::Banner();
    b.OnAdLoadedEvent.Raise("u", info);
    b.OnAdLoadFailedEvent.Raise("u", error);
    b.OnAdClickedEvent.Raise("u", info);
    b.OnAdRevenuePaidEvent.Raise("u", info);
    b.OnAdReviewCreativeIdGeneratedEvent.Raise("u", "c", info);
    b.OnAdExpandedEvent.Raise("u", info);
    b.OnAdCollapsedEvent.Raise("u", info);
    auto& i = Mediation::Interstitial();
    i.OnAdLoadedEvent.Raise("u", info);
    i.OnAdLoadFailedEvent.Raise("u", error);
    i.OnAdDisplayedEvent.Raise("u", info);
    i.OnAdDisplayFailedEvent.Raise("u", error, info);
    i.OnAdClickedEvent.Raise("u", info);
    i.OnAdRevenuePaidEvent.Raise("u", info);
    i.OnAdReviewCreativeIdGeneratedEvent.Raise("u", "c", info);
    i.OnAdHiddenEvent.Raise("u", info);
    auto& r = Mediation::Rewarded();
    r.OnAdLoadedEvent.Raise("u", info);
    r.OnAdLoadFailedEvent.Raise("u", error);
    r.OnAdDisplayedEvent.Raise("u", info);
    r.OnAdDisplayFailedEvent.Raise("u", error, info);
    r.OnAdClickedEvent.Raise("u", info);
    r.OnAdRevenuePaidEvent.Raise("u", info);
    r.OnAdReviewCreativeIdGeneratedEvent.Raise("u", "c", info);
    r.OnAdReceivedRewardEvent.Raise("u", MediationReward{"coins", 1}, info);
    r.OnAdHiddenEvent.Raise("u", info);
    // Taken after the events and before the facade calls, so the later comparison shows whether
    // those calls reached the partner.
    const std::size_t journaled = Mediation::journal().size();
    // The calls go through the facade's methods and not the slots, as the slots were emptied when
    // the adapter went. The facade itself has to cope with that.
    Trevic& facade = Trevic::Instance();
    facade.MEDIATION_ShowBanner();
    facade.MEDIATION_DestroyBanner();
    facade.MEDIATION_HasInterstitial(Ok("hi"), No("hi"));
    facade.MEDIATION_ShowInterstitial(Ok("si"), No("si"));
    facade.MEDIATION_HasRewarded(Ok("hr"), No("hr"));
    facade.MEDIATION_ShowRewarded("shop", Ok("sr"), No("sr"));
    Steps(5);
    EXPECT_EQ(Mediation::journal().size(), journaled);
    for (const std::string& line : log->Messages()) {
        EXPECT_EQ(line.rfind("Max", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("TrevicMaxSdk", 0), std::string::npos) << line;
    }
    // Whatever answers there are must be the facade's own refusal, since no adapter is left to
    // give another.
    for (const std::string& a : answers)
        EXPECT_NE(a.find("no mediation adapter is registered"), std::string::npos) << a;
    // The events raised above, load results among them, must not reach the callbacks the destroyed
    // adapter was holding.
    EXPECT_EQ(AnswersOf("pending"), 0);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

}  // namespace
