// How the physics world answers: which way contacts push, which pairs make
// contacts, when triggers fire, which collider a tied cast names and where a
// swept sphere touches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/engine/physics/Physics.h"
#include "tests/support/ContactProbe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using testing_support::ContactProbe;

class PhysicsResponse : public testing_support::EngineTest {
  protected:
    PhysicsResponse() {
        settings.fixedDeltaTime = 0.02f;
        Restart();
    }
    static GameObject* Place(const std::string& name, Vector3 p, Quaternion q = Quaternion::identity()) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(p);
        g->transform().SetRotation(q);
        return g;
    }
    static BoxCollider* Box(GameObject* g, Vector3 size) {
        auto* c = g->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    static SphereCollider* Sphere(GameObject* g, float r) {
        auto* c = g->AddComponent<SphereCollider>();
        c->SetRadius(r);
        return c;
    }
    static CapsuleCollider* Capsule(GameObject* g, float r, float h) {
        auto* c = g->AddComponent<CapsuleCollider>();
        c->SetRadius(r);
        c->SetHeight(h);
        return c;
    }
    // One fixed step per frame.
    void Fixed(int n = 1) { Steps(n, 0.02); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tol, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// ---------------------------------------------------------------- pushes

TEST_F(PhysicsResponse, ABoxRestingOnAStaticBoxStaysOnTopHoweverBothAreTurned) {
    struct Case {
        const char* name;
        Quaternion floor, box;
    };
    const std::vector<Case> cases = {
        {"aligned", Quaternion::identity(), Quaternion::identity()},
        {"box turned about y", Quaternion::identity(), Quaternion::Euler(0, 45, 0)},
        {"both turned about y", Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 60, 0)},
        {"box on its side", Quaternion::identity(), Quaternion::Euler(0, 0, 90)},
        {"box tipped forward", Quaternion::Euler(0, 20, 0), Quaternion::Euler(90, 0, 0)},
    };
    for (const Case& c : cases) {
        GameObject* floor = Place("floor", {0, 0, 0}, c.floor);
        Box(floor, {6, 1, 6});
        // A unit cube sunk a little into the floor's top face (y = 0.5).
        GameObject* box = Place("box", {0, 0.95f, 0}, c.box);
        Box(box, {1, 1, 1});
        box->AddComponent<Rigidbody>();
        Fixed(50);
        EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f) << c.name;
        EXPECT_NEAR(box->transform().position().x, 0.0f, 0.03f) << c.name;
        EXPECT_NEAR(box->transform().position().z, 0.0f, 0.03f) << c.name;
        Destroy(floor);
        Destroy(box);
        Fixed();
    }
}

TEST_F(PhysicsResponse, ContactNormalsOfTheShapeTestsPointFromTheSecondShapeTowardTheFirst) {
    // Box against box, both turned the same, the first above the second.
    const Quaternion q = Quaternion::Euler(0, 35, 0);
    const detail::OrientedBox upper({0, 0.9f, 0}, q, {0.5f, 0.5f, 0.5f});
    const detail::OrientedBox lower({0, 0, 0}, q, {3, 0.5f, 3});
    Vector3 normal;
    float depth = 0;
    ASSERT_TRUE(detail::BoxBox(upper, lower, normal, depth));
    ExpectNear(normal, {0, 1, 0}, 1e-4f, "upper against lower");
    EXPECT_NEAR(depth, 0.1f, 1e-4f);
    ASSERT_TRUE(detail::BoxBox(lower, upper, normal, depth));
    ExpectNear(normal, {0, -1, 0}, 1e-4f, "lower against upper");
}

