// The ads manager: a handler's states, delivery in the per-frame step (the
// caller first, then the confirmed event), haptics and audio around an ad,
// and the faults a provider or a caller can bring.
#include <gtest/gtest.h>

#include "app/ads/AdsManager.h"
#include "app/audio/GlobalAudioManager.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/core/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "tests/app/ads/AdsRig.h"
#include "tests/support/EngineFixture.h"

namespace ads_tests {
namespace {

using Ads::AdRequest;
using Ads::AdResult;
using Ads::AdsManager;
using Ads::AdType;
using engine::haptics::Haptics;
using engine::haptics::JournalEntry;

const AdRequest kRewarded{AdType::Rewarded, "chest"};
// The empty item leaves two spaces in the recorded line "confirmed Interstitial  Fail".
const AdRequest kInterstitial{AdType::Interstitial, ""};

// Callers' answers and confirmed events go into the one events list, so comparing that list also
// checks the order between them.
class AdsManagerTest : public testing_support::EngineTest {
  protected:
    AdsManagerTest() { BuildManager(); }

    // The ads object with the manual provider and the manager, whose
    // confirmed results are recorded as "confirmed <type> <item> <result>".
    void BuildManager() {
        engine->Build([this] {
            adsObject = engine::GameObject::Create("Ads");
            // Added before the manager, which already reports a missing provider when its
            // AddComponent returns.
            provider = adsObject->AddComponent<ManualProvider>();
            manager = adsObject->AddComponent<AdsManager>();
        });
        manager->AdResultConfirmedEvent.Add([this](const AdRequest& r, AdResult result) {
            events.push_back("confirmed " + std::string(Ads::ToString(r.adType)) + " " + r.rwItem + " " +
                             Ads::ToString(result));
        });
    }

    // A callback that records what it is told, with the frame.
    Ads::AdResultDelegate Recorder(std::string who) {
        // The name is captured by value because the answer may come steps later, when the argument
        // is gone.
        return [this, who](AdResult r) {
            events.push_back(who + " " + Ads::ToString(r) + " @" + std::to_string(frame()));
        };
    }

    engine::GameObject* adsObject = nullptr;
    ManualProvider* provider = nullptr;
    AdsManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdsManagerTest, AReportIsDeliveredInTheNextStepCallerFirstThenTheConfirmedEvent) {
    Step();
    AdsManager::ShowAd(kRewarded, Recorder("caller"));
    ASSERT_EQ(provider->requests.size(), 1u);
    EXPECT_TRUE(log->Contains("AdsIntegration | Sent ad request to provider: Rewarded, chest"));
    // A step with no report delivers nothing: the request stays in flight until the provider
    // answers.
    Step();
    EXPECT_TRUE(events.empty());
    // The report is made in this frame, say 7, so the caller must be told in frame 8.
    const long reportFrame = frame();
    provider->Report(AdType::Rewarded, AdResult::Success);
    EXPECT_TRUE(events.empty());  // the report only stores the result
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"caller Success @" + std::to_string(reportFrame + 1),
                                                "confirmed Rewarded chest Success"}));
    EXPECT_TRUE(log->Contains("AdsIntegration | Ad result handled: Rewarded, Success"));
    // Delivery frees the handler for the next request of its type.
    EXPECT_TRUE(manager->GetAdHandler(AdType::Rewarded)->IsAvailable());
}

TEST_F(AdsManagerTest, AReportInsideTheRequestWaitsForTheNextFrame) {
    // Makes the provider report from inside its own ShowAd, before the manager's ShowAd has
    // returned.
    provider->answerAtOnce = AdResult::Success;
    Step();
    const long requestFrame = frame();
    AdsManager::ShowAd(kInterstitial, Recorder("caller"));
    // The frame's own update has not run yet, but the answer still waits.
    manager->Update();
    EXPECT_TRUE(events.empty());
    Step();
    // Stops the test here if nothing was delivered, since front() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "caller Success @" + std::to_string(requestFrame + 1));
}

TEST_F(AdsManagerTest, ASecondRequestInFlightFailsOnlyTheNewCallerAndTheOtherTypeIsIndependent) {
    Step();
    AdsManager::ShowAd(kRewarded, Recorder("first"));
    AdsManager::ShowAd(kRewarded, Recorder("second"));
    AdsManager::ShowAd(kInterstitial, Recorder("interstitial"));
    // The refused caller hears Fail inside ShowAd, in the same frame, and no confirmed event is
    // raised for it.
    EXPECT_EQ(events, std::vector<std::string>{"second Fail @" + std::to_string(frame())});
    EXPECT_TRUE(log->Contains("AdsIntegration | Ad is already processing, can't show it yet: Rewarded"));
    EXPECT_EQ(provider->requests.size(), 2u);  // the second rewarded request never reached it
    events.clear();
    // Both results are delivered in one step, and each caller's answer is followed by its own
    // confirmed event before the next caller is told.
    provider->Report(AdType::Interstitial, AdResult::Fail);
    provider->Report(AdType::Rewarded, AdResult::Success);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "interstitial Fail @" + std::to_string(frame()), "confirmed Interstitial  Fail",
                          "first Success @" + std::to_string(frame()), "confirmed Rewarded chest Success"}));
}

