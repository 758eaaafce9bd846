// Gem plants on the shared timer, the time-away credit, the pipes and the
// seed's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/popups/ToastMessagePopup.h"
#include "game/base/FarmPipeAnimator.h"
#include "game/dungeon/DungeonManager.h"
#include "game/economy/ResourceSpawnManager.h"
#include "kit/pooling/PoolingManager.h"
#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/base/FarmTestScene.h"

namespace farm_test {
namespace {

class GemPlantTest : public FarmTest {
  protected:
    // Starting with no gems makes the counter show yields alone, and a half-second fill without
    // delay fits several cycles into a few steps. A test can still change these before Build.
    GemPlantTest() {
        gems = 0;
        cooldown = 0.5f;
        delay = 0;
    }
    int GemCount() const { return economy_test::Count(ResourceType::Gem); }
    // Stores the states as given, 2 being Active, so it must run before Build restores them.
    void StoreActive(std::vector<int> states) {
        game::FarmController::Data d;
        d.farmSlotStates = std::move(states);
        Store(d);
    }
};

// Slot 0 yields 2 a cycle and slot 1 yields 3 on one shared timer. A cycle in which the growing
// plant paid as well would add 5, which 2 does not divide. Once both are grown, a single cycle
// brings more than 2.
TEST_F(GemPlantTest, AFreshPlantMissesYieldsUntilFullyGrownWhileTheBarFills) {
    slotCosts = {Gems(0), Gems(0)};
    StoreActive({2});
    Build();
    Steps(90);  // the restored plant has grown and yields
    const int before = GemCount();
    EXPECT_GT(before, 0);
    Slot(1)->SetCurrentState(State::Active);  // planted now: grows over 1 s
    game::GemPlant* fresh = Slot(1)->GetGemPlant();
    EXPECT_FALSE(fresh->IsGrown());
    Steps(40);  // 2/3 s: at least one shared yield passed
    const int restoredPerCycle = gains[0];
    EXPECT_EQ((GemCount() - before) % restoredPerCycle, 0) << "only the grown plant yielded";
    Steps(60);
    EXPECT_TRUE(fresh->IsGrown());
    const int mid = GemCount();
    Steps(40);
    EXPECT_GT(GemCount() - mid, restoredPerCycle) << "both plants yield once grown";
    EXPECT_EQ(gain->gemPlants.size(), 2u);
}

// The first run leaves slot 0 Unlocked but unplanted for 2 s, four fill times. The second restores
// an active slot, lets it grow and sets the time scale to 0: frames go on, but neither the timer
// nor the counter may move.
TEST_F(GemPlantTest, NothingFillsWhilePausedOrWithoutAPlant) {
    Build();
    Steps(120);
    EXPECT_EQ(GemCount(), 0) << "no active slot";
    Restart();
    StoreActive({2});
    Build();
    Steps(70);
    engine::Time::SetTimeScale(0);
    const float timer = gain->passiveGainTimer;
    const int count = GemCount();
    Steps(120);
    EXPECT_FLOAT_EQ(gain->passiveGainTimer, timer);
    EXPECT_EQ(GemCount(), count);
}

// The rates add up to 1.2, so the fill time is 10 * (1 - 1.2) = -2 s. The timer has to stay at 0,
// and the error must not repeat in each of the 200 frames.
TEST_F(GemPlantTest, AFillTimeNotAboveZeroLogsOnceAndFillsNothing) {
    cooldown = 10;
    boosterRates = {0.6f, 0.6f};
    game::FarmController::Data d;
    d.farmSlotStates = {2};
    d.unlockedFarmSpeedBoosterIndexes = {0, 1};
    Store(d);
    Build();
    Steps(200);
    EXPECT_EQ(log->Count(engine::LogType::Error, "not above 0; the gem farm does not fill"), 1);
    EXPECT_EQ(GemCount(), 0);
    EXPECT_FLOAT_EQ(gain->passiveGainTimer, 0);
}

TEST_F(GemPlantTest, AYieldBeyondTheFreePoolGoesStraightToTheCounter) {
    auto recipe = std::make_shared<ovrel::PoolRecipe>("TestGem");
    // Two pooled gems against a yield of five force the overflow.
    recipe->startingPoolSize = 2;
    recipe->poolablePrefab = "TestGem";
    engine->RegisterPrefab("TestGem", [](engine::Transform* parent) {
        GameObject* g = GameObject::Create("TestGem", parent);
        g->AddComponent<ovrel::StandardPoolable>();
        return g;
    });
    extra = [&] {
        GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>()->poolRecipes = {recipe};
        GameObject::Create("Spawner")->AddComponent<game::ResourceSpawnManager>()->gemRecipe = recipe;
    };
    gains = {5, 0, 0, 0};
    StoreActive({2});
    Build();
    game::GemPlant* plant = Slot(0)->GetGemPlant();
    plant->gemRecipe = recipe;
    // Called directly, before the plant has grown, so the counter holds nothing but this yield.
    // Pick-ups are not counted at once: with 2 of them the counter shows the other 3.
    const game::GemPlant::Yield y = plant->GainPassiveGem(false);
    // Two pooled gems at most: the rest of the five reaches the counter at once.
    EXPECT_EQ(y.pickUps + y.direct, 5);
    EXPECT_GE(y.pickUps, 1);
    EXPECT_LE(y.pickUps, 2);
    EXPECT_EQ(GemCount(), y.direct);
    EXPECT_EQ(plant->gemSpawnFX->GetBurstCount(0), 5) << "the effect emits as many as the yield";
}

// A cycle away lasts 20 + 5 = 25 s, and 95 s hold three whole ones; the last 20 s pay nothing.
// Three cycles of 2 + 3 gems give 15. Slots 2 and 3 are open but unplanted.
TEST_F(GemPlantTest, TheTimeAwayCreditAndItsToast) {
    cooldown = 20;
    delay = 5;
    gains = {2, 3, 0, 0};
    slotCosts = {Gems(0), Gems(0), Gems(0), Gems(0)};
    StoreActive({2, 2});
    ovrel::ToastMessagePopup* toast = nullptr;
    extra = [&] {
        toast = MakePopup<ovrel::ToastMessagePopup>("ToastMessagePopup");
        toast->messageLabel = MakeText("Message", toast->gameObject());
        GameObject::Create("DungeonManager")->AddComponent<game::DungeonManager>()->lastTimeSpentInDungeon =
            95;
    };
    Build();
    Steps(2);
    EXPECT_EQ(GemCount(), 15);
    EXPECT_TRUE(toast->isShown);
    EXPECT_EQ(toast->messageLabel->text, "Gem Farm generated 15 gems while you were in Dungeon");
}

// Only whole cycles of cooldown plus delay pay, so 24 s give nothing and 25 s give one yield. The
// total for 1e30 s has to be capped before it becomes an int, as converting a float outside the
// int range is undefined in C++.
TEST_F(GemPlantTest, TheCreditIsSaneForAnyTimeAndCycle) {
    slotCosts = {Gems(0)};
    gains = {1000000};
    StoreActive({2});
    Build();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float seconds, cooldown, delay;
        long long total;
    } cases[] = {
        {24, 20, 5, 0},                                   // less than one cycle
        {25, 20, 5, 1000000},                             // exactly one
        {nan, 20, 5, 0},                                  // no number
        {inf, 20, 5, 0},                                  //
        {-50, 20, 5, 0},                                  //
        {100, 0, 0, 0},                                   // no cycle length
        {100, -5, 2, 0},                                  //
        {100, 20, nan, 0},                                //
        {1e30f, 20, 5, std::numeric_limits<int>::max()},  // saturates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Written straight to the running controller, so one Build serves all the cases.
        gain->passiveGainCooldown = c.cooldown;
        gain->passiveGainDelay = c.delay;
        EXPECT_EQ(gain->CreditTimeAway(c.seconds), c.total);
    }
}

// Both slots cost gems, so neither is open after Build. Slot 1 and booster 0 raise both flags yet
// move nothing, as no pipe is listed for them. Slot 0 then activates its pipe at once, while the
// tween waits for a later pulse.
TEST_F(GemPlantTest, PipesStayStillUntilASlotAndABoosterAreOpen) {
    game::FarmPipe* pipe = nullptr;
    game::FarmPipeAnimator* animator = nullptr;
    slotCosts = {Gems(10), Gems(10)};
    extra = [&] {
        GameObject* g = GameObject::Create("Pipes", &farm->transform());
        animator = g->AddComponent<game::FarmPipeAnimator>();
        pipe = GameObject::Create("Pipe", &g->transform())->AddComponent<game::FarmPipe>();
        animator->pipeLists = {{{pipe}}};
        animator->farmSlotPipeUnlocks = {{{pipe}}};  // slot 1 has no entry: no pipes
        animator->speedBoosterPipeUnlocks = {};
    };
    Build();
    auto tweening = [&] { return engine::tween::TweenManager::current().IsTweening(&pipe->transform()); };
    Steps(5);
    EXPECT_FALSE(tweening());
    Slot(1)->SetCurrentState(State::Unlocked);
    boosters[0]->Unlock();
    Steps(5);
    EXPECT_FALSE(pipe->isActive) << "slot 1 and booster 0 list no pipe";
    EXPECT_TRUE(animator->farmSlotUnlocked && animator->speedBoosterUnlocked);
    EXPECT_FALSE(tweening());
    Slot(0)->SetCurrentState(State::Unlocked);
    EXPECT_TRUE(pipe->isActive);
    Steps(125);  // the next pulse
    EXPECT_TRUE(tweening());
}

class FarmSeedTest : public testing_support::EngineTest {
  protected:
    // Makes a seed without a farm and a target 10 units along X, so that z shows the jump and x
    // the flight after it.
    game::FarmSeed* Make(float followDuration) {
        game::FarmSeed* seed = nullptr;
        engine->Build([&] {
            seed = GameObject::Create("Seed")->AddComponent<game::FarmSeed>();
            seed->followDuration = followDuration;
            target = GameObject::Create("Target");
            target->transform().SetPosition({10, 0, 0});
        });
        return seed;
    }
    GameObject* target = nullptr;
};

TEST_F(FarmSeedTest, ItJumpsFollowsShrinksAndIsDestroyed) {
    game::FarmSeed* seed = Make(0.5f);
    // The Ref turns false once the seed is destroyed, where the raw pointer would be left
    // dangling.
    engine::Ref<game::FarmSeed> ref = seed;
    seed->InitializeSeed({0, 0, 3}, &target->transform());
    Steps(37);  // the jump
    EXPECT_NEAR(seed->transform().position().z, 3, 0.3) << "landed, the flight just begun";
    // At 1/60 s a step, the 0.5 s flight takes 30 steps: these 15 leave the seed on its way, and
    // the next 20 bring it to x = 10, where it begins to go.
    Steps(15);
    EXPECT_GT(seed->transform().position().x, 0) << "flying to the target";
    EXPECT_FALSE(seed->IsDestroying());
    Steps(20);
    EXPECT_TRUE(seed->IsDestroying());
    EXPECT_NEAR(seed->transform().position().x, 10, 1e-3);
    Steps(45);
    EXPECT_FALSE(ref) << "destroyed after shrinking";
}

// Each case takes away something the flight needs. The seed must then pass from the jump straight
// to its removal, or it would be left lying in the scene.
TEST_F(FarmSeedTest, WithoutATargetItIsDestroyedAfterTheJump) {
    struct Case {
        const char* name;
        float follow;
        bool target, destroyTarget;
    } const cases[] = {
        {"no target", 0.5f, false, false},
        {"no follow time", 0, true, false},
        {"target destroyed in flight", 0.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        game::FarmSeed* seed = Make(c.follow);
        engine::Ref<game::FarmSeed> ref = seed;
        seed->InitializeSeed({0, 0, 3}, c.target ? &target->transform() : nullptr);
        // Done while the seed is still jumping, so the flight would begin towards an object
        // already gone.
        if (c.destroyTarget) engine::Destroy(target);
        Steps(38);
        EXPECT_TRUE(seed->IsDestroying());
        const engine::Vector3 p = seed->transform().position();
        // With a follow time of 0, elapsed time over duration could become 0 / 0, so the position
        // is checked for NaN.
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.z));
        Steps(45);
        EXPECT_FALSE(ref);
    }
}

}  // namespace
}  // namespace farm_test
