/*
 * Checks what damage does to an enemy: health, events, damage text, return to the pool, the ending
 * popup and the health bar. Half a second of scale-up after a spawn matters throughout, because
 * hits in it lower health but raise no damage event. Tests therefore either run 40 steps first,
 * about 0.67 s, or hit early on purpose. The first fixture adds popup and damage texts to the
 * scene, and the second leaves them out to look at the bar alone.
 */
#include <gtest/gtest.h>

#include "game/dungeon/EndingPopup.h"
#include "game/ui/DamageCounterManager.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/game/enemies/EnemyTestScene.h"
#include "tests/game/ui/DamageTextScene.h"

using namespace engine;
using namespace enemy_test;

namespace {

class EnemyUnitTest : public EnemyTest {
  protected:
    EnemyUnitTest() {
        MakePlayer({0, 0, 0});
        MakeSystem();
        engine->Build([&] {
            GameObject* ending = GameObject::Create("Ending");
            ending->AddComponent<engine::CanvasGroup>();
            ending->AddComponent<ovrel::CanvasVisibilityController>();
            popup = ending->AddComponent<game::EndingPopup>();
        });
        // Counts showings, so tests can check both that the popup came and that it had not come
        // yet.
        popup->PopupShownEvent.Add([this] { ++shown; });
        recipe = MakePool();
        texts = damage_text_test::MakeDamageTexts(*engine);
        Settle();
    }
    game::EnemyPoolable* SpawnReady(float health = 20) {
        auto* e = Spawn(*recipe, {0, 0, 10}, health);
        Steps(40);  // past the 0.5 s spawn scale-up
        return e;
    }