TEST_F(AdsManagerTest, ACallbackThatRequestsAgainKeepsItsNewRequestAndTheEventReportsTheOldOne) {
    Step();
    AdsManager::ShowAd(kRewarded, [this](AdResult r) {
        events.push_back(std::string("first ") + Ads::ToString(r));
        // Runs during delivery, so the handler must already be free at this point; otherwise this
        // request would be refused as still processing and "second Fail" would be recorded.
        AdsManager::ShowAd({AdType::Rewarded, "again"}, Recorder("second"));
    });
    provider->Report(AdType::Rewarded, AdResult::Success);
    Step();
    // The event names "chest", although the handler has held "again" since the callback ran, so
    // delivery must keep the old request aside before it calls the caller.
    EXPECT_EQ(events, (std::vector<std::string>{"first Success", "confirmed Rewarded chest Success"}));
    ASSERT_EQ(provider->requests.size(), 2u);
    EXPECT_EQ(provider->requests.back().rwItem, "again");
    // Finishing the first delivery must not clear the request that was made inside it.
    EXPECT_FALSE(manager->GetAdHandler(AdType::Rewarded)->IsAvailable());
    events.clear();
    provider->Report(AdType::Rewarded, AdResult::Fail);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"second Fail @" + std::to_string(frame()),
                                                "confirmed Rewarded again Fail"}));
}

