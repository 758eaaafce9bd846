/*
 * Covers the basic promises of renderers, animator cross fades, rig weights, rigid body settings
 * and placed prefabs. Most tests add one component to a fresh object and read its state straight
 * back with no frame in between, so the setters must take effect at once. Calls with an unknown
 * state or layer are checked through the engine's log as well as through the unchanged state. The
 * last fixture instantiates a registered prefab and looks at what its Awake saw.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Rig.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RenderingAndAnimationTest : public testing_support::EngineTest {};

TEST_F(RenderingAndAnimationTest, ShaderPropertyIdsAreStableAndDistinct) {
    EXPECT_EQ(Shader::PropertyToID("_Alpha"), Shader::PropertyToID("_Alpha"));
    EXPECT_NE(Shader::PropertyToID("_Alpha"), Shader::PropertyToID("_Ratio"));
}

TEST_F(RenderingAndAnimationTest, RendererKeepsACopyOfTheLastAppliedBlock) {
    auto* r = GameObject::Create("bar")->AddComponent<MeshRenderer>();
    const int alpha = Shader::PropertyToID("_Alpha");
    MaterialPropertyBlock block;
    block.SetFloat(alpha, 0.5f);
    r->SetPropertyBlock(block);
    // Written to the caller's block only. The renderer must still return 0.5, so a caller can
    // reuse one block for many renderers.
    block.SetFloat(alpha, 1.0f);  // not applied yet

    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(alpha), 0.5f);
    EXPECT_FALSE(read.HasFloat(Shader::PropertyToID("_Ratio")));
    EXPECT_FLOAT_EQ(read.GetFloat("_Ratio"), 0.0f);
}

TEST_F(RenderingAndAnimationTest, RendererIsVisibleWhileEnabledOnAnActiveObject) {
    GameObject* g = GameObject::Create("mesh");
    auto* r = g->AddComponent<MeshRenderer>();
    EXPECT_TRUE(r->isVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
    // Enabled again first, so that the inactive object alone is what hides the renderer.
    r->SetEnabled(true);
    g->SetActive(false);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(RenderingAndAnimationTest, CrossFadeSwitchesTheLayerAndTimesTheTransitionByTheTargetLength) {
    auto* a = GameObject::Create("character")->AddComponent<Animator>();
    // The first state added to a layer becomes its current one, so the order of these calls
    // decides where each layer starts.
    a->AddState(0, "Movement", 1.0f);
    a->AddState(0, "AttackMovement", 2.0f);
    a->AddState(1, "Idle", 1.5f);
    a->AddState(1, "Attack", 2.2f);
    ASSERT_EQ(a->layerCount(), 2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Movement"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Idle"));

    a->CrossFade(Animator::StringToHash("Attack"), 0.25f, 1, 0.0f);
    const AnimatorStateInfo s = a->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(s.IsName("Attack"));
    EXPECT_FLOAT_EQ(s.length, 2.2f);
    EXPECT_FLOAT_EQ(s.normalizedTime, 0.0f);
    // The fade is given as a fraction of the target clip: 0.25 * 2.2 s = 0.55 s. The length of the
    // state being left, 1.5 s, plays no part.
    EXPECT_FLOAT_EQ(a->GetLastTransitionDuration(1), 0.55f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Movement"));  // other layer untouched

    // Only layer 0 has this state, so the search ends there, and the fade takes 0.25 * 2 s = 0.5
    // s.
    a->CrossFade("AttackMovement", 0.25f);  // layer -1: the first layer that has it
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("AttackMovement"));
    EXPECT_FLOAT_EQ(a->GetLastTransitionDuration(0), 0.5f);
}

TEST_F(RenderingAndAnimationTest, CrossFadeToAnUnknownStateLogsAndKeepsTheState) {
    auto* a = GameObject::Create("character")->AddComponent<Animator>();
    a->AddState(0, "Idle", 1);
    a->CrossFade("Attack", 0.25f, 0);
    // The state exists, but layer 3 does not. Both bad calls log one error each and leave Idle
    // running.
    a->CrossFade("Idle", 0.25f, 3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(log->CountOf(LogType::Error), 2);
}

// Values out of range are clamped and not refused: 2 becomes 1 and -1 becomes 0, so the weight
// changes on each call.
TEST_F(RenderingAndAnimationTest, MultiAimWeightStaysWithinZeroAndOne) {
    auto* c = GameObject::Create("spine")->AddComponent<MultiAimConstraint>();
    c->SetWeight(0.3f);
    EXPECT_FLOAT_EQ(c->weight(), 0.3f);
    c->SetWeight(2);
    EXPECT_FLOAT_EQ(c->weight(), 1.0f);
    c->SetWeight(-1);
    EXPECT_FLOAT_EQ(c->weight(), 0.0f);
}

TEST_F(RenderingAndAnimationTest, SolverIterationsAreKeptAndAtLeastOne) {
    auto* rb = GameObject::Create("body")->AddComponent<Rigidbody>();
    EXPECT_EQ(rb->solverIterations(), 6);
    rb->SetSolverIterations(3);
    EXPECT_EQ(rb->solverIterations(), 3);
    // Zero is raised to 1, not ignored, which would have kept the 3 set before.
    rb->SetSolverIterations(0);
    EXPECT_EQ(rb->solverIterations(), 1);
}

}  // namespace

namespace {

// Records the position at the moment of Awake. Reading the transform after Instantiate could not
// tell whether it was placed before or after Awake.
struct PoseProbe : engine::MonoBehaviour {
    engine::Vector3 seenInAwake{};
    void Awake() override { seenInAwake = transform().position(); }
};

class PlacedInstantiateTest : public testing_support::EngineTest {};

TEST_F(PlacedInstantiateTest, APlacedPrefabSeesItsPoseInAwake) {
    // The factory knows nothing of the pose; it only builds the object under the given parent.
    // Instantiate has to place the result before Awake runs, or the probe would record the
    // position the object was created at.
    engine->RegisterPrefab("Probe", [](engine::Transform* parent) {
        auto* g = engine::GameObject::Create("Probe", parent);
        g->AddComponent<PoseProbe>();
        return g;
    });
    const auto q = engine::Quaternion::Euler(0, 90, 0);
    auto* probe = engine::Instantiate<PoseProbe>("Probe", {1, 2, 3}, q);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenInAwake, (engine::Vector3{1, 2, 3}));
    // The rotation is compared by the angle between the two, which leaves room for rounding.
    EXPECT_NEAR(engine::Quaternion::Angle(probe->transform().rotation(), q), 0, 1e-3f);
    // A name that was never registered gives null, so callers have to check the result.
    EXPECT_EQ(engine::Instantiate<PoseProbe>("Missing", {}, q), nullptr);
}

}  // namespace
