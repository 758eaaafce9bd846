// Interaction zones: filling while the living player stands inside, firing
// once, draining outside, and what never fills.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/base/Interactable.h"
#include "game/base/InteractionArea.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/player/TestPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts its calls, so a test can tell one firing from two; canInteract is the answer the zone
// gets when it asks.
class CountingInteractable : public game::Interactable {
  public:
    int interactions = 0;
    bool canInteract = true;
    void Interact() override { ++interactions; }
    bool CanInteract() const override { return canInteract; }
};

constexpr Vector3 kInside{0, 0, 0};
constexpr Vector3 kOutside{10, 0, 0};
// With one physics step per frame, counting steps also counts stays: a 2 s zone needs about 2 /
// 0.02 = 100 of them.
constexpr double kStep = 0.02;  // one fixed step a frame

class InteractionAreaTest : public testing_support::EngineTest {
  protected:
    // A door with a zone (a 2-unit trigger box around the origin) and its
    // bar, and the player standing outside.
    void Build(float duration, bool withInteractable = true) {
        engine->Build([&] {
            player = player_test::BuildPlayer(kOutside);
            GameObject* door = GameObject::Create("Door");
            // Sits on the parent, since the zone looks for its interactable upwards. Without it
            // target is null.
            if (withInteractable) target = door->AddComponent<CountingInteractable>();
            GameObject* zone = GameObject::Create("Zone", &door->transform());
            auto* box = zone->AddComponent<engine::BoxCollider>();
            box->SetSize({2, 2, 2});
            box->SetTrigger(true);
            area = zone->AddComponent<game::InteractionArea>();
            area->interactionDuration = duration;
            bar = GameObject::Create("Bar", &zone->transform())->AddComponent<engine::MeshRenderer>();
            area->interactionBar = bar;
        });
        // Lets the scene settle with the player outside before a test counts steps.
        Steps(4, kStep);
    }
    void MoveTo(Vector3 p) { player->transform().SetPosition(p); }
    // Steps in and stays `stays` steps after the entering one.
    void Enter(int stays) {
        // The first step after the move is the entry and fills nothing, so Enter(0) gives no stay
        // and Enter(100) gives 100.
        MoveTo(kInside);
        Steps(1 + stays, kStep);
    }
    bool BarShown() const { return bar->enabled(); }
    float BarValue() const {
        engine::MaterialPropertyBlock block;
        bar->GetPropertyBlock(block);
        return block.GetFloat(game::InteractionArea::progressID);
    }

  public:
    // Public because the lambdas in NothingFillsTheBar reach these through an InteractionAreaTest
    // reference, which C++ refuses for protected members inside a derived test class.
    GameObject* player = nullptr;
    CountingInteractable* target = nullptr;
    game::InteractionArea* area = nullptr;
    engine::MeshRenderer* bar = nullptr;
};

// A stay adds 0.02 / 2 = 0.01. After 100 of them the summed floats are still just under 1, so it
// takes one more to fire.
TEST_F(InteractionAreaTest, TheBarIsFullOnTheHundredAndFirstStayOfATwoSecondZone) {
    Build(2);
    EXPECT_FALSE(BarShown());
    Enter(100);
    EXPECT_EQ(target->interactions, 0);
    EXPECT_LT(area->interactProgress, 1);
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(BarValue(), area->interactProgress);
    Steps(1, kStep);
    EXPECT_EQ(target->interactions, 1);
    EXPECT_GE(area->interactProgress, 1);
    EXPECT_FALSE(BarShown()) << "hidden once it has fired";
    EXPECT_EQ(BarValue(), 0);
}

TEST_F(InteractionAreaTest, APartialFillDrainsOutsideAndResumesAtTheSameRate) {
    Build(2);
    Enter(75);  // 1.5 s
    EXPECT_NEAR(area->interactProgress, 0.75f, 1e-4f);
    MoveTo(kOutside);
    Steps(25, kStep);  // 0.5 s outside
    // 25 steps take off 0.25; the tolerance allows for one step of 0.01 more or less.
    EXPECT_NEAR(area->interactProgress, 0.5f, 0.011f);
    EXPECT_TRUE(BarShown());
    // Full about 1 s after coming back (the entering frame still drains one
    // step, as the player is counted only from the first stay).
    Enter(0);
    int stays = 0;
    // The cap ends the loop if the zone never fires. From about 0.49, some 51 stays are needed.
    while (target->interactions == 0 && stays < 100) {
        Steps(1, kStep);
        ++stays;
    }
    EXPECT_GE(stays, 50);
    EXPECT_LE(stays, 52);
}

