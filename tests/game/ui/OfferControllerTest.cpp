// The rewarded resource offer: when play time counts, the slides, the grant
// on a successful ad and the toast on a failed one.
#include <gtest/gtest.h>

#include "app/ads/AdsManager.h"
#include "app/flow/GameManager.h"
#include "app/popups/ToastMessagePopup.h"
#include "game/dungeon/DungeonManager.h"
#include "game/ui/OfferCanvasController.h"
#include "game/ui/OfferController.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/app/ads/AdsRig.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/game/economy/EconomyRows.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Ads = ovrel::AdsIntegration;
using Ads::AdResult;
using Ads::AdType;
using game::OfferController;
using game::ResourceType;

// Frames of a tenth of a second keep minutes of play to a few thousand steps. The waits and
// tolerances below are chosen for this length.
constexpr double kDt = 0.1;

// What the offer's scene holds besides the offer and the ads manager.
struct Scene {
    // Tests fill this by position, as in {true, true, true, false} for a scene without resource
    // counters, so a new or moved field changes what those lists mean.
    bool gameManager = true;
    bool levelActive = true;
    bool dungeonManager = true;
    bool resources = true;
};

class OfferTest : public testing_support::EngineTest {
  protected:
    // Leaves the offer one frame old, with 0.1 s already on its timer when time counts. The
    // expected times below include that frame.
    void Build(Scene scene = {}) {
        engine->Build([&] {
            if (scene.gameManager) {
                gameManager = engine::GameObject::Create("GameManager")->AddComponent<ovrel::GameManager>();
                gameManager->isLevelActive = scene.levelActive;
            }
            if (scene.dungeonManager)
                engine::GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>();
            // Gem starts at 5, so a granted reward of 50 reads 55 and a refused one stays at 5.
            if (scene.resources) economy_test::BuildRows({{ResourceType::Gem, 5}});
            engine::GameObject* ads = engine::GameObject::Create("Ads");
            // Records each request and answers when a test calls Report, so the test decides when
            // an ad ends and how.
            provider = ads->AddComponent<ads_tests::ManualProvider>();
            ads->AddComponent<Ads::AdsManager>();

            engine::GameObject* canvas = popup_rig::PopupCanvas("OfferCanvas", 90);
            canvas->AddComponent<game::OfferCanvasController>();
            engine::GameObject* anchor = engine::GameObject::Create("OfferAnchor", &canvas->transform());
            auto* anchorRect = anchor->AddComponent<engine::RectTransform>();
            // The button hangs from the middle of the canvas's right edge, and a larger x lies
            // further to the right: the hidden place is right of the shown one.
            anchorRect->anchorMin = anchorRect->anchorMax = {1, 0.5f};
            engine::GameObject* button = engine::GameObject::Create("OfferButton", &anchor->transform());
            button->AddComponent<engine::RectTransform>()->sizeDelta = {180, 180};
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            offer = button->AddComponent<OfferController>();
            offer->requestParameters = {AdType::Rewarded, "resource_offer"};
            offer->resourceType = ResourceType::Gem;
            offer->amount = 50;
        });
        toast = popup_rig::BuildPopup<ovrel::ToastMessagePopup>(
            "Toast", nullptr, true, [](ovrel::ToastMessagePopup& t, engine::GameObject& panel) {
                t.messageLabel =
                    engine::GameObject::Create("Message", &panel.transform())->AddComponent<engine::Text>();
            });
        Step(kDt);
        rect = offer->GetComponent<engine::RectTransform>();
        // Set by hand after the first frame, so the first slide has a known start.
        rect->SetLocalPosition({OfferController::kHiddenX, 0, 0});
    }

    // Steps `seconds` of frames.
    void Run(double seconds) {
        // Rounded because the division can land just under a whole number: 0.3 / 0.1 is
        // 2.9999999999999996 in doubles, and cutting it would lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) Step(kDt);
    }
    float X() const { return rect->localPosition().x; }
    // Read from the timer, which stands still while the offer is up. It turns true as the slide in
    // begins, so the place on screen is checked apart, through X.
    bool Shown() const { return !offer->isTimerActive; }
    void Tap() { offer->adButton->onClick.Raise(); }

    ovrel::GameManager* gameManager = nullptr;
    ads_tests::ManualProvider* provider = nullptr;
    OfferController* offer = nullptr;
    ovrel::ToastMessagePopup* toast = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(OfferTest, TheFirstOfferSlidesInAfterAMinuteOfActivePlayAndARewardGrantsAndSlidesItOut) {
    Build();
    // With the frame from Build this makes 59.6 s, still under the minute; the next 0.7 s bring it
    // to 60.3.
    Run(59.5);
    EXPECT_FALSE(Shown());
    Run(0.7);
    ASSERT_TRUE(Shown());
    // The longer wait is already set at the first showing, ready for the one after it.
    EXPECT_EQ(offer->OfferShownDuration, OfferController::kLaterWait);
    Run(0.6);
    EXPECT_FLOAT_EQ(X(), OfferController::kShownX);
    // On screen until the reward: time passes, nothing moves.
    Run(300);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), OfferController::kShownX);

    Tap();
    ASSERT_EQ(provider->requests.size(), 1u);
    EXPECT_EQ(provider->requests[0].rwItem, "resource_offer");
    provider->Report(AdType::Rewarded, AdResult::Success);
    // Long enough for the result to be delivered and the slide out to start, but not to finish.
    Run(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_GT(X(), OfferController::kShownX);
    Run(0.5);
    EXPECT_FLOAT_EQ(X(), OfferController::kHiddenX);
    Run(3);  // the counter animation
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 55);

    // The next showing comes 180 s after the reward.
    Run(175);
    // Since the reward 0.3 + 0.5 + 3 + 175 = 178.8 s have passed, just short of 180; six more
    // seconds cross it.
    EXPECT_FALSE(Shown());
    Run(6);
    EXPECT_TRUE(Shown());
}