    damage_text_test::DamageTexts texts;
    game::EndingPopup* popup = nullptr;
    int shown = 0;
    std::shared_ptr<ovrel::PoolRecipe> recipe;
};

TEST_F(EnemyUnitTest, AKillingHitRaisesDeathOnceReturnsToThePoolAndIsShown) {
    auto* e = SpawnReady(20);
    // Taken before the kill and used after it: a pooled enemy is parked, not destroyed, so the
    // unit can still be read and hit again.
    game::EnemyUnit* u = e->unit.get();
    int deaths = 0, damaged = 0;
    u->DeathEvent.Add([&](game::EnemyUnit&) { ++deaths; });
    u->DamageTakenEvent.Add([&](game::EnemyUnit::DamageEventArgs) { ++damaged; });
    ASSERT_TRUE(u->coll->enabled());

    u->TakeDamage(30);
    // Health is not clamped at zero, 20 - 30 = -10, and the text shows the full 30 and not the 20
    // that was left.
    EXPECT_FLOAT_EQ(u->GetCurrentHealth(), -10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damaged, 0);
    EXPECT_TRUE(e->insidePool);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    ASSERT_EQ(texts.Shown().size(), 1u);
    EXPECT_EQ(texts.Shown()[0]->counter->text, "30");
    EXPECT_EQ(texts.Shown()[0]->transform().localScale(), (Vector3{1, 1, 1}));

    u->TakeDamage(5);  // dead: nothing more
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(texts.Shown().size(), 1u);
    EXPECT_FLOAT_EQ(u->GetCurrentHealth(), -10);
}

TEST_F(EnemyUnitTest, ASurvivedHitRaisesTheDamageEventWithHealthBefore) {
    auto* e = SpawnReady(20);
    game::EnemyUnit::DamageEventArgs got;
    int damaged = 0;
    e->unit->DamageTakenEvent.Add([&](game::EnemyUnit::DamageEventArgs a) {
        got = a;
        ++damaged;
    });
    e->unit->TakeDamage(5);
    EXPECT_EQ(damaged, 1);
    EXPECT_FLOAT_EQ(got.takenDamage, 5);
    EXPECT_FLOAT_EQ(got.healthBefore, 20);
    EXPECT_EQ(got.unit, e->unit.get());
    EXPECT_FLOAT_EQ(e->unit->GetCurrentHealth(), 15);
}

// 20 - 20 = 0 already counts as dead; survival needs health above zero.
TEST_F(EnemyUnitTest, AHitLeavingExactlyZeroKills) {
    auto* e = SpawnReady(20);
    int deaths = 0;
    e->unit->DeathEvent.Add([&](game::EnemyUnit&) { ++deaths; });
    e->unit->TakeDamage(20);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(e->insidePool);
}

TEST_F(EnemyUnitTest, DuringTheSpawnScaleUpTheColliderIsOffAndNoDamageEventIsRaised) {
    auto* e = Spawn(*recipe, {0, 0, 10}, 20);
    int damaged = 0, deaths = 0;
    e->unit->DamageTakenEvent.Add([&](game::EnemyUnit::DamageEventArgs) { ++damaged; });
    e->unit->DeathEvent.Add([&](game::EnemyUnit&) { ++deaths; });
    Step();
    EXPECT_FALSE(e->unit->coll->enabled());
    // Only the event is held back in the window. Health still drops, 20 - 5 = 15, and the damage
    // text still appears.
    e->unit->TakeDamage(5);
    EXPECT_EQ(damaged, 0);
    EXPECT_FLOAT_EQ(e->unit->GetCurrentHealth(), 15);
    EXPECT_EQ(texts.Shown().size(), 1u);
    e->unit->TakeDamage(15);  // a killing hit in the window still kills
    EXPECT_EQ(deaths, 1);
}

// 10 steps are about 0.17 s, still inside the scale-up, and 40 steps are about 0.67 s, past its
// end.
TEST_F(EnemyUnitTest, TheSpawnScaleUpSwitchesTheColliderOnAfterHalfASecond) {
    auto* e = Spawn(*recipe, {0, 0, 10}, 20);
    Transform* mesh = e->movement->meshHolder.get();
    Steps(10);
    EXPECT_FALSE(e->unit->coll->enabled());
    EXPECT_LT(mesh->localScale().x, 1);
    Steps(30);
    EXPECT_TRUE(e->unit->coll->enabled());
    EXPECT_FLOAT_EQ(mesh->localScale().x, 1);
}

// A tween left running from the first life would end about 0.17 s after the respawn and enable the
// collider too soon. The check after 15 steps (0.25 s) lies past that moment but before the new
// tween's 0.5 s; after 35 steps (0.58 s) the collider must be on.
TEST_F(EnemyUnitTest, AQuickDeathAndRespawnNeverSwitchesTheColliderOnEarly) {
    auto* first = Spawn(*recipe, {0, 0, 10}, 20);
    Steps(20);  // 0.33 s into the scale-up
    first->unit->TakeDamage(100);
    // The pool hands out the oldest parked enemy: cycle the others through
    // until the same one comes out again, all within this frame.
    game::EnemyPoolable* again = nullptr;
    // With a pool of four, the three others come out first and are killed straight back into the
    // queue behind the first enemy, so it returns on the fourth request. The limit of 8 only keeps
    // the loop finite.
    for (int i = 0; i < 8 && again != first; ++i) {
        again = Spawn(*recipe, {0, 0, 10}, 20);
        if (again != first) again->unit->TakeDamage(100);
    }
    ASSERT_EQ(again, first);
    Steps(15);  // the old tween would have ended here
    EXPECT_FALSE(first->unit->coll->enabled());
    Steps(20);
    EXPECT_TRUE(first->unit->coll->enabled());
}

TEST_F(EnemyUnitTest, ABossDeathShowsTheEndingPopupAfterListenersAndThePoolReturn) {
    auto* e = SpawnReady(10);
    e->unit->type = game::EnemyType::Boss;
    // Starts as true so that the check below also fails if the death listener never ran.
    bool insideAtDeath = true;
    e->unit->DeathEvent.Add([&](game::EnemyUnit&) {
        insideAtDeath = e->insidePool;
        EXPECT_EQ(shown, 0);
    });
    // Together with the death listener this fixes the order: death event first, then pool return,
    // and the popup last.
    e->PoolReturnEvent.Add([&](ovrel::StandardPoolable&) { EXPECT_EQ(shown, 0); });
    e->unit->TakeDamage(10);
    EXPECT_FALSE(insideAtDeath);
    EXPECT_EQ(shown, 1);
}

TEST_F(EnemyUnitTest, WithoutCounterOrPopupADeathStillWorks) {
    Destroy(texts.manager->gameObject());
    Destroy(popup->gameObject());
    // Lets the destruction take effect before an enemy dies without the two objects.
    Step();
    auto* e = SpawnReady(10);
    e->unit->type = game::EnemyType::Boss;
    e->unit->TakeDamage(50);
    EXPECT_TRUE(e->insidePool);
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(EnemyUnitTest, APlacedEnemyIsSetUpAtStartAndDestroyedOnDeath) {
    auto* e = PlaceEnemy({0, 0, 8}, {}, 20);
    Steps(40);
    EXPECT_TRUE(e->unit->coll->enabled());
    // An index of zero or more shows that an enemy placed without a pool was registered with the
    // movement system too.
    EXPECT_GE(e->movement->GetSystemIndex(), 0);
    GameObject* g = e->gameObject();
    // A raw pointer would not show that the object is gone; the Ref turns false once it is
    // destroyed.
    Ref<GameObject> ref = g;
    e->unit->TakeDamage(100);
    Step();
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

class EnemyHealthBarTest : public EnemyTest {
  protected:
    EnemyHealthBarTest() {
        MakePlayer({0, 0, 0});
        MakeSystem();
        recipe = MakePool();
        Settle();
    }
    // Reads the value back from the renderer's property block, so the test sees what is handed to
    // the material and not just the component's own fields.
    static float Alpha(game::EnemyHealthBar* bar) {
        MaterialPropertyBlock b;
        bar->healthBar->GetPropertyBlock(b);
        return b.GetFloat("_Alpha");
    }
    static float Ratio(game::EnemyHealthBar* bar) {
        MaterialPropertyBlock b;
        bar->healthBar->GetPropertyBlock(b);
        return b.GetFloat("_Ratio");
    }
    std::shared_ptr<ovrel::PoolRecipe> recipe;
};

TEST_F(EnemyHealthBarTest, TheBarFadesInAtTheFirstSurvivedHitAndItsFillBlendsTowardTheRatio) {
    auto* e = Spawn(*recipe, {0, 0, 10}, 20);
    auto* bar = e->gameObject()->GetComponentInChildren<game::EnemyHealthBar>();
    // Health drops to 18 without an event, so the bar stays hidden and its fill stays at 1 until
    // the next hit.
    e->unit->TakeDamage(2);  // in the spawn window: no damage event
    Steps(40);
    EXPECT_FALSE(bar->visible);
    EXPECT_FLOAT_EQ(Alpha(bar), 0);
    EXPECT_FLOAT_EQ(Ratio(bar), 1);

    // The ratio is taken against the maximum of 20, not the 18 left before this hit: (18 - 9) / 20
    // = 0.45.
    e->unit->TakeDamage(9);  // 9 of 18 left: ratio 0.45
    Steps(5);
    EXPECT_TRUE(bar->visible);
    const float early = Ratio(bar);
    EXPECT_LT(early, 1);
    EXPECT_GT(early, 0.45f);  // blending, not jumping
    Steps(40);
    EXPECT_FLOAT_EQ(Alpha(bar), 1);
    EXPECT_NEAR(Ratio(bar), 0.45f, 0.02f);
}

TEST_F(EnemyHealthBarTest, ARespawnHidesTheBarAndRefillsIt) {
    auto* e = Spawn(*recipe, {0, 0, 10}, 20);
    auto* bar = e->gameObject()->GetComponentInChildren<game::EnemyHealthBar>();
    Steps(40);
    e->unit->TakeDamage(10);
    Steps(40);
    ASSERT_TRUE(bar->visible);
    e->Dispose();
    // No step follows, so the bar must be hidden and full at once. A fade or a blend from the old
    // half-full value would fail the checks below.
    e->HandlePoolLeave();
    EXPECT_FALSE(bar->visible);
    EXPECT_FLOAT_EQ(Alpha(bar), 0);
    EXPECT_FLOAT_EQ(bar->ratio.currentValue, 1);
}

}  // namespace