// The fill of 0.2 is used up after about 10 steps of 0.02. The last one may overshoot and leave a
// small negative rest, which must not go on sinking while the player is away.
TEST_F(InteractionAreaTest, ADrainedBarHidesAtZeroAndStays) {
    Build(1);
    Enter(10);
    MoveTo(kOutside);
    Steps(30, kStep);
    EXPECT_LE(area->interactProgress, 0);
    EXPECT_GT(area->interactProgress, -0.03f) << "at most one step below 0";
    EXPECT_FALSE(BarShown());
    const float rest = area->interactProgress;
    Steps(10, kStep);
    EXPECT_EQ(area->interactProgress, rest);
}

// Leaving drops a full fill straight to 0, where draining would still show about 0.96 after two
// steps. Then 10 + 41 = 51 stays fill the 1 s zone again.
TEST_F(InteractionAreaTest, ItFiresOncePerStayAndAgainFromZeroAfterLeaving) {
    Build(1);
    Enter(51);
    EXPECT_EQ(target->interactions, 1);
    Steps(200, kStep);
    EXPECT_EQ(target->interactions, 1) << "staying does not fire again";
    MoveTo(kOutside);
    Steps(2, kStep);
    EXPECT_EQ(area->interactProgress, 0) << "a full fill is reset on leaving";
    EXPECT_FALSE(BarShown());
    Enter(10);
    EXPECT_NEAR(area->interactProgress, 0.2f, 1e-4f);
    Steps(41, kStep);
    EXPECT_EQ(target->interactions, 2);
}

TEST_F(InteractionAreaTest, NothingFillsTheBar) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get the fixture
        // as their argument.
        void (*arrange)(InteractionAreaTest&);
    };
    const Case cases[] = {
        {"a dead player",
         [](InteractionAreaTest& t) { t.player->GetComponent<game::PlayerUnit>()->data.currentHealth = 0; }},
        {"an interactable that cannot interact",
         [](InteractionAreaTest& t) { t.target->canInteract = false; }},
        {"a body that is not the player",
         [](InteractionAreaTest& t) {
             // The real player is sent far off and the fixture's pointer turned to the crate, so
             // Enter moves the crate into the zone. Without gravity it does not fall out.
             t.player->transform().SetPosition({50, 0, 0});
             GameObject* crate = GameObject::Create("Crate");
             crate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
             crate->AddComponent<engine::SphereCollider>();
             t.player = crate;
         }},
        {"a paused game", [](InteractionAreaTest&) { engine::Time::SetTimeScale(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build(1);
        c.arrange(*this);
        Enter(100);
        EXPECT_EQ(area->interactProgress, 0);
        EXPECT_EQ(target->interactions, 0);
        EXPECT_FALSE(BarShown());
    }
}

// At time scale 0 the progress holds both ways, even when the player leaves during the pause;
// draining begins once time runs again.
TEST_F(InteractionAreaTest, APausedGameNeitherFillsNorDrains) {
    Build(2);
    Enter(20);
    const float filled = area->interactProgress;
    engine::Time::SetTimeScale(0);
    Steps(50, kStep);
    EXPECT_EQ(area->interactProgress, filled);
    MoveTo(kOutside);
    Steps(50, kStep);
    EXPECT_EQ(area->interactProgress, filled);
    EXPECT_TRUE(BarShown());
    engine::Time::SetTimeScale(1);
    Steps(5, kStep);
    EXPECT_LT(area->interactProgress, filled);
}

// Dividing a step by these durations gives infinity, a negative number or NaN, so progress has to
// become 1 without the division. A check for d <= 0 alone would miss NaN, which fails every such
// comparison.
TEST_F(InteractionAreaTest, ADurationNotAboveZeroFiresOnTheFirstCountedStayAtExactlyOne) {
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(duration);
        Restart();
        Build(duration);
        Enter(0);
        EXPECT_EQ(target->interactions, 0) << "the entering step is not a stay";
        Steps(1, kStep);
        EXPECT_EQ(target->interactions, 1);
        EXPECT_EQ(area->interactProgress, 1);
        MoveTo(kOutside);
        Steps(3, kStep);
        EXPECT_EQ(area->interactProgress, 0);
        EXPECT_FALSE(std::isnan(BarValue()));
    }
}

// The second count is taken after a hundred stays, so it shows that the error is not repeated per
// frame.
TEST_F(InteractionAreaTest, AZoneWithoutAnInteractableLogsOnceAndNeverFills) {
    Build(1, false);
    EXPECT_EQ(log->Count(engine::LogType::Error, "Door/Zone has no interactable in its parents"), 1);
    Enter(100);
    EXPECT_EQ(area->interactProgress, 0);
    EXPECT_EQ(log->Count(engine::LogType::Error, "InteractionArea"), 1);
}

}  // namespace