// Runs a table of faults, each on a fresh engine. Every case must give exactly the listed events,
// write its log line and leave the rewarded handler available again.
TEST_F(AdsManagerTest, ProviderAndCallerFaultsEachEndInOneAnswer) {
    struct Case {
        std::string name;
        std::function<void()> act;
        std::vector<std::string> expected;  // events, frames left out
        std::string logLine;
    };
    // The actions capture this rather than the provider, because BuildManager replaces the
    // provider before each case and the member has to be read when the action runs.
    const std::vector<Case> cases = {
        {"the provider throws",
         [this] {
             provider->throwInShowAd = true;
             AdsManager::ShowAd(kRewarded, Recorder("caller"));
             // The exception does not leave ShowAd, and the failure it causes is delivered in a
             // later step like a reported result.
             EXPECT_TRUE(events.empty());
         },
         {"caller Fail", "confirmed Rewarded chest Fail"},
         "provider broke"},
        {"the provider reports, then throws",
         [this] {
             provider->throwInShowAd = true;
             // The result stored before the throw wins: the caller gets Success, not a Fail made
             // from the exception.
             provider->answerAtOnce = AdResult::Success;
             AdsManager::ShowAd(kRewarded, Recorder("caller"));
         },
         {"caller Success", "confirmed Rewarded chest Success"},
         "provider broke"},
        {"a type with no handler",
         [this] {
             // With no handler there is nothing to deliver later, so the caller is answered inside
             // ShowAd and no confirmed event follows.
             AdsManager::ShowAd({static_cast<AdType>(7), ""}, Recorder("caller"));
             EXPECT_EQ(events.size(), 1u);  // at once
             EXPECT_TRUE(provider->requests.empty());
         },
         {"caller Fail"},
         "AdsIntegration | No ad handler for ad type 7; the request fails"},
        {"the caller's owner is gone",
         [this] {
             engine::GameObject* owner = nullptr;
             engine->Build([&] { owner = engine::GameObject::Create("Owner"); });
             // The optional owner ties the callback to an object's life. Once that object is
             // destroyed the callback is skipped, but the confirmed event is still raised.
             AdsManager::ShowAd(kRewarded, Recorder("caller"), owner);
             engine::Destroy(owner);
             // Lets the destruction take effect before the provider reports.
             Step();
             provider->Report(AdType::Rewarded, AdResult::Success);
         },
         {"confirmed Rewarded chest Success"},
         "AdsIntegration | Ad result not delivered, its caller is gone: Rewarded, Success"},
        {"the caller's callback throws",
         [this] {
             // An exception from the callback must not stop the confirmed event that comes after
             // it.
             AdsManager::ShowAd(kRewarded, [](AdResult) { throw std::runtime_error("caller broke"); });
             provider->Report(AdType::Rewarded, AdResult::Success);
         },
         {"confirmed Rewarded chest Success"},
         "caller broke"},
        {"a report with no request in flight",
         [this] { provider->Report(AdType::Rewarded, AdResult::Success); },
         {},
         "AdsIntegration | Ad result with no request waiting for it, ignored: Rewarded, Success"},
        {"a second report of one request",
         [this] {
             AdsManager::ShowAd(kRewarded, Recorder("caller"));
             provider->Report(AdType::Rewarded, AdResult::Success);
             // The first report is kept: a later one neither replaces the stored result nor causes
             // a second delivery.
             provider->Report(AdType::Rewarded, AdResult::Fail);
         },
         {"caller Success", "confirmed Rewarded chest Success"},
         "AdsIntegration | Ad result with no request waiting for it, ignored: Rewarded, Fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Restart replaces the engine, so the objects and the event subscription have to be made
        // again.
        BuildManager();
        events.clear();
        Step();
        c.act();
        // The first step delivers a stored result; the second would show a result that is
        // delivered twice.
        Steps(2);
        // Cuts the frame number: "caller Fail @12" becomes "caller Fail". Confirmed lines have no
        // " @", so find gives npos and substr keeps them whole.
        for (auto& e : events) e = e.substr(0, e.find(" @"));
        EXPECT_EQ(events, c.expected);
        EXPECT_TRUE(log->Contains(c.logLine)) << c.logLine;
        EXPECT_TRUE(manager->GetAdHandler(AdType::Rewarded)->IsAvailable());
    }
}

TEST_F(AdsManagerTest, HapticsAreReleasedAtTheRequestAndTheAdsTakeoverUndoneAtDelivery) {
    ovrel::GlobalAudioManager* audio = nullptr;
    engine->Build(
        [&] { audio = engine::GameObject::Create("Audio")->AddComponent<ovrel::GlobalAudioManager>(); });
    Step();
    // The count is kept outside the test's objects, so the test compares against its value at this
    // point, not against zero.
    const int resets = engine::AudioSettings::resetCount();
    Haptics::ClearJournal();
    AdsManager::ShowAd(kRewarded, Recorder("caller"));
    ASSERT_EQ(Haptics::journal().size(), 1u);
    EXPECT_EQ(Haptics::journal()[0].kind, JournalEntry::Kind::Release);
    // A failed ad is used here: haptics are initialized again and audio is reset even when the
    // result is Fail.
    provider->Report(AdType::Rewarded, AdResult::Fail);
    Step();
    ASSERT_EQ(Haptics::journal().size(), 2u);
    EXPECT_EQ(Haptics::journal()[1].kind, JournalEntry::Kind::Initialize);
    EXPECT_EQ(engine::AudioSettings::resetCount(), resets + 1);
    (void)audio;
}

TEST_F(AdsManagerTest, WithoutAManagerEveryRequestSucceedsAtOnce) {
    engine::Destroy(adsObject);
    // The manager must really be gone before the static calls below, which then take their path
    // for a missing instance.
    Step();
    AdsManager::ShowAd(kRewarded, Recorder("caller"));
    // The callback runs inside ShowAd, in the same frame, with no step needed.
    EXPECT_EQ(events, std::vector<std::string>{"caller Success @" + std::to_string(frame())});
    EXPECT_TRUE(log->Contains("AdsIntegration | AdsManager instance is null, assuming success."));
    AdsManager::SetBanner(true);
    EXPECT_TRUE(log->Contains("AdsIntegration | AdsManager instance is null, ignoring banner reques"));
    // Without a manager there is no event to subscribe to, and the returned id is 0.
    EXPECT_EQ(AdsManager::AdResultConfirmedCallbackAdd([](const AdRequest&, AdResult) {}), 0u);
}

TEST_F(AdsManagerTest, BannersGoToTheProvider) {
    AdsManager::SetBanner(true);
    AdsManager::SetBanner(false);
    EXPECT_EQ(provider->banners, (std::vector<bool>{true, false}));
}

TEST_F(AdsManagerTest, ADestroyedManagerLeavesTheProviderWithoutItsHandler) {
    // Destroys the component alone; the provider on the same object lives on, so its event can
    // still be inspected.
    engine::Destroy(manager);
    Step();
    EXPECT_EQ(provider->AdFinishedEvent_ThreadUnsafe.size(), 0u);
}

TEST_F(AdsManagerTest, AProviderDestroyedFirstIsNotTouched) {
    // Both go in the same step, provider first, so the manager's cleanup has to cope with a
    // provider that is already destroyed.
    engine::Destroy(provider);
    engine::Destroy(manager);
    EXPECT_NO_THROW(Step());
    // The engine may log an exception instead of letting it out of Step, so the log is checked as
    // well.
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(AdsManagerTest, WithNoProviderARequestFailsInTheNextStep) {
    engine::GameObject* lone = nullptr;
    engine->Build([&] { lone = engine::GameObject::Create("Lone"); });
    // Removes the fixture's manager first, so that the static ShowAd below reaches the one on
    // Lone.
    engine::Destroy(adsObject);
    Step();
    AdsManager* bare = lone->AddComponent<AdsManager>();
    EXPECT_TRUE(
        log->Contains("AdsIntegration | AdsManager has no ads provider on Lone; every request fails"));
    AdsManager::ShowAd(kRewarded, Recorder("caller"));
    // Unlike a type with no handler, a missing provider does not answer at once; the Fail waits
    // for the next step.
    EXPECT_TRUE(events.empty());
    Step();
    ASSERT_EQ(events.size(), 1u);
    // The first 11 characters are exactly "caller Fail"; the frame number after them is left out.
    EXPECT_EQ(events[0].substr(0, 11), "caller Fail");
    (void)bare;
}

}  // namespace
}  // namespace ads_tests
