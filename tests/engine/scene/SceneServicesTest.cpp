/*
 * Exercises scene-level engine services through their public calls: sibling order, prefabs, the
 * asset registry, profiler markers, the gizmo journal, agents and particle effects. The tests
 * share one fixture, which supplies the engine, the captured log and the settings. Simulated time
 * moves when a test calls Step or Steps, so the numbers passed there are part of the expectation.
 * Results that need a frame, such as destruction, path finding and particle lifetimes, are read
 * after those calls.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Profiler.h"
#include "platform/engine/scene/Assets.h"
#include "platform/engine/scene/Gizmos.h"
#include "platform/engine/scene/Mesh.h"
#include "platform/engine/scene/NavMeshAgent.h"
#include "platform/engine/scene/ParticleSystem.h"
#include "platform/engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SceneServicesTest : public testing_support::EngineTest {};

class Marker : public MonoBehaviour {};

TEST_F(SceneServicesTest, RootObjectsCanBeReordered) {
    AddScene(0, "s", [] {});
    engine->LoadScene(0);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    // Roots are numbered from 0 in creation order, so the third one has index 2.
    EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(engine->RootObjects(engine->activeScene()), (std::vector<GameObject*>{c, a, b}));
    a->transform().SetAsLastSibling();
    EXPECT_EQ(engine->RootObjects(engine->activeScene()), (std::vector<GameObject*>{c, b, a}));
    // Re-parenting keeps the world position.
    b->transform().SetPosition({1, 2, 3});
    c->transform().SetPosition({10, 0, 0});
    // With c at (10, 0, 0), b needs a local offset of (-9, 2, 3) to stay at (1, 2, 3). It also
    // leaves the root list, since it now has a parent.
    b->transform().SetParent(&c->transform());
    EXPECT_EQ(b->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(engine->RootObjects(engine->activeScene()), (std::vector<GameObject*>{c, a}));
}

TEST_F(SceneServicesTest, InstantiateGivesTheRootsComponent) {
    engine->RegisterPrefab("Marked", [](Transform* parent) {
        GameObject* g = GameObject::Create("Marked", parent);
        g->AddComponent<Marker>();
        return g;
    });
    engine->RegisterPrefab("Plain", [](Transform* parent) { return GameObject::Create("Plain", parent); });
    Marker* m = Instantiate<Marker>("Marked");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "Marked");
    // The missing component shows up once the prefab has been built, so the copy has to be removed
    // again. The Step below gives that removal a frame to finish.
    EXPECT_EQ(Instantiate<Marker>("Plain"), nullptr);
    EXPECT_EQ(log->Count(LogType::Error, "Plain has no component"), 1);
    Step();
    EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), 1u);  // the plain copy is gone
}

TEST_F(SceneServicesTest, AnAssetPathGivesOneStableObject) {
    // Raised by the factory, so a value of 1 after two loads shows that the second load reused the
    // first result.
    int builds = 0;
    struct Recipe : Asset {
        using Asset::Asset;
    };
    AssetRegistry::Register<Recipe>("Recipes/Bullet", std::function<std::shared_ptr<Recipe>()>([&] {
                                        ++builds;
                                        return std::make_shared<Recipe>("Bullet");
                                    }));
    auto first = Resources::Load<Recipe>("Recipes/Bullet");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load<Recipe>("Recipes/Bullet"), first);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Resources::Load<Recipe>("Recipes/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<Mesh>("Recipes/Bullet"), nullptr);  // another type
    // Register takes a finished object here, where the recipe above was given as a factory.
    AssetRegistry::Register<const Mesh>("GizmoMesh/Arrow", std::make_shared<const Mesh>(Mesh{"Arrow", {}}));
    EXPECT_EQ(Resources::Load<const Mesh>("GizmoMesh/Arrow")->name, "Arrow");
}

TEST_F(SceneServicesTest, MarkersRecordOnlyInADevelopmentBuild) {
    ProfilerMarker m("Test.Update");
    { auto scope = m.Auto(); }
    EXPECT_EQ(m.sampleCount(), 1);
    // The setting is changed before Restart so that the next engine starts with it, and a new
    // marker is then made under that engine.
    settings.developmentBuild = false;
    Restart();
    ProfilerMarker shipped("Test.Update");
    { auto scope = shipped.Auto(); }
    EXPECT_EQ(shipped.sampleCount(), 0);
}

TEST_F(SceneServicesTest, GizmosAreJournalledWithTheCurrentColour) {
    Gizmos::SetColor(Color::red());
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    Gizmos::DrawMesh(nullptr, {}, {}, {1, 1, 1});  // nothing
    // A ray is stored as a line whose end is origin plus direction, here (0, 0, 2). It brings its
    // own colour, so the red set above does not apply to it.
    DebugDraw::DrawRay({0, 0, 0}, {0, 0, 2}, Color::green());
    ASSERT_EQ(Gizmos::journal().size(), 2u);
    EXPECT_EQ(Gizmos::journal()[0].color, Color::red());
    EXPECT_EQ(Gizmos::journal()[1].to, (Vector3{0, 0, 2}));
    EXPECT_EQ(Gizmos::journal()[1].color, Color::green());
}

TEST_F(SceneServicesTest, AnAgentWalksAStraightLineAndStopsShortOfTheDestination) {
    auto* agent = GameObject::Create("agent")->AddComponent<NavMeshAgent>();
    agent->speed = 2;
    agent->stoppingDistance = 1;
    // The height of 3 is dropped: the destination reads back at height 0, where the agent stands.
    agent->SetDestination({10, 3, 0});
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->destination(), (Vector3{10, 0, 0}));
    // The first step settles the path without moving the agent, so the whole distance of 10 still
    // remains.
    Step(0.25);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 10);
    // Four steps of 0.25 s at speed 2 cover 2 units, which leaves 8.
    Steps(4, 0.25);
    EXPECT_NEAR(agent->remainingDistance(), 8, 1e-4f);
    // Ten more seconds would cover 20 units, well past the goal, so the agent has to halt by
    // itself 1 unit short, at x = 9.
    Steps(40, 0.25);
    EXPECT_NEAR(agent->remainingDistance(), 1, 1e-4f);
    EXPECT_NEAR(agent->transform().position().x, 9, 1e-4f);
}

// Counts the stop callbacks of its object.
class StopProbe : public MonoBehaviour {
  public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

TEST_F(SceneServicesTest, AParticleEffectCallsBackWhenItStops) {
    GameObject* g = GameObject::Create("fx");
    auto* ps = g->AddComponent<ParticleSystem>();
    auto* probe = g->AddComponent<StopProbe>();
    GameObject* child = GameObject::Create("trail", &g->transform());
    auto* childPs = child->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // plays on creation by default
    ps->Stop(true, true);
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = ParticleSystemStopAction::Callback;
    childPs->main.playOnAwake = false;
    childPs->Stop(false, true);
    // The child was stopped on its own and has playOnAwake off, so it plays here because true
    // passes the call on to children.
    ps->Play(true);
    EXPECT_TRUE(childPs->isPlaying());
    Steps(5, 0.25);  // 1.25 s: emission over, particles fading
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(probe->stops, 0);
    // A particle born at the end of the 1 s emission lives until 1.5 s, which this sixth step
    // reaches. The callback waits for that moment, not for the end of emission.
    Steps(1, 0.25);
    EXPECT_FALSE(ps->IsAlive(false));
    EXPECT_EQ(probe->stops, 1);
    // Stop ends emission; the particles still live out their lifetime.
    ps->Play(false);
    Step(0.1);
    // The last particle is born by 0.1 s and dies by 0.6 s. The next two steps bring the time to
    // 0.4 s and 0.7 s, so the callback falls in the second.
    ps->Stop(false);
    Step(0.3);
    EXPECT_EQ(probe->stops, 1);
    Step(0.3);
    EXPECT_EQ(probe->stops, 2);
    // Switching the object off ends the effect without a callback.
    ps->Play(false);
    g->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(probe->stops, 2);
}

// Playing after Stop and after emission ran out: a stopped effect reads not
// playing at once while its particles live on (alive, then the stop action);
// one whose emission ran out plays until they are gone.
TEST_F(SceneServicesTest, AStoppedEffectReadsNotPlayingWhileItsParticlesLive) {
    GameObject* g = GameObject::Create("smoke");
    auto* ps = g->AddComponent<ParticleSystem>();
    auto* probe = g->AddComponent<StopProbe>();
    ps->main.loop = true;
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = ParticleSystemStopAction::Callback;
    Step(0.1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    Step(0.3);
    EXPECT_TRUE(ps->IsAlive(false));
    EXPECT_EQ(probe->stops, 0);
    // If this call restarted the fade, the particles would outlast the next step: by then 0.6 s
    // have passed since the first Stop but 0.3 s since this one, against a lifetime of 0.5 s.
    ps->Stop();  // stopping again changes nothing
    Step(0.3);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(probe->stops, 1);

    // Emission ran out: still playing while the particles fade; Stop then ends the playing at once.
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->Play();
    // At 0.3 s the 0.2 s of emission are over, while particles born near its end live on to about
    // 0.7 s.
    Steps(3, 0.1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Steps(2, 0.25);  // the particles have lived 0.1 + 0.5 s
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(probe->stops, 2);
    // A stopped effect plays again.
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
