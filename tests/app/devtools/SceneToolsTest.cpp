// The frame-rate display, the gizmo tester and the overlap tester.
#include <gtest/gtest.h>

#include "app/devtools/FPSCounter.h"
#include "app/devtools/GizmoTester.h"
#include "app/devtools/OverlapTester.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Assets.h"
#include "platform/engine/scene/Gizmos.h"
#include "platform/engine/scene/Mesh.h"
#include "platform/engine/scene/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kind = engine::DrawCommand::Kind;

// The counter and its texts are made in the constructor, so the first Step of a test is also the
// counter's first frame.
class Fps : public testing_support::EngineTest {
  protected:
    Fps() {
        auto* g = engine::GameObject::Create("FPS");
        counter = g->AddComponent<ovrel::FPSCounter>();
        counter->fpsText = engine::GameObject::Create("Fps", &g->transform())->AddComponent<engine::Text>();
        counter->frameTimeText =
            engine::GameObject::Create("Ms", &g->transform())->AddComponent<engine::Text>();
    }
    engine::Ref<ovrel::FPSCounter> counter;
};

TEST_F(Fps, ShowsDashesUntilTheFirstWindowCloses) {
    Step();
    EXPECT_EQ(counter->fpsText->text, "---");
    EXPECT_EQ(counter->frameTimeText->text, "---ms");
    // Together with the step above this makes 60 frames, or one second. The window closes only
    // when the timer goes above one second, so the dashes stay.
    Steps(59);
    EXPECT_EQ(counter->fpsText->text, "---") << "exactly one second is not more than one";
}

TEST_F(Fps, WindowOfJustOverASecondGivesFramesAndMeanFrameTime) {
    // The 61st frame brings the timer to about 1.017 s and closes the window. The text shows the
    // number of frames, 61, and not the rate of 60, while the mean is 1.017 s / 61, or 16.67 ms.
    // Count and timer then start again from zero.
    Steps(61);  // the first frame's Update runs too
    EXPECT_EQ(counter->fpsText->text, "61");
    EXPECT_EQ(counter->frameTimeText->text, "16.67ms");
    EXPECT_EQ(counter->frameCount, 0);
    EXPECT_EQ(counter->timer, 0);
}

TEST_F(Fps, CountsUnscaledTimeAtTimeScaleZero) {
    // Scaled time stands still at scale 0, so a timer that used it would never close its window.
    engine::Time::SetTimeScale(0);
    Steps(61);
    EXPECT_EQ(counter->fpsText->text, "61");
}

class Gizmo : public testing_support::EngineTest {
  protected:
    void Build(bool editor, int resolution, bool children) {
        settings.editor = editor;
        // The editor switch is set before the restart so that the new engine starts with it, and
        // the objects are made afterwards because they belong to that engine.
        Restart();
        auto* root = engine::GameObject::Create("Tester");
        tester = root->AddComponent<ovrel::GizmoTester>();
        tester->resolution = resolution;
        tester->radius = 2;
        tester->height = 3;
        tester->gizmoMesh = ovrel::GizmoMesh::Prism;
        // The two children are the end points for the parabola and the places for the prism
        // meshes, so a tester without them draws neither.
        if (children) {
            engine::GameObject::Create("A", &root->transform())->transform().SetPosition({-2, 0, 0});
            engine::GameObject::Create("B", &root->transform())->transform().SetPosition({2, 0, 0});
        }
        // The tester gets its meshes from the registry by name. Empty meshes are enough, since the
        // tests look only at the mesh name in the journal.
        for (const char* name : {"Arrow", "Prism"})
            engine::AssetRegistry::Register<const engine::Mesh>(
                std::string("GizmoMesh/") + name,
                std::make_shared<const engine::Mesh>(engine::Mesh{name, {}}));
        // Only the commands of the one following frame should be counted.
        engine::Gizmos::ClearJournal();
        Step();
    }
    // The colour takes part in the match so that the red lines of the circle and the parabola are
    // counted apart from lines in other colours.
    static int Count(Kind kind, engine::Color color) {
        int n = 0;
        for (const auto& c : engine::Gizmos::journal()) n += c.kind == kind && c.color == color;
        return n;
    }
    engine::Ref<ovrel::GizmoTester> tester;
};

TEST_F(Gizmo, DrawsHandlesARedCircleAParabolaAndTwoMeshesInTheEditor) {
    struct Case {
        int resolution;
        bool children;
        int redLines;
    };
    // The handles are three arrow meshes; the parabola of resolution 15 is 16 red lines.
    for (const Case c : {Case{24, true, 24 + 16}, Case{0, true, 16}, Case{12, false, 12}}) {
        Build(true, c.resolution, c.children);
        const auto& journal = engine::Gizmos::journal();
        int arrows = 0, prisms = 0;
        for (const auto& d : journal) {
            arrows += d.kind == Kind::Mesh && d.mesh == "Arrow";
            prisms += d.kind == Kind::Mesh && d.mesh == "Prism";
        }
        EXPECT_EQ(Count(Kind::Line, {1, 0, 0, 1}), c.redLines) << c.resolution;
        EXPECT_EQ(arrows, 3) << "the transform handles";
        EXPECT_EQ(prisms, c.children ? 2 : 0);
        if (c.children) {
            // The prisms are drawn last and in child order, so the final command stands at child
            // B.
            const auto& last = journal.back();
            EXPECT_EQ(last.kind, Kind::Mesh);
            EXPECT_EQ(last.from, (engine::Vector3{2, 0, 0}));
        }
    }
}