TEST_F(OfferTest, TheSlideInOvershootsAndTheSlideOutIsLinear) {
    Build();
    Run(60.05);
    ASSERT_TRUE(Shown());
    float least = X();
    // The overshoot lasts a few frames and then settles back, so the smallest x is kept over the
    // slide instead of reading one frame.
    for (int i = 0; i < 5; ++i) {
        Step(kDt);
        least = std::min(least, X());
    }
    EXPECT_LT(least, OfferController::kShownX) << "out-back passes its end";
    EXPECT_FLOAT_EQ(rect->localPosition().y, 0);
    Tap();
    provider->Report(AdType::Rewarded, AdResult::Success);
    Step(kDt);  // delivery
    const float start = X();
    Step(kDt);
    const float a = X();
    Step(kDt);
    const float b = X();
    // At a constant speed two frames of equal length cover the same distance; an eased slide would
    // differ.
    EXPECT_NEAR(b - a, a - start, 1e-3);
}

TEST_F(OfferTest, AFailedAdShowsTheToastKeepsTheOfferAndANewTapAsksAgain) {
    Build();
    Run(60.5);
    ASSERT_TRUE(Shown());
    Tap();
    provider->Report(AdType::Rewarded, AdResult::Fail);
    Run(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), OfferController::kShownX);
    EXPECT_EQ(toast->messageLabel->text, OfferController::kErrorText);
    EXPECT_EQ(economy_test::Count(ResourceType::Gem), 5);
    // A failed ad must leave nothing pending, or this tap would not reach the provider as a second
    // request.
    Tap();
    EXPECT_EQ(provider->requests.size(), 2u);
    provider->Report(AdType::Rewarded, AdResult::Success);
    Run(1);
    EXPECT_FALSE(Shown());
}

TEST_F(OfferTest, TimeCountsOnlyWithAnActiveLevelUnpausedAndNeverWithoutADungeonManager) {
    struct Case {
        std::string name;
        Scene scene;
        bool paused;
        bool shows;
        float timer;  // seconds counted at the end, to within a frame
    };
    // Without a dungeon manager time does count, 61 s plus the frame from Build, yet the offer
    // stays away. Without a game manager or an active level the timer stays at 0.
    const std::vector<Case> cases = {
        {"active level", {}, false, true, 0},  // restarted at the showing, stopped while shown
        {"no game manager", {false, true, true, true}, false, false, 0},
        {"level inactive", {true, false, true, true}, false, false, 0},
        {"no dungeon manager", {true, true, false, true}, false, false, 61.1f},
        {"paused", {}, true, false, 0.1f},  // the frame before the pause
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build(c.scene);
        // Paused after Build, so that build's one frame was still counted: this is the 0.1 in the
        // last case.
        if (c.paused) engine::Time::SetTimeScale(0);
        Run(61);
        EXPECT_EQ(Shown(), c.shows);
        // The tolerance is a little over one frame of 0.1 s.
        EXPECT_NEAR(offer->timer, c.timer, 0.11);
    }
}

TEST_F(OfferTest, TimeInADungeonKeepsCountingAndTheOfferComesAsSoonAsThePlayerIsOut) {
    Build();
    game::DungeonManager::instance->data.inDungeon = true;
    // 70.1 s is well past the wait, so being in the dungeon is the one thing that holds the offer
    // back, and a single frame outside is enough to show it.
    Run(70);
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(offer->timer, 70.1, 0.11);
    game::DungeonManager::instance->data.inDungeon = false;
    Step(kDt);
    EXPECT_TRUE(Shown());
}

TEST_F(OfferTest, AMissingResourceCounterLosesTheRewardWithAnErrorAndNothingElse) {
    Build({true, true, true, false});
    Run(60.5);
    ASSERT_TRUE(Shown());
    Tap();
    provider->Report(AdType::Rewarded, AdResult::Success);
    Run(1);
    // The offer still slides out and starts its next wait, although there was no counter to pay
    // into.
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log->Contains("The offer's reward is lost: no Gem counter"));
}

TEST_F(OfferTest, TheCanvasSurvivesSceneLoads) {
    // The second scene is empty, so an offer alive after the load must have come through from the
    // first one.
    AddScene(1, "Next", [] {});
    Build();
    engine->LoadScene(1);
    Steps(3);
    ASSERT_TRUE(engine::Ref<OfferController>(offer));
}

}  // namespace
