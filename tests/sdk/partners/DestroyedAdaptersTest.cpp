// Once destroyed, an adapter is reached by nothing: neither by the facade's
// hooks nor by a partner's callback that was still on its way.
#include <functional>

#include "platform/engine/core/ObjectMessages.h"
#include "platform/engine/core/Time.h"
#include "platform/partners/Attribution.h"
#include "platform/partners/Facebook.h"
#include "platform/partners/Firebase.h"
#include "platform/partners/GameAnalytics.h"
#include "platform/partners/PurchasePlugin.h"
#include "sdk/TrevicConfigObject.h"
#include "sdk/partners/TrevicAppsFlyer.h"
#include "sdk/partners/TrevicFacebookSDK.h"
#include "sdk/partners/TrevicFirebase.h"
#include "sdk/partners/TrevicGameAnalytics.h"
#include "sdk/partners/TrevicPurchaseListener.h"
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {
namespace {

using namespace engine::partners;
namespace sdk = Orv::TrevicSDK::Runtime;

// Puts the adapters into one running engine so that a single frame can question their partners and
// then destroy them. The test afterwards compares journals and log lines, which a late callback or
// a leftover hook would change.
class DestroyedAdaptersTest : public PartnerTest {
  protected:
    DestroyedAdaptersTest() {
        // The platform flag is set before Restart so that the restarted engine runs with it.
        settings.android = true;
        Restart();
        PurchasePlugin::Register();
        // The attribution adapter starts nothing without a configuration object, and then no
        // callback of its own would be pending when it is destroyed.
        Trevic::TrevicConfigObject = std::make_shared<sdk::_Trevic::TrevicConfigObject>();
        facebook = Add<sdk::_FacebookSDK::TrevicFacebookSDK>("Social");
        firebase = Add<sdk::_Firebase::TrevicFirebase>("Firebase");
        gameAnalytics = Add<sdk::_GameAnalytics::TrevicGameAnalytics>("GA");
        attribution = Add<sdk::_AppsFlyer::TrevicAppsFlyer>("Attribution");
        purchases = Add<sdk::_Trevic::TrevicPurchaseListener>("TrevicPurchaseListener");
    }

    // Every facade hook and list the adapters joined, with the privacy arguments.
    void RaiseEveryHook() {
        const Privacy p = kConsent.privacy;
        // The sizes are not checked, because a list may keep entries whose adapter is gone. What
        // counts is that no entry can still be called; an empty list passes too.
        for (std::size_t i = 0; i < Trevic::ActionsSocialsInit.size(); ++i)
            EXPECT_FALSE(Trevic::ActionsSocialsInit.at(i).usable());
        for (std::size_t i = 0; i < Trevic::ActionsAnalyticsInit.size(); ++i)
            EXPECT_FALSE(Trevic::ActionsAnalyticsInit.at(i).usable());
        for (std::size_t i = 0; i < Trevic::ActionsAnalyticsInitAsync.size(); ++i)
            EXPECT_FALSE(Trevic::ActionsAnalyticsInitAsync.at(i).usable());
        EXPECT_FALSE(Trevic::ActionAttributionInit.IsSet());
        EXPECT_FALSE(Trevic::ActionAttributionAdRevenueEventMaxSdk.IsSet());
        // Raising an event that has lost its listeners must do nothing. Nothing is checked here:
        // the caller finds a leak afterwards in the journals and the log.
        Trevic::ActionsAnalyticsLevelStart.Invoke(1);
        Trevic::ActionsAnalyticsLevelComplete.Invoke(1);
        Trevic::ActionsAnalyticsLevelFail.Invoke(1);
        Trevic::ActionsAnalyticsMinutePlayed.Invoke(1);
        Trevic::ActionsAnalyticsTutorialStart.Invoke("t");
        Trevic::ActionsAnalyticsTutorialComplete.Invoke("t");
        Trevic::ActionsAnalyticsFirstRewarded.Invoke("p");
        Trevic::ActionsAnalyticsFirstPurchase.Invoke("p");
        Trevic::ActionsAnalyticsAreaUnlocked.Invoke("a");
        Trevic::ActionsAnalyticsCharacterUnlocked.Invoke("c");
        Trevic::ActionsAnalyticsFeatureUnlocked.Invoke("f");
        Trevic::ActionsAnalyticsFirstInterstitial.Invoke();
        Trevic::ActionsAnalyticsFirstBanner.Invoke();
        Trevic::ActionsAnalyticsGameEconomyChanged.Invoke(":Earned_Soft_Currency", 1, "gem", "x");
        Trevic::ActionsAnalyticsCustomEvent.Invoke("k", 1.0f);
        Trevic::ActionsAnalyticsCustomEventDictionary.Invoke("k", TrevicParameters{{"a", 1}});
        Trevic::ActionOnSessionRestart.Invoke();
    }

    // The function is taken by value, so the coroutine keeps its own copy across the wait. A
    // reference to the caller's temporary would dangle by the time it is called.
    static engine::Routine AtEndOfFrame(std::function<void()> fn) {
        co_await engine::WaitForEndOfFrame{};
        fn();
    }

    // These references read as null once the engine has destroyed their object, which the test
    // asserts; a plain pointer would give no sign of it.
    engine::Ref<sdk::_FacebookSDK::TrevicFacebookSDK> facebook;
    engine::Ref<sdk::_Firebase::TrevicFirebase> firebase;
    engine::Ref<sdk::_GameAnalytics::TrevicGameAnalytics> gameAnalytics;
    engine::Ref<sdk::_AppsFlyer::TrevicAppsFlyer> attribution;
    engine::Ref<sdk::_Trevic::TrevicPurchaseListener> purchases;
};

TEST_F(DestroyedAdaptersTest, NothingReachesThemAfterDestruction) {
    // The partners are asked at the end of a frame whose destroys take the
    // adapters: their answers arrive in the next frame, to no one.
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<engine::MonoBehaviour>();
    driver->StartRoutine(AtEndOfFrame([this] {
        const Privacy p = kConsent.privacy;
        Trevic::ActionsSocialsInit.at(0).function()(p.UserId(), p.Consent(), p.Ccpa(), {}, {}, nullptr);
        // The adapter itself hosts its initialisation, so it is destroyed while its own routine
        // waits for the dependency check.
        firebase->StartRoutine(Trevic::ActionsAnalyticsInitAsync.at(0).function()(p.UserId(), p.Consent(),
                                                                                  p.Ccpa(), {}, {}, nullptr));
        Trevic::ActionAttributionInit(p.UserId(), p.Consent(), p.Ccpa(), {}, {}, nullptr);
        // This message is sent while the listener still lives, yet it is delivered after the
        // destruction: its warning is one of the two counted at the end, although the log is
        // cleared in between.
        engine::ObjectMessages::Send("TrevicPurchaseListener", "OnPurchaseSuccess", R"({"productId":"p"})");
        for (engine::MonoBehaviour* adapter : std::initializer_list<engine::MonoBehaviour*>{
                 facebook.get(), firebase.get(), gameAnalytics.get(), attribution.get(), purchases.get()})
            engine::Destroy(adapter->gameObject());
    }));
    Step();
    // Nothing below would prove anything if the adapters were still alive, so the test stops here
    // in that case.
    ASSERT_FALSE(facebook.get());
    // The journals already hold the calls made before the destruction. Their sizes are the
    // baseline, and one more entry in any of them means that an adapter was reached.
    const std::size_t facebookCalls = Facebook::journal().size();
    const std::size_t firebaseCalls = Firebase::journal().size();
    const std::size_t gameAnalyticsCalls = GameAnalytics::journal().size();
    const std::size_t attributionCalls = Attribution::journal().size();
    log->Clear();
    Steps(30);
    // For a live adapter, covering the game sets the time scale to 0. It stays at 1 when the
    // callback finds no one.
    Facebook::CoverGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the hide callback reached the adapter";
    RaiseEveryHook();
    engine::ObjectMessages::Send("TrevicPurchaseListener", "OnPurchaseFailure", "{}");
    Steps(3);

    EXPECT_EQ(Facebook::journal().size(), facebookCalls);
    EXPECT_EQ(Firebase::journal().size(), firebaseCalls);
    EXPECT_EQ(GameAnalytics::journal().size(), gameAnalyticsCalls);
    EXPECT_EQ(Attribution::journal().size(), attributionCalls);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    for (const char* prefix : {"Social.", "Firebase.", "GA.", "Attribution.", "TrevicPurchaseListener"})
        EXPECT_TRUE(LinesOf(prefix).empty()) << prefix << ": " << LinesOf(prefix).front();
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
    // Both purchase messages find no one.
    EXPECT_EQ(log->Messages(engine::LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace partner_tests