TEST_F(PhysicsResponse, TheCollidersOfOneBodyNeverCollideWithEachOther) {
    // A body made of a box and an overlapping ball below it, beside a plain
    // box body: both fall freely, untouched by their own parts.
    GameObject* compound = Place("compound", {0, 10, 0});
    Box(compound, {1, 1, 1});
    GameObject* part = Place("part", {0, 9.7f, 0});
    part->transform().SetParent(&compound->transform());
    Sphere(part, 0.5f);
    compound->AddComponent<Rigidbody>();
    auto* log = compound->AddComponent<ContactProbe>();
    auto* partLog = part->AddComponent<ContactProbe>();
    // Two colliders on the same object overlap as well.
    GameObject* pair = Place("pair", {5, 10, 0});
    Box(pair, {1, 1, 1});
    Sphere(pair, 0.7f);
    pair->AddComponent<Rigidbody>();
    auto* pairLog = pair->AddComponent<ContactProbe>();
    GameObject* plain = Place("plain", {10, 10, 0});
    Box(plain, {1, 1, 1});
    plain->AddComponent<Rigidbody>();

    Fixed(25);
    EXPECT_TRUE(log->events.empty()) << log->events.front();
    EXPECT_TRUE(partLog->events.empty()) << partLog->events.front();
    EXPECT_TRUE(pairLog->events.empty()) << pairLog->events.front();
    const float fallen = plain->transform().position().y;
    EXPECT_LT(fallen, 9);
    EXPECT_FLOAT_EQ(compound->transform().position().y, fallen);
    EXPECT_FLOAT_EQ(pair->transform().position().y, fallen);
    EXPECT_FLOAT_EQ(compound->transform().position().x, 0);
    EXPECT_FLOAT_EQ(pair->transform().position().x, 5);
    ExpectNear(part->transform().localPosition(), {0, -0.3f, 0}, 1e-5f, "the part stays where it was put");
}

// ---------------------------------------------------------------- triggers

TEST_F(PhysicsResponse, ATriggerEntersOnlyWhenTheShapesReallyTouch) {
    // A kinematic probe held 0.01 from a trigger zone, then moved 0.02 in.
    enum Shape { kSphere, kBox, kCapsule };
    struct Case {
        const char* name;
        Shape probe, zone;
    };
    const std::vector<Case> cases = {
        {"sphere by sphere", kSphere, kSphere}, {"sphere by box", kSphere, kBox},
        {"box by sphere", kBox, kSphere},       {"box by box", kBox, kBox},
        {"capsule by box", kCapsule, kBox},     {"capsule by sphere", kCapsule, kSphere},
    };
    for (const Case& c : cases) {
        // Every shape reaches 0.5 along x from its centre.
        auto add = [&](GameObject* g, Shape s) -> Collider* {
            if (s == kSphere) return Sphere(g, 0.5f);
            if (s == kBox) return Box(g, {1, 1, 1});
            return Capsule(g, 0.5f, 2);
        };
        GameObject* zone = Place("zone", {0, 0, 0});
        add(zone, c.zone)->SetTrigger(true);
        auto* zoneLog = zone->AddComponent<ContactProbe>();
        GameObject* probe = Place("probe", {1.01f, 0, 0});
        add(probe, c.probe);
        probe->AddComponent<Rigidbody>()->SetKinematic(true);

        Fixed(3);
        EXPECT_TRUE(zoneLog->events.empty()) << c.name << ": " << zoneLog->events.front();
        probe->transform().SetPosition({0.99f, 0, 0});
        Fixed();
        EXPECT_EQ(zoneLog->events, std::vector<std::string>{"trigger enter probe"}) << c.name;
        Destroy(zone);
        Destroy(probe);
        Fixed();
    }
}

TEST_F(PhysicsResponse, TogglingIsTriggerWhileTouchingEndsTheOldContactAndEntersAFreshOne) {
    GameObject* floor = Place("floor", {0, 0, 0});
    BoxCollider* floorBox = Box(floor, {20, 1, 20});
    GameObject* ball = Place("ball", {0, 1, 0});
    Sphere(ball, 0.5f);
    ball->AddComponent<Rigidbody>();
    auto* log = ball->AddComponent<ContactProbe>();
    Fixed(20);  // resting on the floor
    ASSERT_FALSE(log->events.empty());
    ASSERT_EQ(log->events.back(), "collision stay floor");

    log->events.clear();
    floorBox->SetTrigger(true);
    Fixed();
    EXPECT_EQ(log->events, (std::vector<std::string>{"trigger enter floor", "collision exit floor"}));
    log->events.clear();
    Fixed();
    EXPECT_EQ(log->events, std::vector<std::string>{"trigger stay floor"});

    // And back: a fresh collision, the trigger contact over.
    log->events.clear();
    floorBox->SetTrigger(false);
    Fixed();
    EXPECT_EQ(log->events, (std::vector<std::string>{"collision enter floor", "trigger exit floor"}));
}

// ---------------------------------------------------------------- casts

