// Transform math worked by hand: world position and rotation under a scaled,
// turned parent, the inverse conversions, and parenting that would loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing_support::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The same rotation whatever the sign of the quaternion.
void ExpectSameRotation(Quaternion actual, Quaternion expected, const std::string& what) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f) << what;
}

class TransformMath : public EngineTest {
  protected:
    Transform& Make(const std::string& name) { return engine::GameObject::Create(name)->transform(); }
};

TEST_F(TransformMath, AChildOfAScaledTurnedParentHasTheWorldPoseWorkedByHand) {
    // The parent at (10, 0, 0), turned 90 degrees about y (x goes to -z, z to
    // x) and scaled 2 along its own x: a local point (x, y, z) lands at
    // (10 + z, y, -2x).
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 1, 1});
    struct Case {
        const char* name;
        Vector3 local;
        Quaternion localRotation;
        Vector3 world;
        Quaternion worldRotation;
    };
    const std::vector<Case> cases = {
        {"at the parent", {0, 0, 0}, Quaternion::identity(), {10, 0, 0}, Quaternion::Euler(0, 90, 0)},
        {"along local x", {1, 0, 0}, Quaternion::identity(), {10, 0, -2}, Quaternion::Euler(0, 90, 0)},
        {"along local z", {0, 0, 1}, Quaternion::Euler(0, 90, 0), {11, 0, 0}, Quaternion::Euler(0, 180, 0)},
        {"along local y", {0, 3, 0}, Quaternion::Euler(0, -90, 0), {10, 3, 0}, Quaternion::identity()},
        {"mixed", {1.5f, -1, 2}, Quaternion::Euler(90, 0, 0), {12, -1, -3}, Quaternion::Euler(90, 90, 0)},
    };
    for (const Case& c : cases) {
        Transform& child = Make(c.name);
        child.SetParent(&parent, false);
        child.SetLocalPosition(c.local);
        child.SetLocalRotation(c.localRotation);
        ExpectNear(child.position(), c.world, c.name);
        ExpectSameRotation(child.rotation(), c.worldRotation, c.name);
        ExpectNear(parent.TransformPoint(c.local), c.world, c.name);
        // The inverse conversions come back.
        ExpectNear(parent.InverseTransformPoint(c.world), c.local, c.name);
        ExpectNear(parent.InverseTransformPoint(parent.TransformPoint(c.local)), c.local, c.name);
        ExpectNear(parent.TransformDirection(parent.InverseTransformDirection({0, 0, 1})), {0, 0, 1}, c.name);
        // Setting the world pose stores the local one.
        child.SetLocalPosition({0, 0, 0});
        child.SetLocalRotation(Quaternion::identity());
        child.SetPosition(c.world);
        child.SetRotation(c.worldRotation);
        ExpectNear(child.localPosition(), c.local, c.name);
        ExpectSameRotation(child.localRotation(), c.localRotation, c.name);
        // The matrix agrees with the point conversion.
        const glm::vec4 m = child.localToWorldMatrix() * glm::vec4(0, 0, 1, 1);
        ExpectNear({m.x, m.y, m.z}, child.TransformPoint({0, 0, 1}), c.name);
    }
}

TEST_F(TransformMath, AGrandchildComposesBothParentsInOrder) {
    Transform& a = Make("a");
    a.SetPosition({0, 5, 0});
    a.SetRotation(Quaternion::Euler(0, 90, 0));
    a.SetLocalScale({2, 1, 1});
    Transform& b = Make("b");
    b.SetParent(&a, false);
    b.SetLocalPosition({1, 0, 0});  // world (0, 5, -2)
    b.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Transform& c = Make("c");
    c.SetParent(&b, false);
    c.SetLocalPosition({0, 0, 1});
    // b's local z is a's local x (scaled by 2), which is world -z.
    ExpectNear(c.position(), {0, 5, -4}, "grandchild");
    ExpectSameRotation(c.rotation(), Quaternion::Euler(0, 180, 0), "grandchild");
    ExpectNear(c.InverseTransformPoint({0, 5, -4}), {0, 0, 0}, "back to its own origin");
}

TEST_F(TransformMath, SettingTheWorldRotationUnderAParentTurnedAboutAnotherAxis) {
    struct Case {
        const char* name;
        Quaternion parent, world;
        Vector3 forward;  // the child's world forward
    };
    const std::vector<Case> cases = {
        {"parent about x, child about y",
         Quaternion::Euler(90, 0, 0),
         Quaternion::Euler(0, 90, 0),
         {1, 0, 0}},
        {"parent about z, child about y",
         Quaternion::Euler(0, 0, 90),
         Quaternion::Euler(0, -90, 0),
         {-1, 0, 0}},
        {"parent about y, child about x",
         Quaternion::Euler(0, 90, 0),
         Quaternion::Euler(-90, 0, 0),
         {0, 1, 0}},
        {"parent about x, child upright", Quaternion::Euler(45, 0, 0), Quaternion::identity(), {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Transform& parent = Make("parent");
        parent.SetRotation(c.parent);
        Transform& child = Make("child");
        child.SetParent(&parent, false);
        child.SetRotation(c.world);
        ExpectSameRotation(child.rotation(), c.world, c.name);
        ExpectNear(child.forward(), c.forward, c.name);
        ExpectSameRotation(parent.rotation() * child.localRotation(), c.world, c.name);
        // Keeping the world pose when reparenting to the root.
        child.SetParent(nullptr, true);
        ExpectSameRotation(child.localRotation(), c.world, c.name);
    }
}

TEST_F(TransformMath, ParentingToItselfOrItsOwnDescendantIsRefusedWithAnError) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    b.SetParent(&a);
    c.SetParent(&b);
    for (Transform* target : {&a, &b, &c}) {
        for (Transform* below : {&a, &b, &c}) {
            if (!below->IsChildOf(target)) continue;  // only itself and its descendants
            log->Clear();
            target->SetParent(below);
            EXPECT_EQ(log->CountOf(engine::LogType::Error), 1)
                << target->gameObject()->name() << " under " << below->gameObject()->name();
        }
    }
    // Nothing moved and nothing loops.
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(c.root(), &a);
    EXPECT_EQ(a.childCount(), 1);
    EXPECT_EQ(b.childCount(), 1);
    EXPECT_EQ(c.childCount(), 0);
    // A legal move still works, silently.
    log->Clear();
    c.SetParent(&a);
    EXPECT_EQ(c.parent(), &a);
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
}

}  // namespace