TEST_F(Gizmo, DrawsNothingOutsideTheEditor) {
    Build(false, 24, true);
    EXPECT_TRUE(engine::Gizmos::journal().empty());
}

class Overlap : public testing_support::EngineTest {
  protected:
    // Returns the renderer so that a test can look at its material later. The body is optional, to
    // show that colliders are found with and without one.
    engine::MeshRenderer* Box(engine::Vector3 at, bool withBody) {
        auto* g = engine::GameObject::Create("Box");
        g->transform().SetPosition(at);
        g->AddComponent<engine::BoxCollider>();
        if (withBody) g->AddComponent<engine::Rigidbody>();
        return g->AddComponent<engine::MeshRenderer>();
    }
};

TEST_F(Overlap, DrawsARayUpFromEachOverlappingCollider) {
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<ovrel::OverlapTester>();
    // With the tester at the origin, a radius of 3 reaches the boxes at distance 1 and 2 but not
    // the one at 8.
    tester->sphereOverlapper.radius = 3;
    Box({1, 0, 0}, false);
    Box({0, 0, 2}, true);
    Box({8, 0, 0}, false);
    engine::Gizmos::ClearJournal();
    Step();
    std::vector<engine::Vector3> starts;
    for (const auto& d : engine::Gizmos::journal()) {
        // This also shows that no wire sphere is drawn outside the editor.
        ASSERT_EQ(d.kind, Kind::DebugLine);
        EXPECT_EQ(d.to - d.from, (engine::Vector3{0, 1, 0}));
        starts.push_back(d.from);
    }
    // The order in which the query returns colliders is not part of the check, so the starts are
    // sorted by x first.
    std::sort(starts.begin(), starts.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_EQ(starts, (std::vector<engine::Vector3>{{0, 0, 2}, {1, 0, 0}}));
}

TEST_F(Overlap, LateStepSetsTheMaterialOnTheOverlappingCollidersOwnRenderers) {
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<ovrel::OverlapTester>();
    tester->sphereOverlapper.radius = 3;
    tester->material = std::make_shared<engine::Material>("Highlight");
    engine::MeshRenderer* near = Box({1, 0, 0}, false);
    engine::MeshRenderer* far = Box({8, 0, 0}, false);
    // A body whose own object has no renderer: the renderer on the body's
    // object is not looked up.
    auto* body = engine::GameObject::Create("Body");
    body->AddComponent<engine::Rigidbody>();
    auto* bodyRenderer = body->AddComponent<engine::MeshRenderer>();
    // The part's collider lies inside the sphere but has no renderer beside it. The tester must
    // pass over it without climbing to the body, which does have one.
    auto* part = engine::GameObject::Create("Part", &body->transform());
    part->transform().SetPosition({0, 0, 1});
    part->AddComponent<engine::SphereCollider>();
    // Another query in between, as any code may run one: the late step does
    // not read the update's view.
    struct Elsewhere : engine::MonoBehaviour {
        // This query covers the far box at (8, 0, 0). If the late step reused results shared
        // between queries, the far box would get the material and the near one would not.
        void Update() override {
            ovrel::OvrelPhysicsUtilities::SphereOverlapper other;
            other.center = {8, 0, 0};
            other.radius = 0.5f;
            (void)other.GetOverlappingColliders();
        }
    };
    engine::GameObject::Create("Elsewhere")->AddComponent<Elsewhere>();
    Step();
    EXPECT_EQ(near->sharedMaterial(), tester->material.get());
    EXPECT_EQ(far->sharedMaterial(), nullptr);
    EXPECT_EQ(bodyRenderer->sharedMaterial(), nullptr);
}

TEST_F(Overlap, DrawsAGreenWireSphereInTheEditor) {
    settings.editor = true;
    Restart();
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<ovrel::OverlapTester>();
    tester->sphereOverlapper.radius = 3;
    tester->transform().SetPosition({1, 2, 3});
    engine::Gizmos::ClearJournal();
    Step();
    // There are no colliders in this scene, so no rays are drawn and the sphere is the only
    // command.
    ASSERT_EQ(engine::Gizmos::journal().size(), 1u);
    const auto& sphere = engine::Gizmos::journal()[0];
    EXPECT_EQ(sphere.kind, Kind::WireSphere);
    EXPECT_EQ(sphere.color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(sphere.radius, 3);
    // The centre follows the tester's transform, although the test sets nothing but the radius on
    // the overlapper.
    EXPECT_EQ(sphere.from, (engine::Vector3{1, 2, 3}));
}

}  // namespace
