// Colliders at huge or non-finite coordinates: the grid's cell counts stay
// within their budget whatever the spread, a collider whose bounds are not
// finite takes part in nothing (with one warning naming its object), and
// every query still answers for the others. Run under the sanitizers, any
// overflowing conversion would be reported.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ColliderSnapshot.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/BruteForceCasts.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMaxFloat = std::numeric_limits<float>::max();

class FarColliderTest : public testing_support::EngineTest {
  protected:
    SphereCollider* nearSphere = nullptr;
    BoxCollider* nearBox = nullptr;

    FarColliderTest() {
        nearSphere = Sphere("near sphere", {0, 0, 10}, 1);
        nearBox = Box("near box", {0, 0, 20}, {2, 2, 2});
    }

    SphereCollider* Sphere(const std::string& name, Vector3 p, float r) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(p);
        auto* c = g->AddComponent<SphereCollider>();
        c->SetRadius(r);
        return c;
    }
    BoxCollider* Box(const std::string& name, Vector3 p, Vector3 size) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(p);
        auto* c = g->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }

    std::shared_ptr<const ColliderSnapshot> Snap() { return engine->service<PhysicsWorld>().Snapshot(); }

    // The near shapes answer as they would alone, from the grid and from the
    // brute-force scan alike.
    void ExpectTheNearShapesAnswer() {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
        EXPECT_EQ(hit.colliderInstanceID, nearSphere->GetInstanceID());
        EXPECT_NEAR(hit.distance, 9, 1e-4);
        ASSERT_TRUE(Physics::SphereCast({0, 0, 15}, 0.5f, Vector3::forward(), hit, 100));
        EXPECT_EQ(hit.colliderInstanceID, nearBox->GetInstanceID());
        EXPECT_NEAR(hit.distance, 3.5f, 1e-4);
        EXPECT_EQ(Physics::RaycastAll({0, 0, -5}, Vector3::forward(), 100).size(), 2u);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 6).size(), 2u);
        EXPECT_EQ(Physics::OverlapBox({0, 0, 20}, {1, 1, 1}).size(), 1u);
        auto snap = Snap();
        RaycastHit brute;
        ASSERT_TRUE(testing_support::CastBruteForce(*snap, {0, 0, 0}, 0.25f, Vector3::forward(), 100,
                                                    QueryFilter{}, brute));
        EXPECT_EQ(brute.colliderInstanceID, nearSphere->GetInstanceID());
        // The grid never holds more cells than its budget.
        const double cells = static_cast<double>(snap->cellsX()) * snap->cellsY() * snap->cellsZ();
        EXPECT_LE(cells, std::max(4096.0, 4.0 * snap->size()));
        EXPECT_TRUE(std::isfinite(snap->cellSize()));
        EXPECT_GT(snap->cellSize(), 0);
    }
};

