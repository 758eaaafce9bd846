// The Facebook adapter: the order of its calls under each consent answer, an
// SDK that is already started, a failed start, and the pause while
// Facebook's screens cover the game.
#include "platform/engine/core/Time.h"
#include "platform/partners/Facebook.h"
#include "sdk/partners/TrevicFacebookSDK.h"
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {
namespace {

using engine::partners::Facebook;
using Orv::TrevicSDK::Runtime::_FacebookSDK::TrevicFacebookSDK;

// Adds the adapter alone, so the facade's list of social starts has one entry and index 0 is
// certain to be the adapter's.
class FacebookAdapterTest : public PartnerTest {
  protected:
    FacebookAdapterTest() { adapter = Add<TrevicFacebookSDK>("Social"); }
    void Initialize(const Privacy& p, std::vector<std::string>* asked = nullptr) {
        ASSERT_EQ(Trevic::ActionsSocialsInit.size(), 1u);
        Trevic::ActionsSocialsInit.at(0).function()(p.UserId(), p.Consent(asked), p.Ccpa(), {}, {}, nullptr);
    }
    TrevicFacebookSDK* adapter = nullptr;
};

// Privacy is applied between the start and ActivateApp, so the app is not activated under settings
// still to come. An opt-out adds SetDataProcessingOptions but leaves both switches to the consent
// answer, so they stay True. A missing consent accessor gives False for both, like a refusal.
TEST_F(FacebookAdapterTest, StartsThenAppliesPrivacyThenActivatesTheApp) {
    struct Case {
        PrivacyCase privacy;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {kConsent,
         {"Init", "SetAutoLogAppEventsEnabled True", "SetAdvertiserIDCollectionEnabled True", "ActivateApp"}},
        {kNoConsent,
         {"Init", "SetAutoLogAppEventsEnabled False", "SetAdvertiserIDCollectionEnabled False",
          "ActivateApp"}},
        {kOptedOut,
         {"Init", "SetDataProcessingOptions LDU 0 0", "SetAutoLogAppEventsEnabled True",
          "SetAdvertiserIDCollectionEnabled True", "ActivateApp"}},
        {kMissing,
         {"Init", "SetAutoLogAppEventsEnabled False", "SetAdvertiserIDCollectionEnabled False",
          "ActivateApp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.privacy.name);
        // Reset also takes back the started state: without that, the next case would skip Init, as
        // the test for a started SDK shows.
        Facebook::Reset();
        std::vector<std::string> asked;
        Initialize(c.privacy.privacy, &asked);
        EXPECT_EQ(Facebook::journal(), std::vector<std::string>{"Init"})
            << "the start answers on a later frame";
        Step();
        EXPECT_EQ(Facebook::journal(), c.journal);
        EXPECT_TRUE(Facebook::IsInitialized());
        // A missing accessor is asked nothing; the other cases are asked once, with this id.
        if (c.privacy.privacy.consent) {
            EXPECT_EQ(asked, std::vector<std::string>{"ocv9HNX_g"});
        }
    }
}

// There is no Init and no step here: privacy and activation have to be complete when the call
// returns.
TEST_F(FacebookAdapterTest, AnSdkAlreadyStartedIsSetUpAtOnce) {
    Facebook::SetInitialized(true);
    Initialize(kNoConsent.privacy);
    EXPECT_EQ(Facebook::journal(),
              (std::vector<std::string>{"SetAutoLogAppEventsEnabled False",
                                        "SetAdvertiserIDCollectionEnabled False", "ActivateApp"}));
}

TEST_F(FacebookAdapterTest, AFailedStartIsLoggedAndTheAppIsNotActivated) {
    Facebook::SetInitFails(true);
    Initialize(kConsent.privacy);
    // The answer to a start comes within one step, so after three the failure has been handled and
    // ActivateApp would have shown up.
    Steps(3);
    EXPECT_EQ(Facebook::journal(), std::vector<std::string>{"Init"});
    EXPECT_TRUE(log->Contains("Failed to Initialize the Facebook SDK"));
}

// Hiding the game sets the scale to 0, and showing it again restores the scale from before. A
// value set by the game in the meantime wins: 1 becomes 0, the game sets 0.25, and 0.25 remains. A
// game that was already paused stays at 0.
TEST_F(FacebookAdapterTest, FacebookScreensPauseTheGameAndGiveBackItsOwnTimeScale) {
    Initialize(kConsent.privacy);
    Step();
    struct Case {
        const char* name;
        float before;
        float changedWhileHidden;  // < 0: not changed
        float after;
    };
    // The fractions 0.5 and 0.25 are exact in binary, so the scales can be compared with plain
    // equality.
    const std::vector<Case> cases = {
        {"running", 1, -1, 1},
        {"slowed", 0.5f, -1, 0.5f},
        {"paused before", 0, -1, 0},
        {"changed by the game while hidden", 1, 0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.before);
        ASSERT_TRUE(Facebook::CoverGame(false));
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Not changed is marked by a negative number, because 0 is itself a valid time scale.
        if (c.changedWhileHidden >= 0) engine::Time::SetTimeScale(c.changedWhileHidden);
        ASSERT_TRUE(Facebook::CoverGame(true));
        EXPECT_EQ(engine::Time::timeScale(), c.after);
    }
}

}  // namespace
}  // namespace partner_tests

namespace partner_tests {
namespace {

// Brings the engine up as an editor before the test adds its adapter.
class FacebookInEditorTest : public PartnerTest {
  protected:
    FacebookInEditorTest() {
        settings.editor = true;
        Restart();
    }
};

TEST_F(FacebookInEditorTest, TheSdkIsNotStarted) {
    Add<TrevicFacebookSDK>("Social");
    const Privacy p = kConsent.privacy;
    // The adapter joins the facade's list in the editor too, so its entry can be called; it just
    // sends nothing to Facebook.
    Trevic::ActionsSocialsInit.at(0).function()(p.UserId(), p.Consent(), p.Ccpa(), {}, {}, nullptr);
    Steps(2);
    EXPECT_TRUE(Facebook::journal().empty());
}

}  // namespace
}  // namespace partner_tests
