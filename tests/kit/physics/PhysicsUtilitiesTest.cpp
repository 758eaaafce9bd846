/*
 * Checks the physics helpers: sphere and box probes that collect colliders or components,
 * layer-mask tests, owner lookup through a rigid body, and agents reaching a destination. The
 * probe tests fill the scene with small balls and compare the names or counts that come back. A
 * probe carries its shape and its sorting choice as fields, which a test may change between two
 * queries. The agent tests end with a routine that has to be driven by stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/physics/OvrelAgentExtensions.h"
#include "kit/physics/OvrelLayerMaskExtensions.h"
#include "kit/physics/OvrelMiscExtensions.h"
#include "kit/physics/OvrelPhysicsUtilities.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ovrel::OvrelAgentExtensions;
using ovrel::OvrelLayerMaskExtensions;
using ovrel::OvrelMiscExtensions;
using ovrel::OvrelPhysicsUtilities;

namespace {

class Owner : public MonoBehaviour {};

class PhysicsUtilitiesTest : public testing_support::EngineTest {
  protected:
    // Makes a ball of radius 0.25. The body is kinematic, so physics does not move it from where
    // the test put it, and the Owner sits on the same object as the collider.
    SphereCollider* Ball(const std::string& name, Vector3 p, bool body = false, bool owner = false) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(p);
        auto* c = g->AddComponent<SphereCollider>();
        c->SetRadius(0.25f);
        if (body) g->AddComponent<Rigidbody>()->SetKinematic(true);
        if (owner) g->AddComponent<Owner>();
        return c;
    }
    // Copies the names out, so a test can compare plain strings instead of pointers.
    static std::vector<std::string> Names(std::span<Collider* const> v) {
        std::vector<std::string> out;
        for (auto* c : v) out.push_back(c->name());
        return out;
    }
};

TEST_F(PhysicsUtilitiesTest, SphereOverlapsCanComeNearestFirst) {
    OvrelPhysicsUtilities::SphereOverlapper probe;
    probe.center = {0, 0, 0};
    probe.radius = 5;
    EXPECT_TRUE(probe.GetOverlappingColliders().empty());
    Ball("far", {4, 0, 0});
    Ball("near", {1, 0, 0});
    Ball("mid", {0, 0, -2});
    Ball("outside", {9, 0, 0});
    // The balls were made in the order far, near, mid and lie 4, 1 and 2 away, so creation order
    // cannot pass for distance order.
    probe.sortByDistance = true;
    EXPECT_EQ(Names(probe.GetOverlappingColliders()), (std::vector<std::string>{"near", "mid", "far"}));
    std::vector<std::string> seen;
    probe.FindAndProcessOverlappedColliders([&](Collider* c) { seen.push_back(c->name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"near", "mid", "far"}));
}

TEST_F(PhysicsUtilitiesTest, BoxOverlapsUseTheirOrientation) {
    // The box corner at (1, 1) is 0.15 * 1.414 = 0.21 away, less than the ball's 0.25, so they
    // touch. Turned by 45 degrees the box shows a face to the ball: the centre is 1.63 out and the
    // face 1, a gap of 0.63.
    Ball("corner", {1.15f, 0, 1.15f});
    OvrelPhysicsUtilities::BoxOverlapper box;
    box.halfExtents = {1, 1, 1};
    EXPECT_EQ(box.GetOverlappingColliders().size(), 1u);
    box.orientation = Quaternion::Euler(0, 45, 0);
    EXPECT_EQ(box.GetOverlappingColliders().size(), 0u);
}

TEST_F(PhysicsUtilitiesTest, ComponentLookupsThroughTheRigidBodySkipWhatIsMissing) {
    // The three balls cover the cases: an owner without a body, a body without an owner, and both.
    // Through the body one owner is found; straight from the colliders there are two.
    Ball("no body", {0, 0, 0}, false, true);
    Ball("body without owner", {0.1f, 0, 0}, true, false);
    Ball("owned body", {0.2f, 0, 0}, true, true);
    OvrelPhysicsUtilities::SphereOverlapper probe;
    probe.radius = 1;
    auto viaBody = probe.GetOverlappingComponents<Owner>(true);
    ASSERT_EQ(viaBody.size(), 1u);
    EXPECT_EQ(viaBody[0]->name(), "owned body");
    EXPECT_EQ(probe.GetOverlappingComponents<Owner>(false).size(), 2u);
    int processed = 0;
    probe.FindAndProcessOverlappedComponents<Owner>([&](Owner*) { ++processed; }, true);
    EXPECT_EQ(processed, 1);
    EXPECT_TRUE(probe.GetOverlappingComponents<Rigidbody>(true).size() == 2u);
}

TEST_F(PhysicsUtilitiesTest, AtMostTheBufferSizeIsReported) {
    // The 1100 balls form a grid 40 wide, reaching x = 3.9 and z = 2.7, well inside the radius of
    // 50. The buffer holds 1024, so 76 go unreported.
    engine->Build([&] {
        for (int i = 0; i < 1100; ++i)
            Ball("b", {static_cast<float>(i % 40) * 0.1f, 0, static_cast<float>(i / 40) * 0.1f});
    });
    OvrelPhysicsUtilities::SphereOverlapper probe;
    probe.center = {2, 0, 1.4f};
    probe.radius = 50;
    EXPECT_EQ(probe.GetOverlappingColliders().size(),
              static_cast<std::size_t>(OvrelPhysicsUtilities::BUFFER_SIZE));
    probe.sortByDistance = true;
    // Sorting does not lift the cap. The literal also pins the value of BUFFER_SIZE.
    EXPECT_EQ(probe.GetOverlappingColliders().size(), 1024u);
}

TEST_F(PhysicsUtilitiesTest, TheRigidBodyOwnerLookupAndQuaternionScale) {
    Owner* found = nullptr;
    // The ball has an Owner but no rigid body, so the lookup fails and the output stays null.
    EXPECT_FALSE(OvrelMiscExtensions::TryGetRigidbodyComponent(Ball("plain", {}, false, true), found));
    EXPECT_EQ(found, nullptr);
    GameObject* player = GameObject::Create("player");
    player->AddComponent<Rigidbody>();
    player->AddComponent<Owner>();
    // The collider is on a child without a body of its own, so the lookup has to go up to the
    // player's body and take the Owner from there.
    auto* hitbox = GameObject::Create("hitbox", &player->transform())->AddComponent<SphereCollider>();
    EXPECT_TRUE(OvrelMiscExtensions::TryGetRigidbodyComponent(hitbox, found));
    EXPECT_EQ(found, player->GetComponent<Owner>());
    // Every component is scaled, w included, and the result is not normalised.
    const Quaternion q = OvrelMiscExtensions::ScalarMultiply({0.5f, -1, 2, 0.25f}, 2);
    EXPECT_EQ(q, (Quaternion{1, -2, 4, 0.5f}));
}

TEST(LayerMaskExtensions, BitsAreTakenModulo32) {
    struct Case {
        int mask, layer;
        bool has;
    };
    // A layer is reduced to its low five bits: 33 becomes 1, 35 becomes 3 and -1 becomes 31. That
    // is why -1 matches the mask with the top bit set and not the mask 1.
    for (const Case c :
         {Case{1 << 1, 33, true}, Case{1 << 1, 1, true}, Case{1 << 1, 2, false},
          Case{static_cast<int>(1u << 31), -1, true}, Case{1, -1, false}, Case{1 << 3, 35, true}}) {
        EXPECT_EQ(OvrelLayerMaskExtensions::HasLayer(c.mask, c.layer), c.has) << c.mask << " " << c.layer;
    }
    const LayerMask only3 = 1 << 3;
    EXPECT_FALSE(OvrelLayerMaskExtensions::HasAllLayers(only3, {3, 5}));
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasAnyLayer(only3, {3, 5}));
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasAllLayers(only3, {35}));
    // With no layers to check, "any" is false and "all" is true.
    EXPECT_FALSE(OvrelLayerMaskExtensions::HasAnyLayer(only3, std::span<const int>{}));
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasAllLayers(only3, std::span<const int>{}));
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasAllLayers(LayerMask(0b1110), LayerMask(0b0110)));
    // 1010 and 0110 share the bit 0010: enough for "any" on the next line, not for "all".
    EXPECT_FALSE(OvrelLayerMaskExtensions::HasAllLayers(LayerMask(0b1010), LayerMask(0b0110)));
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasAnyLayer(LayerMask(0b1010), LayerMask(0b0110)));
    EXPECT_FALSE(OvrelLayerMaskExtensions::HasAnyLayer(LayerMask(0b1000), LayerMask(0b0110)));
}

class LayerNamesTest : public testing_support::EngineTest {};

TEST_F(LayerNamesTest, LayersByNameAndUnknownNames) {
    LayerMask::SetLayerName(8, "Obstacle");
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasLayer(LayerMask(1 << 8), "Obstacle"));
    // The mask -1 has all 32 bits set, so the false result can come from the unknown name alone.
    EXPECT_FALSE(OvrelLayerMaskExtensions::HasLayer(LayerMask(-1), "Nowhere"));
    EXPECT_EQ(log->Count(LogType::Log, "Layer does not exist: Nowhere"), 1);
    EXPECT_TRUE(OvrelLayerMaskExtensions::HasLayer(LayerMask(1), "Default"));
}

TEST_F(PhysicsUtilitiesTest, AnAgentExactlyAtTheBoundaryHasNotArrived) {
    auto* agent = GameObject::Create("agent")->AddComponent<NavMeshAgent>();
    agent->SetDestination({3, 0, 4});  // 5 from the origin
    // The threshold is a squared distance: 3 * 3 + 4 * 4 = 25. The comparison is strict, so 25 has
    // not arrived and 25.0001 has.
    EXPECT_FALSE(OvrelAgentExtensions::IsAtDestination(*agent, 25));
    EXPECT_TRUE(OvrelAgentExtensions::IsAtDestination(*agent, 25.0001f));
}

// Waits for its agent to arrive, then records the frame.
class Arrival : public MonoBehaviour {
  public:
    // Must be set before Start runs, because the routine dereferences it. The test assigns it
    // after AddComponent and before the first step.
    NavMeshAgent* agent = nullptr;
    // -1 stands for not arrived yet; frame counts are not negative.
    long arrivedAt = -1;
    void Start() override { StartRoutine(Wait()); }
    Routine Wait() {
        co_await OvrelAgentExtensions::WaitUntilDestination(*agent, 0.25f);
        arrivedAt = Time::frameCount();
    }
};

TEST_F(PhysicsUtilitiesTest, ARoutineCanWaitForArrival) {
    GameObject* g = GameObject::Create("walker");
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->speed = 6;
    agent->SetDestination({2, 0, 0});
    auto* arrival = g->AddComponent<Arrival>();
    arrival->agent = agent;
    // After 0.3 s the walker must still be on its way; ten more steps bring the total to 1.3 s, by
    // which time the routine has to have resumed.
    Steps(3, 0.1);
    EXPECT_EQ(arrival->arrivedAt, -1);
    Steps(10, 0.1);
    EXPECT_GT(arrival->arrivedAt, 0);
}

}  // namespace
