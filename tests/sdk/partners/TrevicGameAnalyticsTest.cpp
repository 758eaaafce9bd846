// The GameAnalytics adapter: consent through event submission, the mapping of
// every facade event, NaN and infinite values, events before the SDK starts,
// a missing GameAnalytics object and the editor.
#include <cmath>
#include <functional>
#include <limits>

#include "platform/partners/GameAnalytics.h"
#include "sdk/partners/TrevicGameAnalytics.h"
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {
namespace {

using engine::partners::GameAnalytics;
using engine::partners::GameAnalyticsObject;
using engine::partners::GameAnalyticsSpecialEvents;
using Orv::TrevicSDK::Runtime::_GameAnalytics::TrevicGameAnalytics;

// Builds the scene the adapter needs: one object carrying both GameAnalytics components, and the
// adapter pointing at it. The tests then reach the adapter through the static actions of Trevic
// and read the results from the GameAnalytics journal and the log.
class GameAnalyticsAdapterTest : public PartnerTest {
  protected:
    GameAnalyticsAdapterTest() {
        sdkObject = engine::GameObject::Create("GameAnalytics");
        sdkObject->AddComponent<GameAnalyticsObject>();
        sdkObject->AddComponent<GameAnalyticsSpecialEvents>();
        adapter = Add<TrevicGameAnalytics>("GA");
        // Assigning the object after the adapter exists is early enough, because the components
        // are fetched during initialisation. NoGameAnalyticsObjectSkipsTheLookup relies on the
        // same timing when it clears this field.
        adapter->sceneObjectGameAnalytics = sdkObject;
    }
    void Initialize(const Privacy& p, std::vector<std::string>* asked = nullptr) {
        // Entry 0 is called directly below, so there must be exactly one subscriber. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Trevic::ActionsAnalyticsInit.size(), 1u);
        // A non-null `asked` collects the ids the adapter passes to the consent accessor.
        Trevic::ActionsAnalyticsInit.at(0).function()(p.UserId(), p.Consent(asked), p.Ccpa(), {}, {},
                                                      nullptr);
    }
    engine::GameObject* sdkObject = nullptr;
    TrevicGameAnalytics* adapter = nullptr;
};

TEST_F(GameAnalyticsAdapterTest, ConsentSwitchesSubmissionAndOnlyConsentSetsTheCustomId) {
    struct Case {
        PrivacyCase privacy;
        std::vector<std::string> journal;
    };
    // The order of the entries is part of the check: submission is switched before Initialize, and
    // the custom id is set between the two. Refused consent, opting out and missing answers still
    // initialise, but with submission off. Consent without a user id turns submission on and
    // simply leaves SetCustomId out.
    const std::vector<Case> cases = {
        {kConsent, {"SetEnabledEventSubmission True", "SetCustomId user-7", "Initialize"}},
        {kNoConsent, {"SetEnabledEventSubmission False", "Initialize"}},
        {kOptedOut, {"SetEnabledEventSubmission False", "Initialize"}},
        {kMissing, {"SetEnabledEventSubmission False", "Initialize"}},
        {kConsentNoUserId, {"SetEnabledEventSubmission True", "Initialize"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.privacy.name);
        // The same adapter is initialised five times in this loop, so the journal and the log have
        // to be emptied or each case would also see the entries of the earlier ones.
        GameAnalytics::Reset();
        log->Clear();
        std::vector<std::string> asked;
        Initialize(c.privacy.privacy, &asked);
        EXPECT_EQ(GameAnalytics::journal(), c.journal);
        EXPECT_TRUE(GameAnalytics::IsInitializeCalled());
        if (c.privacy.privacy.consent) {
            EXPECT_EQ(asked, std::vector<std::string>{"bQTbuxnTb"});
        }
        EXPECT_EQ(LinesOf("GA."), (std::vector<std::string>{"GA.Initialize start", "GA.Initialize end"}));
    }
    // Both components must be the very instances that sit on the scene object, not new ones.
    EXPECT_EQ(adapter->componentGameAnalytics(), sdkObject->GetComponent<GameAnalyticsObject>());
    EXPECT_EQ(adapter->componentGaSpecialEvents(), sdkObject->GetComponent<GameAnalyticsSpecialEvents>());
}

TEST_F(GameAnalyticsAdapterTest, EveryFacadeEventBecomesItsProgressionOrDesignEvent) {
    // Consent is given first because an event sent without it is journaled with the suffix "(not
    // submitted)", which would match none of the texts below.
    Initialize(kConsent.privacy);
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string sent;
        std::string line;  // "" for none
    };
    // The two kinds of special value are treated differently: NaN is sent as an event without a
    // value ("NewDesignEvent k"), while an infinity is kept as the value. The log line names the
    // value in both cases.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Traced for the economy case: the key is "GameEconomy:" followed by the argument
    // ":Spent_Soft_Currency", then ":gem", which is where the double colon comes from. The value
    // is 25, and the last argument, "farm", appears in neither the event nor the log. For the
    // minute case, 5 becomes the name "5_Min_Played".
    const std::vector<Case> cases = {
        {"level start", [] { Trevic::ActionsAnalyticsLevelStart.Invoke(3); },
         "NewProgressionEvent Start level 3", "GA.LevelStart level: 3"},
        {"level complete", [] { Trevic::ActionsAnalyticsLevelComplete.Invoke(3); },
         "NewProgressionEvent Complete level 3", "GA.LevelComplete level: 3"},
        {"level fail", [] { Trevic::ActionsAnalyticsLevelFail.Invoke(4); },
         "NewProgressionEvent Fail level 4", "GA.LevelFail level: 4"},
        {"minute", [] { Trevic::ActionsAnalyticsMinutePlayed.Invoke(5); },
         "NewProgressionEvent Complete 5_Min_Played", "GA.MinutePlayed minute: 5"},
        {"tutorial start", [] { Trevic::ActionsAnalyticsTutorialStart.Invoke("walk"); },
         "NewProgressionEvent Start Tutorial walk", "GA.TutorialStart tutorialName: walk"},
        {"tutorial complete", [] { Trevic::ActionsAnalyticsTutorialComplete.Invoke("walk"); },
         "NewProgressionEvent Complete Tutorial walk", "GA.TutorialComplete tutorialName: walk"},
        {"first interstitial", [] { Trevic::ActionsAnalyticsFirstInterstitial.Invoke(); },
         "NewProgressionEvent Complete First_Inter", "GA.FirstInterstitial"},
        {"first banner", [] { Trevic::ActionsAnalyticsFirstBanner.Invoke(); },
         "NewProgressionEvent Complete First_Banner", "GA.FirstBanner"},
        {"first rewarded", [] { Trevic::ActionsAnalyticsFirstRewarded.Invoke("chest"); },
         "NewProgressionEvent Complete First_Rewarded chest", "GA.FirstRewarded placement: chest"},
        {"first purchase", [] { Trevic::ActionsAnalyticsFirstPurchase.Invoke("gems_100"); },
         "NewProgressionEvent Complete First_Purchase gems_100", "GA.FirstPurchase productId: gems_100"},
        {"area", [] { Trevic::ActionsAnalyticsAreaUnlocked.Invoke("farm"); },
         "NewProgressionEvent Complete Area_Unlocked farm", "GA.AreaUnlock areaName: farm"},
        {"feature", [] { Trevic::ActionsAnalyticsFeatureUnlocked.Invoke("lab"); },
         "NewProgressionEvent Complete Feature_Unlocked lab", "GA.FeatureUnlock featureName: lab"},
        {"character", [] { Trevic::ActionsAnalyticsCharacterUnlocked.Invoke("bot"); },
         "NewProgressionEvent Complete Character_Unlocked bot", "GA.CharacterUnlock characterName: bot"},
        {"economy",
         [] { Trevic::ActionsAnalyticsGameEconomyChanged.Invoke(":Spent_Soft_Currency", 25, "gem", "farm"); },
         "NewDesignEvent GameEconomy::Spent_Soft_Currency:gem 25", ""},
        {"custom value", [] { Trevic::ActionsAnalyticsCustomEvent.Invoke("Trevic_Custom:Tap", 2.5f); },
         "NewDesignEvent Trevic_Custom:Tap 2.5", "GA.CustomEvent key: Trevic_Custom:Tap , value: 2.5"},
        {"custom NaN", [nan] { Trevic::ActionsAnalyticsCustomEvent.Invoke("k", nan); }, "NewDesignEvent k",
         "GA.CustomEvent key: k , value: NaN"},
        {"custom infinity", [inf] { Trevic::ActionsAnalyticsCustomEvent.Invoke("k", inf); },
         "NewDesignEvent k Infinity", "GA.CustomEvent key: k , value: Infinity"},
        {"custom minus infinity", [inf] { Trevic::ActionsAnalyticsCustomEvent.Invoke("k", -inf); },
         "NewDesignEvent k -Infinity", "GA.CustomEvent key: k , value: -Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameAnalytics::Reset();
        // The flag is set by hand instead of initialising again, because a second Initialize would
        // add its own entries to the journal compared below.
        GameAnalytics::SetInitializeCalled(true);
        log->Clear();
        c.raise();
        // Comparing the whole journal also catches an event that is sent twice.
        EXPECT_EQ(GameAnalytics::journal(), std::vector<std::string>{c.sent});
        const std::vector<std::string> lines = LinesOf("GA.");
        EXPECT_EQ(lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
}

TEST_F(GameAnalyticsAdapterTest, MapEventsAreNotItsBusiness) {
    Trevic::ActionsAnalyticsCustomEventDictionary.Invoke("k", TrevicParameters{{"a", 1}});
    // An empty journal means the event was not handed on at all. The adapter is not initialised
    // here, but that alone would not hide an event: the next test shows such events journaled as
    // "(not submitted)".
    EXPECT_TRUE(GameAnalytics::journal().empty());
}

TEST_F(GameAnalyticsAdapterTest, EventsBeforeInitializationAndWithoutConsentAreHandedOnNotSubmitted) {
    // Level 1 is raised before initialisation and level 2 after it without consent. The adapter
    // passes on both without holding back or queueing either, and it is the journal that marks
    // them as not submitted.
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    Initialize(kNoConsent.privacy);
    Trevic::ActionsAnalyticsLevelStart.Invoke(2);
    EXPECT_EQ(GameAnalytics::journal(),
              (std::vector<std::string>{"NewProgressionEvent Start level 1 (not submitted)",
                                        "SetEnabledEventSubmission False", "Initialize",
                                        "NewProgressionEvent Start level 2 (not submitted)"}));
}

TEST_F(GameAnalyticsAdapterTest, NoGameAnalyticsObjectSkipsTheLookup) {
    // Without the object the component stays null, yet Initialize is still reached and no
    // exception is logged.
    adapter->sceneObjectGameAnalytics = nullptr;
    Initialize(kConsent.privacy);
    EXPECT_EQ(adapter->componentGameAnalytics(), nullptr);
    EXPECT_TRUE(GameAnalytics::IsInitializeCalled());
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

class GameAnalyticsInEditorTest : public PartnerTest {
  protected:
    // The adapter is left for the test to create, since creating it in the editor already writes
    // to the GameAnalytics settings that the test checks.
    GameAnalyticsInEditorTest() {
        settings.editor = true;
        Restart();
    }
};

TEST_F(GameAnalyticsInEditorTest, CreationSwitchesTheSettingsSubmissionsOffAndDestructionOnAndNothingIsSent) {
    auto* adapter = Add<TrevicGameAnalytics>("GA");
    EXPECT_FALSE(GameAnalytics::submitErrors());
    EXPECT_FALSE(GameAnalytics::submitFpsAverage());
    EXPECT_FALSE(GameAnalytics::submitFpsCritical());
    // Consent is given here so that a refusal cannot be the reason why Initialize is not called.
    const Privacy consent = kConsent.privacy;
    Trevic::ActionsAnalyticsInit.at(0).function()(consent.UserId(), consent.Consent(), consent.Ccpa(), {}, {},
                                                  nullptr);
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    Trevic::ActionsAnalyticsCustomEvent.Invoke("k", 1.0f);
    EXPECT_FALSE(GameAnalytics::IsInitializeCalled());
    engine::Destroy(adapter->gameObject());
    // The frame lets the destruction take place before the settings are read again.
    Step();
    EXPECT_TRUE(GameAnalytics::submitErrors());
    EXPECT_TRUE(GameAnalytics::submitFpsAverage());
    EXPECT_TRUE(GameAnalytics::submitFpsCritical());
    // Six entries make up the whole journal: three switches off at creation and the same three on
    // at destruction. Nothing stands between them, so the initialisation, the level start and the
    // custom event left no trace.
    EXPECT_EQ(GameAnalytics::journal(),
              (std::vector<std::string>{"SetSubmitErrors False", "SetSubmitFpsAverage False",
                                        "SetSubmitFpsCritical False", "SetSubmitErrors True",
                                        "SetSubmitFpsAverage True", "SetSubmitFpsCritical True"}));
}

}  // namespace
}  // namespace partner_tests