// Finite but huge: part of the grid (which only coarsens) and of every query.
TEST_F(FarColliderTest, AColliderAtHugeFiniteCoordinatesStaysInEveryQuery) {
    const struct {
        const char* name;
        Vector3 at;
    } cases[] = {
        {"1e12 on x", {1e12f, 0, 0}},
        {"-1e12 on x and z", {-1e12f, 3, 1e12f}},
        {"1e30 on y", {0, 1e30f, 0}},
        {"the largest float", {kMaxFloat, 0, 0}},
        {"the largest float both ways", {-kMaxFloat, 0, kMaxFloat}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        SphereCollider* far = Sphere("far", c.at, 2);
        // A huge box too, whose own extent overflows a float's span.
        BoxCollider* wide = Box("wide", {0, -100, 0}, {kMaxFloat, 1, 1});
        ExpectTheNearShapesAnswer();
        EXPECT_EQ(log->CountOf(LogType::Warning), 0);
        // The far sphere is found where it is.
        const std::vector<Collider*> there = Physics::OverlapSphere(c.at, 1);
        EXPECT_NE(std::find(there.begin(), there.end(), far), there.end());
        far->gameObject()->SetActive(false);
        wide->gameObject()->SetActive(false);
    }
}

// Not finite: left out of the grid and of every query, with one warning
// naming its object, however often the snapshot is rebuilt; a body among
// them steps without a report.
TEST_F(FarColliderTest, AColliderWithBoundsThatAreNotFiniteIsLeftOutWithOneWarning) {
    const struct {
        const char* name;
        Vector3 at;
        float radius;
    } cases[] = {
        {"NaN position", {kNaN, 0, 0}, 1},
        {"infinite position", {0, 0, kInf}, 1},
        {"negative infinite position", {-kInf, -kInf, 0}, 1},
        {"NaN radius", {0, 0, 10}, kNaN},
        {"infinite radius", {0, 0, 10}, kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        const std::string name = std::string("lost ") + c.name;
        SphereCollider* lost = Sphere(name, c.at, c.radius);
        lost->gameObject()->AddComponent<Rigidbody>()->SetUseGravity(false);
        for (int i = 0; i < 5; ++i) {
            // Moving another shape rebuilds the snapshot each time.
            nearSphere->transform().SetPosition({0, 0, 10.0f + static_cast<float>(i) * 1e-3f});
            auto snap = Snap();
            int index = -1;
            for (int k = 0; k < snap->size(); ++k)
                if (snap->shape(k).id == lost->GetInstanceID()) index = k;
            ASSERT_GE(index, 0);
            EXPECT_TRUE(snap->leftOut(index));
            EXPECT_FALSE(snap->SphereOverlapsShape(index, {0, 0, 10}, 1e30f));
            Step();
        }
        nearSphere->transform().SetPosition({0, 0, 10});
        ExpectTheNearShapesAnswer();
        // No query reports it, however wide.
        for (Collider* c2 : Physics::OverlapSphere({0, 0, 0}, 1e30f)) EXPECT_NE(c2, lost);
        for (Collider* c2 : Physics::OverlapBox({0, 0, 0}, {1e30f, 1e30f, 1e30f})) EXPECT_NE(c2, lost);
        for (const RaycastHit& h : Physics::SphereCastAll({0, 0, -50}, 2, Vector3::forward(), 200))
            EXPECT_NE(h.colliderInstanceID, lost->GetInstanceID());
        EXPECT_EQ(log->Count(LogType::Warning, "has bounds that are not finite"), 1)
            << ::testing::PrintToString(log->Messages());
        EXPECT_EQ(log->Count(LogType::Warning, "'" + name + "'"), 1);
        lost->gameObject()->SetActive(false);
    }
}

// Back to finite, it takes part again; not finite once more, it is warned
// about once more.
TEST_F(FarColliderTest, AColliderThatComesBackTakesPartAgain) {
    SphereCollider* s = Sphere("flung", {kNaN, 0, 0}, 1);
    Snap();
    s->transform().SetPosition({0, 0, 30});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 25}, Vector3::forward(), hit));
    EXPECT_EQ(hit.colliderInstanceID, s->GetInstanceID());
    s->transform().SetPosition({0, kInf, 0});
    Snap();
    EXPECT_EQ(log->Count(LogType::Warning, "'flung' has bounds that are not finite"), 2);
}

// A body flung away at a huge speed, and a cast from a place that is not
// finite: the frames go on and every query answers.
TEST_F(FarColliderTest, ABodyFlungAwayAndCastsFromNowhereLeaveTheQueriesAnswering) {
    SphereCollider* s = Sphere("flung", {0, 5, 0}, 0.5f);
    auto* body = s->gameObject()->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({kMaxFloat, 0, kMaxFloat});
    Steps(150);  // 2.5 s: its position overflows to infinity on the way
    EXPECT_FALSE(std::isfinite(s->transform().position().x));
    EXPECT_EQ(log->Count(LogType::Warning, "'flung' has bounds that are not finite"), 1);
    ExpectTheNearShapesAnswer();
    RaycastHit hit;
    for (const Vector3 o : {Vector3{kNaN, 0, 0}, Vector3{0, kInf, 0}, Vector3{1e37f, 0, 0}}) {
        EXPECT_FALSE(Physics::Raycast(o, Vector3::forward(), hit));
        EXPECT_TRUE(Physics::RaycastAll(o, Vector3::forward()).empty());
        EXPECT_FALSE(Physics::SphereCast(o, 1, Vector3::forward(), hit, Physics::kInfinity));
    }
    // From far away along the axis the near shapes lie on: found; from much
    // farther (where float rounding decides the answer) the walk still ends.
    ASSERT_TRUE(Physics::Raycast({0, 0, -1e6f}, Vector3::forward(), hit));
    EXPECT_EQ(hit.colliderInstanceID, nearSphere->GetInstanceID());
    for (const float z : {-1e12f, -1e30f, -1e37f}) {
        Physics::Raycast({0, 0, z}, Vector3::forward(), hit);
        Physics::SphereCast({0, 0, z}, 0.5f, Vector3::forward(), hit, Physics::kInfinity);
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3{kNaN, 0, 1}, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, kInf, Vector3::forward(), hit, 100));
}

}  // namespace
