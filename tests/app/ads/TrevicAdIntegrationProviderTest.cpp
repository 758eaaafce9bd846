// The SDK provider's chains for both ad types: the has-check, then the show,
// each request reported exactly once, whatever the partner does.
#include <gtest/gtest.h>

#include "app/ads/TrevicAdIntegrationProvider.h"
#include "platform/engine/core/GameObject.h"
#include "platform/partners/Mediation.h"
#include "sdk/Trevic.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedMediation.h"

namespace ads_tests {
namespace {

namespace Ads = ovrel::AdsIntegration;
using Ads::AdRequest;
using Ads::AdResult;
using Ads::AdType;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using testing_support::ScriptedMediation;
using Op = ScriptedMediation::Op;
using When = ScriptedMediation::When;

// Drives the SDK provider against a scripted partner that answers at once, some frames later,
// twice, not at all or by throwing. ChainCases lists the scripts with what each must lead to, and
// the test after it replays every row in a restarted engine. The other tests cover a facade
// without a partner, the editor, creation, destruction and banners. A partner has to be installed
// before Create, because creating the provider already sends one has-check for each ad type.
class TrevicProviderTest : public testing_support::EngineTest {
  protected:
    // Builds the provider and then listens to it, so reports holds results raised after the build.
    // An entry looks like "Rewarded Success @12", with the frame of the report at the end.
    void Create() {
        Trevic::Instance();
        engine->Build([this] {
            providerObject = engine::GameObject::Create("Ads");
            provider = providerObject->AddComponent<Ads::TrevicAdIntegrationProvider>();
        });
        provider->AdFinishedEvent_ThreadUnsafe.Add([this](AdType type, AdResult result) {
            reports.push_back(std::string(Ads::ToString(type)) + " " + Ads::ToString(result) + " @" +
                              std::to_string(frame()));
        });
    }
    // Exceptions are logged under a type of their own and do not appear here, which is why the
    // throwing rows expect an exception but no error line.
    std::vector<std::string> Errors() const { return log->Messages(engine::LogType::Error); }

