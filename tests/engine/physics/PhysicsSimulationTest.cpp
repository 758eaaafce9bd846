/*
 * Steps the engine's physics in fixed 0.02 s ticks and checks where bodies end up and which
 * contact callbacks arrive. Scenes are built from spheres and boxes with or without a rigid body,
 * and a ContactProbe on an object logs its callbacks as text such as "trigger enter ball", which
 * the tests count. Probes go on before the first step, since enter is sent once per contact. A
 * second fixture runs a single frame to check that a wall holds against a heavy pusher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Physics.h"
#include "tests/support/ContactProbe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using testing_support::ContactProbe;

class PhysicsSimulationTest : public testing_support::EngineTest {
  protected:
    // The step length is set before Restart so that the engine each test uses is started with it.
    PhysicsSimulationTest() {
        settings.fixedDeltaTime = 0.02f;
        Restart();
    }
    // The collider goes on with or without a body, so body=false gives an object that can be
    // touched but is not simulated.
    GameObject* Ball(const std::string& name, Vector3 p, bool body, float r = 0.5f) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(p);
        g->AddComponent<SphereCollider>()->SetRadius(r);
        if (body) g->AddComponent<Rigidbody>();
        return g;
    }
    // One fixed step per frame.
    void Fixed(int n = 1) { Steps(n, 0.02); }
};

// The frozen ball gets an upward velocity of 5 as well, so the check fails if the constraint holds
// back gravity but lets velocity through. Its x still moves: 1 unit/s for one second takes it from
// 10 to 11.
TEST_F(PhysicsSimulationTest, BodiesFallUnderGravityUnlessKinematicOrFrozen) {
    GameObject* falling = Ball("falling", {0, 10, 0}, true);
    GameObject* kinematic = Ball("kinematic", {5, 10, 0}, true);
    kinematic->GetComponent<Rigidbody>()->SetKinematic(true);
    GameObject* frozen = Ball("frozen", {10, 10, 0}, true);
    frozen->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
    frozen->GetComponent<Rigidbody>()->SetVelocity({1, 5, 0});
    Fixed(50);  // one second
    // Exact free fall covers 4.905 in one second. Adding gravity in 50 separate ticks gives about
    // 5.00 or 4.81, depending on whether velocity or position moves first, so the tolerance must
    // exceed 0.1.
    EXPECT_NEAR(falling->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(kinematic->transform().position().y, 10);
    EXPECT_EQ(frozen->transform().position().y, 10);
    EXPECT_NEAR(frozen->transform().position().x, 11, 1e-3f);
}

TEST_F(PhysicsSimulationTest, ABodyComesToRestOnTheFloorWithCollisionCallbacks) {
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    GameObject* ball = Ball("ball", {0, 3, 0}, true);
    auto* probe = ball->AddComponent<ContactProbe>();
    auto* floorProbe = floor->AddComponent<ContactProbe>();
    Fixed(100);
    // The box is 1 high around the origin, so its top is at 0.5, and the ball's radius of 0.5 puts
    // the resting centre at 1.0. Falling 2 units takes about 0.64 s, or 32 of the 100 steps, which
    // leaves plenty of steps for the stay count.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(probe->Count("collision enter floor"), 1);
    EXPECT_GT(probe->Count("collision stay floor"), 10);
    EXPECT_EQ(floorProbe->Count("collision enter ball"), 1);
    // Gravity is switched off so that the ball keeps its upward speed: 5 steps at 5 units/s lift
    // it 0.5, enough to end the contact.
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    Fixed(5);
    EXPECT_EQ(probe->Count("collision exit floor"), 1);
}

TEST_F(PhysicsSimulationTest, TriggersReportEnterStayAndExitOnceEach) {
    GameObject* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetTrigger(true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    GameObject* ball = Ball("ball", {-3, 0, 0}, true);
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    ball->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    auto* probe = ball->AddComponent<ContactProbe>();
    // The zone spans x from -1 to 1 and the ball's radius is 0.5, so they touch while the ball's
    // centre is between -1.5 and 1.5. At 5 units/s from -3 that is from 0.3 s to 0.9 s, about 30
    // steps inside, and 60 steps carry the ball out to x = 3.
    Fixed(60);
    EXPECT_EQ(zoneProbe->Count("trigger enter ball"), 1);
    EXPECT_GT(zoneProbe->Count("trigger stay ball"), 3);
    EXPECT_EQ(zoneProbe->Count("trigger exit ball"), 1);
    EXPECT_EQ(probe->Count("trigger enter zone"), 1);
    EXPECT_EQ(probe->Count("trigger exit zone"), 1);
    EXPECT_EQ(probe->events.front(), "trigger enter zone");
    EXPECT_EQ(probe->events.back(), "trigger exit zone");
}

TEST_F(PhysicsSimulationTest, NoContactsWithoutARigidBodyOrBetweenIgnoredLayers) {
    GameObject* a = Ball("a", {0, 0, 0}, false);
    a->GetComponent<SphereCollider>()->SetTrigger(true);
    auto* probe = a->AddComponent<ContactProbe>();
    // The two spheres overlap by half a unit and one is a trigger, so only the lack of a rigid
    // body on either side keeps the probe empty.
    Ball("b", {0.5f, 0, 0}, false);
    Fixed(3);
    EXPECT_TRUE(probe->events.empty());

    GameObject* c = Ball("c", {0, 0, 0.5f}, true);
    c->GetComponent<Rigidbody>()->SetKinematic(true);
    c->SetLayer(8);
    a->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the ignore flag belongs to the pair, not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Fixed(3);
    EXPECT_TRUE(probe->events.empty());
    // Nothing has moved, so lifting the ignore must report the standing overlap as a new enter on
    // the next step.
    Physics::IgnoreLayerCollision(8, 9, false);
    Fixed(1);
    EXPECT_EQ(probe->Count("trigger enter c"), 1);
}

TEST_F(PhysicsSimulationTest, AChildColliderBelongsToItsParentsBodyAndReportsThere) {
    GameObject* root = GameObject::Create("player");
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    auto* rootProbe = root->AddComponent<ContactProbe>();
    GameObject* child = GameObject::Create("hitbox", &root->transform());
    auto* col = child->AddComponent<SphereCollider>();
    EXPECT_EQ(col->attachedRigidbody(), rb);
    // The child has no body of its own. The pickup's sphere of 0.5 covers the child's centre 0.2
    // away, so they overlap whatever the child's default radius is.
    GameObject* pickup = Ball("pickup", {0.2f, 0, 0}, false);
    pickup->GetComponent<SphereCollider>()->SetTrigger(true);
    Fixed(1);
    EXPECT_EQ(rootProbe->Count("trigger enter pickup"), 1);
}

TEST_F(PhysicsSimulationTest, AThrowingCallbackIsLoggedAndOthersStillRun) {
    GameObject* zone = Ball("zone", {0, 0, 0}, false);
    zone->GetComponent<SphereCollider>()->SetTrigger(true);
    // The throwing probe is added first, so the second one shows that the exception did not cut
    // the round of callbacks short.
    zone->AddComponent<ContactProbe>()->throwOnEnter = true;
    auto* second = zone->AddComponent<ContactProbe>();
    GameObject* ball = Ball("ball", {0.1f, 0, 0}, true);
    ball->GetComponent<Rigidbody>()->SetKinematic(true);
    Fixed(1);
    EXPECT_EQ(log->Count(LogType::Exception, "probe failed"), 1);
    EXPECT_EQ(second->Count("trigger enter ball"), 1);
}

TEST_F(PhysicsSimulationTest, ADeactivatedColliderLeavesItsContactsWithoutAnExit) {
    GameObject* zone = Ball("zone", {0, 0, 0}, false);
    zone->GetComponent<SphereCollider>()->SetTrigger(true);
    auto* probe = zone->AddComponent<ContactProbe>();
    GameObject* ball = Ball("ball", {0.1f, 0, 0}, true);
    ball->GetComponent<Rigidbody>()->SetKinematic(true);
    Fixed(2);
    // Deactivation drops the contact silently. Code that pairs enter with exit must clean up by
    // itself, and the return below counts as a fresh enter.
    ball->SetActive(false);
    Fixed(2);
    EXPECT_EQ(probe->Count("trigger enter ball"), 1);
    EXPECT_EQ(probe->Count("trigger exit ball"), 0);
    ball->SetActive(true);
    Fixed(1);
    EXPECT_EQ(probe->Count("trigger enter ball"), 2);
}

}  // namespace

namespace {

class CrowdAgainstWallTest : public testing_support::EngineTest {};

// The wall's face is at x = 0.5, so a sphere of radius 0.5 is clear of it at x = 1.0; the check
// leaves 0.01 of slack. With a mass ratio of 1000 to 1, parting the two spheres pushes the light
// one towards the wall, so the wall must have its say within the same step.
TEST_F(CrowdAgainstWallTest, ABodyShovedIntoAWallByAnotherEndsTheStepOutsideTheWall) {
    GameObject* wall = GameObject::Create("wall");
    wall->AddComponent<BoxCollider>()->SetSize({1, 2, 4});  // x from -0.5 to 0.5
    auto body = [](const char* name, float x, float mass) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition({x, 0, 0});
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(mass);
        g->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return g;
    };
    GameObject* squeezed = body("squeezed", 1.0f, 1);  // resting against the wall
    body("pusher", 1.6f, 1000);                        // overlaps the squeezed one by 0.45
    engine->StepFrame(0.02);
    EXPECT_GE(squeezed->transform().position().x, 0.99f);
}

}  // namespace
