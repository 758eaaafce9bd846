/*
 * Checks physics queries in two ways: small scenes whose answers can be worked out by hand, and
 * random scenes where the grid behind a collider snapshot must agree with a scan that tests every
 * shape. The fixture's helpers build one object per collider, and queries then go through the
 * static Physics calls, through a snapshot taken from the PhysicsWorld service, or through command
 * batches run as jobs. The batch tests run twice, with worker threads and synchronously, and
 * mostly compare each result with the same cast made singly. Random scenes use fixed seeds and end
 * with a minimum hit count, so that agreement on nothing but misses cannot pass.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "platform/engine/physics/ColliderSnapshot.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsCommands.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "tests/support/BruteForceCasts.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Each helper makes a new object with a single collider and returns the collider, so a test can go
// on to change its layer, trigger flag or body. The object names matter: the nearest-shape test
// recognises what it hit by them.
class PhysicsQueryTest : public testing_support::EngineTest {
  protected:
    SphereCollider* Sphere(Vector3 p, float r, int layer = 0) {
        GameObject* g = GameObject::Create("sphere");
        g->transform().SetPosition(p);
        g->SetLayer(layer);
        auto* c = g->AddComponent<SphereCollider>();
        c->SetRadius(r);
        return c;
    }
    // The size is the full edge length, so {2, 2, 2} reaches 1 from the centre. OverlapBox takes
    // half sizes instead.
    BoxCollider* Box(Vector3 p, Vector3 size, Quaternion q = Quaternion::identity()) {
        GameObject* g = GameObject::Create("box");
        g->transform().SetPosition(p);
        g->transform().SetRotation(q);
        auto* c = g->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // The height is the whole length along y, caps included: radius 0.5 and height 3 put the cap
    // centres at y = -1 and y = 1.
    CapsuleCollider* Capsule(Vector3 p, float r, float h) {
        GameObject* g = GameObject::Create("capsule");
        g->transform().SetPosition(p);
        auto* c = g->AddComponent<CapsuleCollider>();
        c->SetRadius(r);
        c->SetHeight(h);
        return c;
    }
};

// Tolerance for distances and points worked out by hand. The comparisons with the brute force scan
// use none.
constexpr float kTol = 1e-3f;

// The three shapes stand in a row along z, and the origins at z = 0, 15 and 25 lie in the gaps, so
// that each shape in turn is the nearest one ahead.
TEST_F(PhysicsQueryTest, RaysAndSphereCastsReportTheNearestShapeWithItsDistanceAndNormal) {
    Sphere({0, 0, 10}, 1);
    Box({0, 0, 20}, {2, 2, 2});
    Capsule({0, 0, 30}, 0.5f, 3);
    struct Case {
        Vector3 origin;
        float radius;
        float distance;
        Vector3 normal;
        const char* name;
    };
    // The expected distance is the gap to the near surface less the cast radius. The sphere's near
    // side is at z = 9, giving 9 for a ray and 8.5 for radius 0.5; the box face at 19 seen from 15
    // gives 4 and 3.5. The row at x = y = 0.9 still has its centre line within the face, which
    // reaches 1, so it also gives 3.5.
    for (const Case c :
         {Case{{0, 0, 0}, 0, 9, {0, 0, -1}, "sphere"}, Case{{0, 0, 0}, 0.5f, 8.5f, {0, 0, -1}, "sphere"},
          Case{{0, 0, 15}, 0, 4, {0, 0, -1}, "box"}, Case{{0, 0, 15}, 0.5f, 3.5f, {0, 0, -1}, "box"},
          Case{{0.9f, 0.9f, 15}, 0.5f, 3.5f, {0, 0, -1}, "box"},
          Case{{0, 0, 25}, 0, 4.5f, {0, 0, -1}, "capsule"},
          Case{{0, 0, 25}, 0.25f, 4.25f, {0, 0, -1}, "capsule"}}) {
        RaycastHit hit;
        // A miss must stop the test here, since the checks below read the hit.
        ASSERT_TRUE(Physics::SphereCast(c.origin, c.radius, Vector3::forward(), hit, 100)) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.name;
        EXPECT_NEAR(hit.normal.z, c.normal.z, kTol) << c.name;
        ASSERT_NE(hit.collider(), nullptr);
        EXPECT_EQ(hit.collider()->name(), c.name);
    }
}

TEST_F(PhysicsQueryTest, ASphereCastGrazesABoxEdge) {
    Box({0, 0, 10}, {2, 2, 2});
    // Centre line passes 0.2 beside the edge x = 1, z = 9: the sphere of
    // radius 0.5 meets the edge before the face would have.
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({1.2f, 0, 0}, 0.5f, Vector3::forward(), hit, 100));
    // The sphere's centre is one radius from the edge at the touch. With 0.2 of that sideways,
    // sqrt(0.25 - 0.04) = 0.458 is left along z, so the distance is about 8.542.
    const float expected = 9 - std::sqrt(0.5f * 0.5f - 0.2f * 0.2f);
    EXPECT_NEAR(hit.distance, expected, kTol);
    EXPECT_NEAR(hit.point.x, 1, kTol);
    EXPECT_NEAR(hit.point.z, 9, kTol);
    // At x = 1.6 the centre line passes 0.6 from the box, more than the radius of 0.5.
    EXPECT_FALSE(Physics::SphereCast({1.6f, 0, 0}, 0.5f, Vector3::forward(), hit, 100));
}

// The ray starts at the centre of the first sphere and has to leave it unreported, then meet the
// second at 5 - 1 = 4.
TEST_F(PhysicsQueryTest, ACastThatStartsInsideAColliderDoesNotReportIt) {
    Sphere({0, 0, 0}, 1);
    Sphere({0, 0, 5}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100));
    EXPECT_NEAR(hit.distance, 4, kTol);
}

// The cast passes no maximum distance, so the default has to reach across some ten million units
// of empty space to a row of tiny spheres ending at x = 4.9.
TEST_F(PhysicsQueryTest, AFarAwayOriginStillWalksTheGrid) {
    for (int i = 0; i < 50; ++i) Sphere({static_cast<float>(i) * 0.1f, 0, 0}, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({1e7f, 0, 0}, 0.02f, Vector3::left(), hit));
    // The last sphere's right side is at 4.9 + 0.01 = 4.91. Neighbouring floats near 1e7 are a
    // whole unit apart, hence the wide tolerance.
    EXPECT_NEAR(hit.point.x, 4.91f, 0.5f);
    EXPECT_FALSE(Physics::Raycast({1e7f, 5, 0}, Vector3::left(), hit));
}

// The near side is at distance 9, so limits of 8.9 and 9.1 fall just short of it and just past it.
// The mask holds one bit per layer, and the sphere is on layer 3.
TEST_F(PhysicsQueryTest, MaxDistanceAndLayerMaskLimitHits) {
    Sphere({0, 0, 10}, 1, 3);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 8.9f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 9.1f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100, 1 << 4));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100, 1 << 3));
}

// UseGlobal follows the global switch, while Ignore and Collide override it: the last two rows
// each set the switch against the mode and the mode wins. Casts and overlaps must obey the same
// rule.
TEST_F(PhysicsQueryTest, TriggerModesDecideWhetherTriggersAreHit) {
    Sphere({0, 0, 10}, 1)->SetTrigger(true);
    struct Case {
        bool global;
        QueryTriggerInteraction mode;
        bool hit;
    };
    for (const Case c : {Case{true, QueryTriggerInteraction::UseGlobal, true},
                         Case{false, QueryTriggerInteraction::UseGlobal, false},
                         Case{true, QueryTriggerInteraction::Ignore, false},
                         Case{false, QueryTriggerInteraction::Collide, true}}) {
        // The switch is static state shared by all queries, so each row sets it before asking.
        Physics::SetQueriesHitTriggers(c.global);
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100, -1, c.mode), c.hit);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.1f, -1, c.mode).size(), c.hit ? 1u : 0u);
    }
}

// Moving, disabling and deactivating must show in the very next query, with no step in between.
// Only the destruction is checked after a step.
TEST_F(PhysicsQueryTest, QueriesFollowMovesActivationAndDestruction) {
    SphereCollider* s = Sphere({0, 0, 10}, 1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
    s->transform().SetPosition({5, 0, 10});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
    s->transform().SetPosition({0, 0, 10});
    s->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
    s->SetEnabled(true);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
    Destroy(s->gameObject());
    Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
}

// The sphere is 0.2 * sqrt(2) = 0.283 from the corner of the aligned cube, within its radius of
// 0.3. Turned by 45 degrees, the cube shows it a flat face at distance 1 while the sphere's centre
// is 1.697 away, leaving a gap of 0.697.
TEST_F(PhysicsQueryTest, OverlapBoxHonoursItsOrientation) {
    Sphere({1.2f, 0, 1.2f}, 0.3f);
    // An axis-aligned cube of half size 1 reaches the sphere at its corner; the
    // same cube turned 45 degrees about y does not.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)).size(), 0u);
    // A turned box collider met by an axis-aligned query box.
    Box({5, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0));
    // Turned by 45 degrees, the box's corner reaches sqrt(2) = 1.414 along x, so a small query box
    // at 1.3 lies on it although an unturned box would end at 1.
    EXPECT_EQ(Physics::OverlapBox({5 + 1.3f, 0, 0}, {0.1f, 0.1f, 0.1f}).size(), 1u);
    // On the diagonal the turned face is 1 from the centre. The query box is centred 1.414 out and
    // reaches back 0.141, to 1.273, so they stay apart; an unturned box would have been touched.
    EXPECT_EQ(Physics::OverlapBox({5 + 1.0f, 0, 1.0f}, {0.1f, 0.1f, 0.1f}).size(), 0u);
}

// All ten spheres are in reach of each query, so the returned count shows whether the buffer or
// the scene set the limit.
TEST_F(PhysicsQueryTest, AllocationFreeFormsWriteAtMostTheBufferAndReturnTheCount) {
    for (int i = 0; i < 10; ++i) Sphere({static_cast<float>(i), 0, 0}, 0.3f);
    std::vector<Collider*> buffer(4);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 100, buffer), 4);
    std::vector<Collider*> big(32, nullptr);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 100, big), 10);
    // The slot after the last result keeps its old value.
    EXPECT_EQ(big[10], nullptr);
    std::vector<RaycastHit> hits(3);
    EXPECT_EQ(Physics::SphereCastNonAlloc({-5, 0, 0}, 0.1f, Vector3::right(), hits, 100), 3);
    // Cast results are ordered nearest first even when the buffer is too short for all of them.
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
}

// A scene of many mixed shapes: the grid must give exactly what testing every
// shape gives.
TEST_F(PhysicsQueryTest, TheGridAnswersExactlyLikeABruteForceScan) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60, 60), size(0.2f, 2.5f), unit(-1, 1), angle(0, 360);
    // The shape goes by i % 3 and the layer by i % 5, so every shape occurs on every layer.
    // Heights are squeezed to within 3 of the ground plane, which keeps the scene dense for nearly
    // level casts.
    for (int i = 0; i < 600; ++i) {
        const Vector3 p{pos(rng), pos(rng) * 0.05f, pos(rng)};
        switch (i % 3) {
            case 0:
                Sphere(p, size(rng), i % 5);
                break;
            case 1:
                Box(p, {size(rng), size(rng), size(rng)}, Quaternion::Euler(0, angle(rng), 0))
                    ->gameObject()
                    ->SetLayer(i % 5);
                break;
            default:
                Capsule(p, size(rng) * 0.5f, size(rng) * 2)->gameObject()->SetLayer(i % 5);
        }
    }
    Box({0, -1, 0}, {200, 0.5f, 200});  // a floor in the large list
    // Taken after the last shape is added. Both ways of answering then read the same snapshot, so
    // a difference can only come from how shapes are looked up or tested.
    auto snap = engine->service<PhysicsWorld>().Snapshot();
    int hits = 0;
    // Larger than the 601 shapes in the scene, so neither overlap list is cut short.
    std::vector<int> a(2048), b(2048);
    for (int k = 0; k < 3000; ++k) {
        const Vector3 o{pos(rng), 0.5f, pos(rng)};
        const Vector3 d = Vector3{unit(rng), unit(rng) * 0.2f, unit(rng)}.normalized();
        // Every fourth query is a ray, the others have a radius of up to 1. Every seventh is
        // unlimited in length.
        const float r = k % 4 == 0 ? 0 : size(rng) * 0.4f;
        const float dist = k % 7 == 0 ? Physics::kInfinity : 30;
        // Odd queries take all layers; even ones keep to layers 1, 2 and 4, the bits set in
        // 0b10110.
        const QueryFilter f{k % 2 ? -1 : 0b10110, true};
        RaycastHit g, bf;
        const bool hg = snap->Cast(o, r, d, dist, f, g);
        const bool hb = testing_support::CastBruteForce(*snap, o, r, d, dist, f, bf);
        ASSERT_EQ(hg, hb) << "cast " << k;
        if (hg) {
            ++hits;
            ASSERT_EQ(g.colliderInstanceID, bf.colliderInstanceID) << "cast " << k;
            // The distances must be equal to the last bit. Anything that makes the grid compute a
            // hit differently from the scan, even by rounding, fails here.
            ASSERT_EQ(g.distance, bf.distance) << "cast " << k;
        }
        const int na = snap->OverlapSphere(o, r * 4, f, a);
        const int nb = testing_support::OverlapSphereBruteForce(*snap, o, r * 4, f, b);
        // Compared as lists, so the order of the ids has to match as well as the set.
        ASSERT_EQ(std::vector<int>(a.begin(), a.begin() + na), std::vector<int>(b.begin(), b.begin() + nb));
    }
    EXPECT_GT(hits, 500);  // the scene is dense enough to mean something
}

// Short casts visit the cells of their whole sweep at once instead of walking
// the grid: the same answers, also along the axes (direction components of
// exactly zero), from inside shapes and for rays.
TEST_F(PhysicsQueryTest, ShortCastsAnswerExactlyLikeABruteForceScan) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-20, 20), size(0.2f, 2), unit(-1, 1), angle(0, 360);
    for (int i = 0; i < 400; ++i) {
        const Vector3 p{pos(rng), pos(rng) * 0.05f, pos(rng)};
        switch (i % 3) {
            case 0:
                Sphere(p, size(rng) * 0.5f);
                break;
            case 1:
                Box(p, {size(rng), size(rng), size(rng)}, Quaternion::Euler(0, angle(rng), 0));
                break;
            default:
                Capsule(p, size(rng) * 0.3f, size(rng) * 2);
        }
    }
    auto snap = engine->service<PhysicsWorld>().Snapshot();
    const Vector3 axes[] = {Vector3::forward(), Vector3::right(), -Vector3::forward(),
                            -Vector3::right(),  Vector3::up(),    Vector3{1, 0, 1}.normalized()};
    // A length of 0 is included: a cast that goes nowhere must still give the same answer both
    // ways. Five lengths and three radii share no factor, so k runs through all fifteen pairs.
    const float distances[] = {0, 0.5f, 2, 6, 12};
    const float radii[] = {0, 0.3f, 1};
    int hits = 0;
    for (int k = 0; k < 3000; ++k) {
        const Vector3 o{pos(rng), pos(rng) * 0.05f, pos(rng)};
        // Every third cast takes the next of the six fixed directions: k = 0, 3 and 6 give
        // forward, right and backward. For those k the radius index is 0, so they are rays.
        const Vector3 d =
            k % 3 == 0 ? axes[k / 3 % 6] : Vector3{unit(rng), unit(rng) * 0.3f, unit(rng)}.normalized();
        const float dist = distances[k % 5];
        const float r = radii[k % 3];
        RaycastHit g, bf;
        const bool hg = snap->Cast(o, r, d, dist, QueryFilter{}, g);
        const bool hb = testing_support::CastBruteForce(*snap, o, r, d, dist, QueryFilter{}, bf);
        ASSERT_EQ(hg, hb) << "cast " << k;
        // Both sides missed, so there is no hit to compare.
        if (!hg) continue;
        ++hits;
        ASSERT_EQ(g.colliderInstanceID, bf.colliderInstanceID) << "cast " << k;
        ASSERT_EQ(g.distance, bf.distance) << "cast " << k;
    }
    EXPECT_GT(hits, 300);  // dense enough to mean something
}

// A cell holding more shapes than a short cast collects at once: the shapes
// of such a cell are tested in place, with the same answers.
TEST_F(PhysicsQueryTest, ACrowdedCellAnswersExactlyLikeABruteForceScan) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> spread(-40, 40), cluster(-1, 1), unit(-1, 1);
    // Large boxes set a coarse cell; a tight cluster of small spheres crowds one.
    for (int i = 0; i < 60; ++i) Box({spread(rng), 0, spread(rng)}, {8, 2, 8});
    // All 150 centres lie within 1 of the origin along x and z, and the casts below start within 3
    // of it, so many of them pass through the cluster.
    for (int i = 0; i < 150; ++i) Sphere({cluster(rng), cluster(rng) * 0.5f, cluster(rng)}, 0.08f);
    auto snap = engine->service<PhysicsWorld>().Snapshot();
    int hits = 0;
    for (int k = 0; k < 1000; ++k) {
        const Vector3 o{cluster(rng) * 3, cluster(rng) * 0.5f, cluster(rng) * 3};
        const Vector3 d = Vector3{unit(rng), unit(rng) * 0.3f, unit(rng)}.normalized();
        const float r = k % 2 ? 0.05f : 0;
        RaycastHit g, bf;
        const bool hg = snap->Cast(o, r, d, 4, QueryFilter{}, g);
        const bool hb = testing_support::CastBruteForce(*snap, o, r, d, 4, QueryFilter{}, bf);
        ASSERT_EQ(hg, hb) << "cast " << k;
        if (!hg) continue;
        ++hits;
        ASSERT_EQ(g.colliderInstanceID, bf.colliderInstanceID) << "cast " << k;
        ASSERT_EQ(g.distance, bf.distance) << "cast " << k;
    }
    EXPECT_GT(hits, 200);
}

// The expected set comes from testing every pair of bounds, and the set found by the snapshot must
// equal it. Only bounds are compared, since these are candidates and not yet contacts.
TEST_F(PhysicsQueryTest, ContactPairsAroundBodiesAreFoundOnceEach) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-20, 20), size(0.3f, 3);
    for (int i = 0; i < 300; ++i) {
        // The cast gives both branches a common type; pointers to two sibling classes do not
        // convert to each other.
        Collider* c = i % 2 ? static_cast<Collider*>(Sphere({pos(rng), 0, pos(rng)}, size(rng)))
                            : Box({pos(rng), 0, pos(rng)}, {size(rng), 1, size(rng)});
        if (i % 5 == 0) c->gameObject()->AddComponent<Rigidbody>();
    }
    Box({0, -1, 0}, {100, 1, 100})->gameObject()->AddComponent<Rigidbody>();  // a large body too
    auto snap = engine->service<PhysicsWorld>().Snapshot();
    // A shape without a body has -1 here. Shapes with one are the active ones around which pairs
    // are sought.
    auto active = [&](int i) { return snap->shape(i).body != -1; };
    std::set<std::pair<int, int>> found;
    int reports = 0;
    // The set would hide a pair reported twice, so the calls are counted too and compared with its
    // size below. Pairs must arrive with the smaller index first, as the expected ones are built
    // that way.
    snap->ForEachPotentialPair(0.01f, active, [&](int i, int j) {
        ++reports;
        found.emplace(i, j);
    });
    std::set<std::pair<int, int>> expected;
    for (int i = 0; i < snap->size(); ++i)
        for (int j = i + 1; j < snap->size(); ++j) {
            // Two shapes without bodies never make a pair, however much they overlap.
            if (!active(i) && !active(j)) continue;
            // The margin widens one box of the two, so bounds up to 0.01 apart still count: a gap
            // of 0.005 makes a pair, a gap of 0.02 does not.
            Bounds a = snap->shape(i).bounds;
            a.min -= Vector3{0.01f, 0.01f, 0.01f};
            a.max += Vector3{0.01f, 0.01f, 0.01f};
            if (a.Intersects(snap->shape(j).bounds)) expected.emplace(i, j);
        }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(reports, static_cast<int>(found.size()));
}

// The parameter chooses whether jobs run synchronously. The mode is static and outlives the test,
// so the destructor puts it back to false for the tests that follow.
class BatchedCastTest : public PhysicsQueryTest, public ::testing::WithParamInterface<bool> {
  protected:
    BatchedCastTest() { Jobs::SetSynchronous(GetParam()); }
    ~BatchedCastTest() override { Jobs::SetSynchronous(false); }
};

INSTANTIATE_TEST_SUITE_P(Modes, BatchedCastTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Synchronous" : "Workers"; });

TEST_P(BatchedCastTest, ABatchGivesExactlyTheHitsOfTheSameCastsOneByOne) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-40, 40), unit(-1, 1);
    for (int i = 0; i < 400; ++i) {
        if (i % 2) {
            Sphere({pos(rng), 0, pos(rng)}, 0.6f, i % 3);
        } else {
            Box({pos(rng), 0, pos(rng)}, {1, 2, 1.5f})->gameObject()->SetLayer(i % 3);
        }
    }
    const int n = 3000;
    NativeArray<SpherecastCommand> commands(n, Allocator::TempJob);
    NativeArray<RaycastHit> results(n, Allocator::TempJob);
    for (int i = 0; i < n; ++i) {
        SpherecastCommand c;
        c.origin = {pos(rng), 0.5f, pos(rng)};
        c.direction = Vector3{unit(rng), 0, unit(rng)}.normalized();
        c.radius = 0.3f;
        c.distance = 12;
        // The colliders are on layers 0 to 2. Even commands use 0b011 and pass through layer 2, so
        // neighbouring commands in one batch need different filters.
        c.queryParameters.layerMask = i % 2 ? -1 : 0b011;
        c.queryParameters.hitTriggers = QueryTriggerInteraction::Ignore;
        commands[i] = c;
    }
    auto h = SpherecastCommand::ScheduleBatch(commands, results, 32, 1);
    // The results may be read only after this.
    h.Complete();
    int hits = 0;
    for (int i = 0; i < n; ++i) {
        const SpherecastCommand& c = commands[i];
        RaycastHit single;
        const bool hit = Physics::SphereCast(c.origin, c.radius, c.direction, single, c.distance,
                                             c.queryParameters.layerMask, QueryTriggerInteraction::Ignore);
        // A command that hits nothing leaves an id of 0 in its slot, so misses are compared as
        // well as hits.
        ASSERT_EQ(results[i].colliderInstanceID, hit ? single.colliderInstanceID : 0) << i;
        if (hit) {
            ++hits;
            ASSERT_EQ(results[i].distance, single.distance);
            ASSERT_EQ(results[i].point, single.point);
        }
    }
    EXPECT_GT(hits, 300);
    commands.Dispose();
    results.Dispose();
}

// Commands made by one job, cast by the batch, read by a third job, all
// scheduled at once and completed once: the chain a movement system runs.
TEST_P(BatchedCastTest, AChainOfGeneratorBatchAndReaderJobsGivesTheSingleCastAnswers) {
    for (int i = 0; i < 20; ++i) Box({static_cast<float>(i) * 3, 0, 5}, {1, 2, 1});
    const int n = 1000;
    NativeArray<Vector3> origins(n, Allocator::Persistent);
    // Rows of 60 origins one unit apart, each row 0.5 further back; i = 125 gives x = 5, z = -1.
    // The boxes stand at every third x, so the origins with i % 3 == 0 hit, 334 in all. The
    // furthest row is at z = -8, and its casts touch after 12.25, within their length of 20.
    for (int i = 0; i < n; ++i)
        origins[i] = {static_cast<float>(i % 60), 0.5f, static_cast<float>(i / 60) * -0.5f};
    // Left uninitialized because the jobs fill every element before it is read: the generator
    // writes each command and the batch writes each hit, misses included.
    NativeArray<SpherecastCommand> commands(n, Allocator::TempJob, NativeArrayOptions::UninitializedMemory);
    NativeArray<RaycastHit> hits(n, Allocator::TempJob, NativeArrayOptions::UninitializedMemory);
    NativeArray<int> hitIds(n, Allocator::TempJob);
    // The lambda copies the array handles, which still refer to the same storage. The access lists
    // name what the job reads, then what it writes, and have to match what the body does.
    auto generate = Jobs::ScheduleParallelFor(
        n, 64,
        [=](int i) {
            SpherecastCommand c;
            c.origin = origins[i];
            c.direction = Vector3::forward();
            c.radius = 0.25f;
            c.distance = 20;
            commands[i] = c;
        },
        {}, JobAccess{{origins.storage()}, {commands.storage()}});
    // Passing the generator's handle makes the batch wait for the commands, and the reader in turn
    // waits for the batch. Without these links a job could read elements not yet written.
    auto cast = SpherecastCommand::ScheduleBatch(commands, hits, 32, 1, generate);
    auto read = Jobs::ScheduleParallelFor(
        n, 64, [=](int i) { hitIds[i] = hits[i].colliderInstanceID; }, cast,
        JobAccess{{hits.storage()}, {hitIds.storage()}});
    // Holds in both modes: a job's output stays closed to the caller until its handle is
    // completed.
    EXPECT_THROW(hitIds[0], NativeBufferError);  // not completed yet
    // Completing the last job completes those it depends on, so all the arrays can be used and
    // disposed of afterwards.
    read.Complete();
    int hitCount = 0;
    for (int i = 0; i < n; ++i) {
        RaycastHit single;
        const bool hit = Physics::SphereCast(origins[i], 0.25f, Vector3::forward(), single, 20);
        ASSERT_EQ(hitIds[i], hit ? single.colliderInstanceID : 0) << i;
        hitCount += hit;
    }
    EXPECT_GT(hitCount, 100);
    commands.Dispose();
    hits.Dispose();
    hitIds.Dispose();
    origins.Dispose();
}

// With 4 hits per command, command i owns the slots from i * 4 to i * 4 + 3. The first fills slots
// 0 and 1 and leaves 2 and 3 empty; the second looks away from the spheres, so 4 to 7 are empty.
TEST_P(BatchedCastTest, SeveralHitsPerCommandComeNearestFirstAndTheRestAreEmpty) {
    Sphere({0, 0, 5}, 1);
    Sphere({0, 0, 10}, 1);
    NativeArray<RaycastCommand> commands(2, Allocator::TempJob);
    NativeArray<RaycastHit> results(8, Allocator::TempJob);
    commands[0] = RaycastCommand{{0, 0, 0}, Vector3::forward(), {}, 100};
    commands[1] = RaycastCommand{{0, 0, 0}, Vector3::back(), {}, 100};
    // Filled with a nonzero id first, so the zeros checked below must have been written by the
    // batch.
    results.Fill(RaycastHit{{}, {}, 0, 12345});
    RaycastCommand::ScheduleBatch(commands, results, 1, 4).Complete();
    EXPECT_NEAR(results[0].distance, 4, kTol);
    EXPECT_NEAR(results[1].distance, 9, kTol);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(results[i].colliderInstanceID, 0) << i;
    // Two commands with 5 hits each need 10 slots and there are 8, so scheduling itself refuses.
    EXPECT_THROW(RaycastCommand::ScheduleBatch(commands, results, 1, 5), std::invalid_argument);
    commands.Dispose();
    results.Dispose();
}

TEST_P(BatchedCastTest, ABatchSeesTheCollidersAsTheyWereWhenItWasScheduled) {
    SphereCollider* s = Sphere({0, 0, 5}, 1);
    NativeArray<RaycastCommand> commands(1, Allocator::TempJob);
    NativeArray<RaycastHit> results(1, Allocator::TempJob);
    commands[0] = RaycastCommand{{0, 0, 0}, Vector3::forward(), {}, 100};
    // The sphere is moved and destroyed between this call and the completion, yet the hit must
    // still be at 5 - 1 = 4, as it stood here.
    auto h = RaycastCommand::ScheduleBatch(commands, results, 1);
    s->transform().SetPosition({50, 0, 0});
    Destroy(s->gameObject());
    h.Complete();
    EXPECT_NEAR(results[0].distance, 4, kTol);
    commands.Dispose();
    results.Dispose();
}

}  // namespace