    // Takes part just in tests that install it; the table test uses a fresh one for each row.
    ScriptedMediation partner;
    // Kept so that a test can destroy the whole object, not just the component.
    engine::GameObject* providerObject = nullptr;
    Ads::TrevicAdIntegrationProvider* provider = nullptr;
    // Outlives Restart, so a test that restarts in a loop has to clear it.
    std::vector<std::string> reports;
};

struct ChainCase {
    std::string name;
    AdRequest request;
    // Operations left out keep the partner's default answer, a success at once: the rows with an
    // empty script and a placement end in Success in the frame of the request.
    std::vector<std::pair<Op, ScriptedMediation::Answer>> script;
    std::vector<std::string> partnerCalls;  // after the two preloads
    std::string report;                     // "" for none; "@+N" frames after the request
    std::string error;                      // the one error line, or ""
    std::string warning;                    // a warning line, or ""
    // True when exactly one exception must be logged, false when none may be.
    bool exception = false;
};

std::vector<ChainCase> ChainCases() {
    const AdRequest rewarded{AdType::Rewarded, "chest"};
    const AdRequest interstitial{AdType::Interstitial, ""};
    const auto fails = ScriptedMediation::Fails("no fill");
    // Answers the given number of frames after the call; the reason is filled in for a failure
    // alone.
    auto after = [](int frames, bool success) {
        ScriptedMediation::Answer a{success, success ? "" : "late no fill", When::AfterFrames, frames};
        return a;
    };
    // Delays add up: a has-check after 2 frames and a show after 3 give "@+5". A failed has-check
    // ends the chain and logs the partner's reason, while a failed show is reported without an
    // error line. When an answer comes twice the first one counts, so a doubled has-check still
    // leads to one show. A throw becomes a Fail in the same frame. Without a placement the facade
    // refuses the show itself: the partner sees just the has-check, and the error line lacks the
    // provider's prefix.
    return {
        {"rewarded shown",
         rewarded,
         {},
         {"HasRewarded", "ShowRewarded chest"},
         "Rewarded Success @+0",
         "",
         ""},
        {"rewarded not ready",
         rewarded,
         {{Op::HasRewarded, fails}},
         {"HasRewarded"},
         "Rewarded Fail @+0",
         "TrevicProvider | Trevic Rewarded Error: no fill",
         ""},
        {"rewarded show fails",
         rewarded,
         {{Op::ShowRewarded, fails}},
         {"HasRewarded", "ShowRewarded chest"},
         "Rewarded Fail @+0",
         "",
         ""},
        {"interstitial shown",
         interstitial,
         {},
         {"HasInterstitial", "ShowInterstitial"},
         "Interstitial Success @+0",
         "",
         ""},
        {"interstitial not ready",
         interstitial,
         {{Op::HasInterstitial, fails}},
         {"HasInterstitial"},
         "Interstitial Fail @+0",
         "TrevicProvider | Trevic Interstitial Error: no fill",
         ""},
        {"interstitial show fails",
         interstitial,
         {{Op::ShowInterstitial, fails}},
         {"HasInterstitial", "ShowInterstitial"},
         "Interstitial Fail @+0",
         "",
         ""},
        {"answers on later frames",
         rewarded,
         {{Op::HasRewarded, after(2, true)}, {Op::ShowRewarded, after(3, true)}},
         {"HasRewarded", "ShowRewarded chest"},
         "Rewarded Success @+5",
         "",
         ""},
        {"a late failure",
         interstitial,
         {{Op::HasInterstitial, after(4, false)}},
         {"HasInterstitial"},
         "Interstitial Fail @+4",
         "TrevicProvider | Trevic Interstitial Error: late no fill",
         ""},
        {"never answered",
         rewarded,
         {{Op::HasRewarded, {true, "", When::Never}}},
         {"HasRewarded"},
         "",
         "",
         ""},
        {"the has-check answers twice",
         rewarded,
         {{Op::HasRewarded, {true, "", When::Twice}}},
         {"HasRewarded", "ShowRewarded chest"},
         "Rewarded Success @+0",
         "",
         "TrevicProvider | HasRewarded answered more than once; the later answer is ignored"},
        {"the show answers twice",
         interstitial,
         {{Op::ShowInterstitial, {false, "x", When::Twice}}},
         {"HasInterstitial", "ShowInterstitial"},
         "Interstitial Fail @+0",
         "",
         "TrevicProvider | ShowInterstitial answered more than once; the later answer is ignored"},
        {"the has-check throws",
         rewarded,
         {{Op::HasRewarded, {true, "adapter broke", When::Throw}}},
         {"HasRewarded"},
         "Rewarded Fail @+0",
         "",
         "",
         true},
        {"the show throws",
         interstitial,
         {{Op::ShowInterstitial, {true, "adapter broke", When::Throw}}},
         {"HasInterstitial", "ShowInterstitial"},
         "Interstitial Fail @+0",
         "",
         "",
         true},
        {"a late show throws",
         rewarded,
         {{Op::HasRewarded, after(1, true)}, {Op::ShowRewarded, {true, "adapter broke", When::Throw}}},
         {"HasRewarded", "ShowRewarded chest"},
         "Rewarded Fail @+1",
         "",
         "",
         true},
        {"no placement",
         {AdType::Rewarded, ""},
         {},
         {"HasRewarded"},
         "Rewarded Fail @+0",
         "Trevic (singleton).MEDIATION_ShowRewarded: placement is null or empty. Provide a meaningful and "
         "accurate placement identifier",
         ""},
    };
}

TEST_F(TrevicProviderTest, EachChainReportsItsRequestExactlyOnce) {
    for (const ChainCase& c : ChainCases()) {
        SCOPED_TRACE(c.name);
        // Gives each row a new engine, so nothing pending from the row before can report into this
        // one.
        Restart();
        reports.clear();
        ScriptedMediation scripted;
        scripted.Install<Trevic>();
        // The script is in place before creation, so the has-checks sent by Create meet the same
        // answers as the request.
        for (const auto& [op, answer] : c.script) scripted.Script(op, answer);
        Create();
        Step();
        const long requestFrame = frame();
        // Drops what creation logged, because the exact comparisons below are about the request
        // alone.
        log->Clear();
        provider->ShowAd(c.request);
        // The slowest row reports after 5 frames; the rest of the time would let a wrong second
        // report show up.
        Steps(8);

        // Skips the two has-checks sent by Create, which come first in the journal.
        std::vector<std::string> calls(scripted.journal().begin() + 2, scripted.journal().end());
        EXPECT_EQ(calls, c.partnerCalls);
        if (c.report.empty()) {
            EXPECT_TRUE(reports.empty());
        } else {
            // Turns the relative frame into an absolute one: with requestFrame 3, "Rewarded
            // Success @+5" becomes "Rewarded Success @8".
            const auto plus = c.report.find("@+");
            const std::string expected = c.report.substr(0, plus + 1) +
                                         std::to_string(requestFrame + std::stoi(c.report.substr(plus + 2)));
            // Comparing the whole list also proves that there was no second report.
            EXPECT_EQ(reports, std::vector<std::string>{expected});
        }
        // Here too the whole list is compared, so an unexpected extra error fails the row.
        EXPECT_EQ(Errors(), c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        EXPECT_EQ(log->Messages(engine::LogType::Warning),
                  c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
        EXPECT_EQ(log->CountOf(engine::LogType::Exception), c.exception ? 1 : 0);
    }
}

TEST_F(TrevicProviderTest, WithNoAdapterEveryRequestFailsWithTheFacadesReason) {
    // No partner is installed, so the facade itself fails the has-check with a reason, and the
    // provider puts its own prefix before that reason.
    Create();
    provider->ShowAd({AdType::Rewarded, "chest"});
    provider->ShowAd({AdType::Interstitial, ""});
    // No frame is stepped in between: both failures are reported inside ShowAd.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "TrevicProvider | Trevic Rewarded Error: Trevic (singleton).MEDIATION_HasRewarded: no "
                  "mediation adapter is registered",
                  "TrevicProvider | Trevic Interstitial Error: Trevic (singleton).MEDIATION_HasInterstitial: "
                  "no mediation adapter is registered"}));
    for (const auto& r : reports) EXPECT_NE(r.find("Fail"), std::string::npos);
}

TEST_F(TrevicProviderTest, InTheEditorEveryRequestSucceedsAtOnce) {
    // The setting is changed before Restart, so that the new engine starts with it.
    settings.editor = true;
    Restart();
    Create();
    // Succeeds although no partner is installed; outside the editor the same calls fail for want
    // of an adapter.
    provider->ShowAd({AdType::Rewarded, "chest"});
    provider->ShowAd({AdType::Interstitial, ""});
    ASSERT_EQ(reports.size(), 2u);
    // Cuts off the frame: "Rewarded Success" has 16 characters and "Interstitial Success" has 20.
    EXPECT_EQ(reports[0].substr(0, 16), "Rewarded Success");
    EXPECT_EQ(reports[1].substr(0, 20), "Interstitial Success");
}

TEST_F(TrevicProviderTest, CreationPreloadsBothKindsWithoutCallbacks) {
    std::vector<std::string> preloads;
    // Replaces the facade's actions directly instead of using the scripted partner, to see whether
    // callbacks were passed at all. Both have to be set before Create, which triggers them.
    Trevic::ActionMediationHasInterstitial.Set([&](auto s, auto f) {
        preloads.push_back(std::string("HasInterstitial ") + (s || f ? "with callbacks" : "without"));
    });
    Trevic::ActionMediationHasRewarded.Set([&](auto s, auto f) {
        preloads.push_back(std::string("HasRewarded ") + (s || f ? "with callbacks" : "without"));
    });
    Create();
    EXPECT_EQ(preloads, (std::vector<std::string>{"HasInterstitial without", "HasRewarded without"}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(TrevicProviderTest, TheMediationDebuggerOpensOnlyInADevelopmentBuild) {
    // The development build runs first, so the second round also depends on the partner's journal
    // being empty again after Restart.
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development);
        settings.developmentBuild = development;
        Restart();
        Create();
        EXPECT_EQ(
            engine::partners::Mediation::journal(),
            development ? std::vector<std::string>{"ShowMediationDebugger"} : std::vector<std::string>{});
    }
}

TEST_F(TrevicProviderTest, AnAnswerAfterTheProviderIsDestroyedDoesNothing) {
    partner.Install<Trevic>();
    // The partner keeps the callbacks of an unanswered call, which lets the test answer after the
    // provider is gone.
    partner.Script(Op::HasRewarded, {true, "", When::Never});
    Create();
    provider->ShowAd({AdType::Rewarded, "chest"});
    engine::Destroy(providerObject);
    Step();
    ASSERT_EQ(partner.unanswered().size(), 2u);  // the preload and the request
    // Entry 0 is the has-check from creation, entry 1 the request's. On a living provider this
    // success would go on to ask for the show.
    EXPECT_NO_THROW(partner.unanswered()[1].onSuccess());
    EXPECT_NO_THROW(partner.unanswered()[1].onFail("late"));
    EXPECT_EQ(partner.journal().back(), "HasRewarded");  // no show asked
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TrevicProviderTest, BannersGoToTheFacade) {
    partner.Install<Trevic>();
    Create();
    provider->SetBanner(true);
    provider->SetBanner(false);
    // Looks at the last two calls, since the has-checks from creation come before them. Switching
    // off destroys the banner.
    EXPECT_EQ(std::vector<std::string>(partner.journal().end() - 2, partner.journal().end()),
              (std::vector<std::string>{"ShowBanner", "DestroyBanner"}));
}

}  // namespace
}  // namespace ads_tests