TEST_F(PhysicsResponse, ACastAtTwoCollidersAtTheSameDistanceNamesTheOneCreatedFirst) {
    enum Shape { kSphere, kBox, kHugeBox };
    struct Case {
        const char* name;
        Shape first, second;
        float radius;  // 0 for a ray
    };
    // Every shape's near side is at z = 9; the huge box spans many grid cells.
    const std::vector<Case> cases = {
        {"two spheres, ray", kSphere, kSphere, 0},
        {"two spheres, sphere cast", kSphere, kSphere, 0.25f},
        {"two boxes, ray", kBox, kBox, 0},
        {"two boxes, sphere cast", kBox, kBox, 0.25f},
        {"box then huge box, ray", kBox, kHugeBox, 0},
        {"huge box then box, ray", kHugeBox, kBox, 0},
        {"box then huge box, cast", kBox, kHugeBox, 0.25f},
        {"huge box then box, cast", kHugeBox, kBox, 0.25f},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        auto add = [&](const char* name, Shape s) -> Collider* {
            GameObject* g = made.emplace_back(Place(name, {0, 0, 10}));
            if (s == kSphere) return Sphere(g, 1);
            if (s == kBox) return Box(g, {2, 2, 2});
            return Box(g, {400, 400, 2});
        };
        // A few unrelated colliders first, so grid order and ids differ.
        for (int i = 0; i < 4; ++i)
            Sphere(made.emplace_back(Place("other", {20.0f + static_cast<float>(i) * 3, 0, 0})), 1);
        Collider* first = add("first", c.first);
        Collider* second = add("second", c.second);
        RaycastHit hit;
        const bool found = c.radius > 0 ? Physics::SphereCast({0, 0, 0}, c.radius, {0, 0, 1}, hit)
                                        : Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(hit.collider(), first) << c.name;
        const auto all = c.radius > 0 ? Physics::SphereCastAll({0, 0, 0}, c.radius, {0, 0, 1})
                                      : Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
        ASSERT_EQ(all.size(), 2u) << c.name;
        EXPECT_EQ(all[0].collider(), first) << c.name;
        EXPECT_EQ(all[1].collider(), second) << c.name;
        for (GameObject* g : made) Destroy(g);
        Step();
    }
}

TEST_F(PhysicsResponse, ASphereCastHitPointLiesOnTheSurfaceOfTheShapeHit) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 point;  // where a sphere of radius 0.5 cast along +z first touches
        Vector3 normal;
    };
    // A ball of radius 1 at z = 10, a box of size 2 at z = 20 and an upright
    // capsule (radius 0.5, height 3) at z = 30, each hit from a point far
    // enough along z to pass the ones before.
    Sphere(Place("ball", {0, 0, 10}), 1);
    Box(Place("box", {0, 0, 20}), {2, 2, 2});
    Capsule(Place("capsule", {0, 0, 30}), 0.5f, 3);
    const std::vector<Case> cases = {
        {"sphere, head on", {0, 0, 0}, {0, 0, 9}, {0, 0, -1}},
        {"sphere, off centre",
         {0, 0.9f, 0},
         {0, 0.9f / 1.5f, 10 - std::sqrt(1.5f * 1.5f - 0.81f) / 1.5f},
         {0, 0.6f, -std::sqrt(1 - 0.36f)}},
        {"box face", {0.3f, -0.2f, 15}, {0.3f, -0.2f, 19}, {0, 0, -1}},
        {"box edge", {1.25f, 0, 15}, {1, 0, 19}, {0.5f, 0, -std::sqrt(0.75f)}},
        {"capsule side", {0, 0.5f, 25}, {0, 0.5f, 29.5f}, {0, 0, -1}},
        {"capsule cap", {0, 1.3f, 25}, {0, 1.15f, 30 - std::sqrt(0.91f) / 2}, {0, 0.3f, -std::sqrt(0.91f)}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.5f, {0, 0, 1}, hit)) << c.name;
        ExpectNear(hit.point, c.point, 2e-3f, c.name);
        ExpectNear(hit.normal, c.normal, 2e-3f, c.name);
        // The swept sphere's centre at the hit is one radius out along the normal.
        ExpectNear(c.origin + Vector3{0, 0, 1} * hit.distance, hit.point + hit.normal * 0.5f, 2e-3f, c.name);
    }
}

}  // namespace
