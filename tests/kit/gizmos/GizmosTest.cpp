/*
 * Checks the gizmo helpers by what they record: the engine's Gizmos keeps a journal of draw
 * commands, and the tests read kinds, colours, rotations and end points back from it. The fixture
 * switches the editor setting on and restarts, since the helpers draw nothing without it. Commands
 * pile up in the journal, so a test that counts several shapes clears it in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kit/gizmos/OvrelGizmos.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Assets.h"
#include "platform/engine/scene/Gizmos.h"
#include "platform/engine/scene/Mesh.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ovrel::GizmoMesh;
using ovrel::OvrelGizmos;

namespace {

class GizmosTest : public testing_support::EngineTest {
  protected:
    GizmosTest() {
        settings.editor = true;
        Restart();
        // Arrow is the one mesh registered, which makes a request for another shape a lookup that
        // finds nothing.
        AssetRegistry::Register<const Mesh>("GizmoMesh/Arrow",
                                            std::make_shared<const Mesh>(Mesh{"Arrow", {}}));
    }
    static int Count(DrawCommand::Kind k) {
        int n = 0;
        for (const auto& c : Gizmos::journal()) n += c.kind == k;
        return n;
    }
};

TEST_F(GizmosTest, TransformHandlesAreThreeArrowsAndTheColourIsRestored) {
    GameObject* g = GameObject::Create("t");
    // A grey that none of the handles uses, so finding it again at the end shows that the caller's
    // colour was put back.
    Gizmos::SetColor({0.5f, 0.5f, 0.5f, 1});
    OvrelGizmos::DrawTransformHandles(&g->transform(), 2);
    const auto& j = Gizmos::journal();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(j[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(j[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(j[0].mesh, "Arrow");
    // The green arrow points along up, the red one along right.
    const Vector3 greenForward = j[1].rotation * Vector3::forward();
    const Vector3 redForward = j[2].rotation * Vector3::forward();
    EXPECT_NEAR(greenForward.y, 1, 1e-5f);
    EXPECT_NEAR(redForward.x, 1, 1e-5f);
    EXPECT_EQ(Gizmos::color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    OvrelGizmos::DrawMesh(GizmoMesh::Question, &g->transform(), {1, 1, 1});  // no such resource: nothing
    OvrelGizmos::DrawTransformHandles(nullptr, 1);
    // j refers to the live journal, so a size still at 3 proves that the missing mesh and the null
    // transform added nothing.
    EXPECT_EQ(j.size(), 3u);
}

TEST_F(GizmosTest, CirclesAndParabolasAreLineSegments) {
    OvrelGizmos::DrawWireCircle({0, 0, 0}, Quaternion::identity(), 2, 8);
    ASSERT_EQ(Count(DrawCommand::Kind::Line), 8);
    const auto& j = Gizmos::journal();
    // With no rotation the circle starts at centre plus forward times radius, here z = 2, and lies
    // flat in the plane y = 0.
    EXPECT_NEAR(j.front().from.z, 2, 1e-5f);
    EXPECT_NEAR((j.back().to - j.front().from).magnitude(), 0, 1e-4f);  // closed
    for (const auto& c : j) EXPECT_NEAR(c.from.y, 0, 1e-5f);
    // Without this the next count would be 8 + 5 = 13.
    Gizmos::ClearJournal();
    OvrelGizmos::DrawParabola({0, 0, 0}, {4, 0, 0}, 2, 4);
    // An argument of 4 gives five lines, not four, and the last one ends on the target exactly,
    // compared without a tolerance.
    ASSERT_EQ(Count(DrawCommand::Kind::Line), 5);
    EXPECT_EQ(j.back().to, (Vector3{4, 0, 0}));
    Gizmos::ClearJournal();
    GameObject* g = GameObject::Create("t");
    OvrelGizmos::DrawTransformGizmo(&g->transform(), 0.3f, 2);
    EXPECT_EQ(Count(DrawCommand::Kind::SolidSphere), 1);
    EXPECT_EQ(Count(DrawCommand::Kind::Ray), 1);
}

TEST_F(GizmosTest, NothingIsDrawnOutsideTheEditor) {
    // The calls are the ones that drew 8 and 5 lines above; outside the editor they leave the
    // journal empty.
    settings.editor = false;
    Restart();
    OvrelGizmos::DrawWireCircle({0, 0, 0}, Quaternion::identity(), 2, 8);
    OvrelGizmos::DrawParabola({0, 0, 0}, {4, 0, 0}, 2, 4);
    EXPECT_TRUE(Gizmos::journal().empty());
}

}  // namespace
