// The frame order, lifecycle hooks, time and scenes of the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Shared by all recorders, so that the order between objects and engine phases can be compared as
// one list. It outlives the single test, which is why the fixtures clear it when they are built.
std::vector<std::string> journal;

// Writes one line per hook call. On an active object AddComponent runs Awake and OnEnable at once,
// so these carry the default tag unless the object is built inactive or in a batch; a tag set
// afterwards shows in the later hooks.
class Recorder : public engine::MonoBehaviour {
  public:
    std::string tag = "r";
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override {
        journal.push_back(tag + ".Start");
        // The routines start in Start, so an object that has not started yet writes no routine
        // lines either.
        StartRoutine(Frames());
        StartRoutine(EndOfFrame());
    }
    void Update() override { journal.push_back(tag + ".Update"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnGUI() override { journal.push_back(tag + ".OnGUI"); }
    void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
    void OnDrawGizmos() override { journal.push_back(tag + ".OnDrawGizmos"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }

  private:
    engine::Routine Frames() {
        for (;;) {
            // Waits before the first write, so the line appears from the frame after Start
            // onwards, once per frame.
            co_await engine::NextFrame{};
            journal.push_back(tag + ".routine");
        }
    }
    engine::Routine EndOfFrame() {
        for (;;) {
            // Unlike the wait for the next frame, this one is already fulfilled in the frame in
            // which the routine starts.
            co_await engine::WaitForEndOfFrame{};
            journal.push_back(tag + ".endOfFrame");
        }
    }
};

class FrameLoop : public EngineTest {
  protected:
    FrameLoop() { journal.clear(); }
};

TEST_F(FrameLoop, HooksRunInTheDocumentedOrder) {
    auto* g = engine::GameObject::Create("g");
    g->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    int pointer = 0, input = 0, tweens = 0, web = 0;
    // The phase callbacks write to the same journal as the hooks, which fixes where the engine's
    // own phases fall between them.
    engine->phase(engine::Engine::Phase::Input).Add([&] {
        journal.push_back("input");
        ++input;
    });
    engine->phase(engine::Engine::Phase::Pointer).Add([&] {
        journal.push_back("pointer");
        ++pointer;
    });
    engine->phase(engine::Engine::Phase::FixedStep).Add([&] { journal.push_back("physics"); });
    engine->phase(engine::Engine::Phase::Web).Add([&] {
        journal.push_back("web");
        ++web;
    });
    engine->phase(engine::Engine::Phase::Tweens).Add([&] {
        journal.push_back("tweens");
        ++tweens;
    });
    engine->phase(engine::Engine::Phase::Animation).Add([&] { journal.push_back("animation"); });
    engine->phase(engine::Engine::Phase::Gui).Add([&] { journal.push_back("gui"); });

    // The object has not started when the fixed step comes, so the physics phase runs without
    // r.FixedUpdate before it. Start comes later in this frame, right before the first Update.
    Step(0.02);  // exactly one fixed step
    EXPECT_EQ(journal,
              (std::vector<std::string>{"input", "pointer", "physics", "r.Start", "r.Update", "web", "tweens",
                                        "animation", "r.LateUpdate", "gui", "r.OnGUI", "r.endOfFrame"}));
    journal.clear();
    // Now the object has started, so FixedUpdate runs ahead of the physics phase. The routine that
    // waited for the next frame resumes after Update.
    Step(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "pointer", "r.FixedUpdate", "physics", "r.Update",
                                                 "r.routine", "web", "tweens", "animation", "r.LateUpdate",
                                                 "gui", "r.OnGUI", "r.endOfFrame"}));
    journal.clear();
    engine::Destroy(g);
    EXPECT_TRUE(journal.empty()) << "destroy is deferred to the end of the frame";
    // Too short for a fixed step, so the physics phase is missing as well. The object destroyed
    // before this frame still gets all its hooks, and OnDisable and OnDestroy come after the
    // end-of-frame routines.
    Step(0.001);  // no fixed step due
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "pointer", "r.Update", "r.routine", "web", "tweens",
                                                 "animation", "r.LateUpdate", "gui", "r.OnGUI",
                                                 "r.endOfFrame", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(FrameLoop, GizmosAreDrawnAfterLateUpdateInEditorModeOnly) {
    for (const bool editor : {true, false}) {
        settings.editor = editor;
        // The editor setting takes effect with a new engine, so the engine is restarted in each
        // round.
        Restart();
        journal.clear();
        auto* g = engine::GameObject::Create("g");
        g->AddComponent<Recorder>();
        auto* off = engine::GameObject::Create("off")->AddComponent<Recorder>();
        off->tag = "off";
        // A disabled recorder stands beside the active one: it must not draw gizmos in either
        // mode. Its lines from being added and disabled are cleared below.
        off->SetEnabled(false);
        journal.clear();
        Step();
        std::vector<std::string> expected{"r.Start", "r.Update", "r.LateUpdate", "r.OnGUI", "r.endOfFrame"};
        // Position 3 is right behind r.Start, r.Update and r.LateUpdate.
        if (editor) expected.insert(expected.begin() + 3, "r.OnDrawGizmos");  // before the debug UI
        EXPECT_EQ(journal, expected) << (editor ? "editor" : "player");
    }
}

TEST_F(FrameLoop, ObjectsBuiltTogetherAwakeOnceTheWholeTreeExists) {
    struct FindsSibling : engine::MonoBehaviour {
        bool found = false;
        void Awake() override { found = GetComponentInChildren<Recorder>() != nullptr; }
    };
    FindsSibling* finder = nullptr;
    // Inside Build the Awake calls wait until the function has returned. Without it FindsSibling
    // would wake as soon as it is added, when the child does not exist yet, and would find
    // nothing.
    engine->Build([&] {
        auto* g = engine::GameObject::Create("root");
        finder = g->AddComponent<FindsSibling>();
        engine::GameObject::Create("child", &g->transform())->AddComponent<Recorder>();
    });
    EXPECT_TRUE(finder->found);
}

TEST_F(FrameLoop, InactiveObjectAwakesAtFirstActivation) {
    auto* g = engine::GameObject::Create("g");
    g->SetActive(false);
    // The object is inactive, so adding the component runs no hook. Awake and OnEnable both come
    // inside the SetActive call, without a frame in between.
    auto* r = g->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_TRUE(journal.empty());
    g->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(FrameLoop, DisabledBehaviourIsNotUpdatedAndStartsWhenEnabled) {
    auto* r = engine::GameObject::Create("g")->AddComponent<Recorder>();
    // Awake has already run here, but not Start. Disabling holds Start back until the component is
    // enabled and a frame comes.
    r->SetEnabled(false);
    journal.clear();
    Steps(2);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    Step();
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "r.OnEnable");
    EXPECT_EQ(journal[1], "r.Start");
}

TEST_F(FrameLoop, TimeScaleScalesDeltaButNotUnscaledTime) {
    engine::Time::SetTimeScale(0.5f);
    // Half of 0.1 is 0.05 for the scaled clock, while the unscaled one takes the full step.
    Step(0.1);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(engine::Time::time(), 0.05, 1e-9);
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.1, 1e-9);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    // At scale 0 the scaled delta is 0, yet frames are still counted.
    engine::Time::SetTimeScale(0);
    Step(0.1);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(FrameLoop, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Throws : engine::MonoBehaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // The throwing object is created first, so the good one shows that an exception does not keep
    // other objects from their hooks. Two frames give two log entries: the thrower is not disabled
    // by its first failure.
    engine::GameObject::Create("bad")->AddComponent<Throws>();
    engine::GameObject::Create("good")->AddComponent<Recorder>();
    Steps(2);
    EXPECT_EQ(log->Count(engine::LogType::Exception, "boom"), 2);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r.LateUpdate"), journal.end());
}

// ---------------------------------------------------------------- liveness

TEST_F(FrameLoop, RefReadsNullOnceDestroyedAndThrowsOnUse) {
    auto* g = engine::GameObject::Create("g");
    engine::Ref<Recorder> ref = g->AddComponent<Recorder>();
    engine::Ref<engine::GameObject> obj = g;
    engine::Destroy(g);
    // The second call must not queue another destruction; the count of one r.OnDestroy at the end
    // checks this.
    engine::Destroy(g);  // idempotent
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(obj);
    // Access through a reference to a destroyed object throws instead of touching freed memory. A
    // reference that was never set behaves the same way.
    EXPECT_THROW(ref->tag = "x", engine::MissingReferenceError);
    engine::Ref<Recorder> never;
    EXPECT_THROW((void)*never, engine::MissingReferenceError);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroy"), 1);
}

TEST_F(FrameLoop, DestroyingAParentDestroysItsChildren) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", &parent->transform());
    engine::Ref<engine::GameObject> c = child;
    // Only the parent is named here. The child goes with it at the end of the frame.
    engine::Destroy(parent);
    Step();
    EXPECT_FALSE(c);
}

// Reports how many children its object still has when it is destroyed.
class ChildCounter : public engine::MonoBehaviour {
  public:
    // A count of 0 shows that the children are already detached or gone when the parent's own hook
    // runs.
    void OnDestroy() override {
        journal.push_back("children at OnDestroy: " + std::to_string(transform().childCount()));
    }
};

TEST_F(FrameLoop, DestroyingAWideTreeDisablesAllThenDestroysLeavesFirstAndFreesItsSlots) {
    // Taken as a baseline, so the test does not depend on objects that were there before it. The
    // tree adds five: the parent, a, b, c and b1 under b.
    const std::size_t before = engine->objectCount();
    auto* parent = engine::GameObject::Create("parent");
    parent->AddComponent<ChildCounter>();
    parent->AddComponent<Recorder>()->tag = "p";
    for (const char* tag : {"a", "b", "c"}) {
        auto* child = engine::GameObject::Create(tag, &parent->transform());
        child->AddComponent<Recorder>()->tag = tag;
        if (std::string(tag) == "b")
            engine::GameObject::Create("b1", &child->transform())->AddComponent<Recorder>()->tag = "b1";
    }
    ASSERT_EQ(engine->objectCount(), before + 5);
    Step();
    journal.clear();
    engine::Destroy(parent);
    Step();
    // The destroy happens at the end of an ordinary frame, which also writes update and routine
    // lines. These are dropped, and the child count stays because its text contains OnDestroy.
    std::erase_if(journal, [](const std::string& line) {
        return line.find("OnDisable") == std::string::npos && line.find("OnDestroy") == std::string::npos;
    });
    // Disabling goes from the parent down, with b before b1. Destroying goes up from the leaves,
    // with b1 before b and the parent last. The child count precedes p.OnDestroy because
    // ChildCounter was added before the recorder.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "a.OnDisable", "b.OnDisable", "b1.OnDisable",
                                                 "c.OnDisable", "a.OnDestroy", "b1.OnDestroy", "b.OnDestroy",
                                                 "c.OnDestroy", "children at OnDestroy: 0", "p.OnDestroy"}));
    EXPECT_EQ(engine->objectCount(), before);
    // The freed slots are taken again.
    engine::GameObject::Create("next");
    EXPECT_EQ(engine->objectCount(), before + 1);
}

TEST_F(FrameLoop, DestroyingAComponentKeepsItsObject) {
    auto* g = engine::GameObject::Create("g");
    auto* r = g->AddComponent<Recorder>();
    engine::Destroy(r);
    Step();
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(g));
}

TEST_F(FrameLoop, TimedDestroyWaitsScaledSeconds) {
    engine::Ref<engine::GameObject> g = engine::GameObject::Create("g");
    engine::Destroy(g.get(), 0.5f);
    // Half a second is 30 frames at 60 per second. The checks stand one frame on either side, so
    // rounding in the summed time cannot tip them.
    Steps(29);
    EXPECT_TRUE(g);
    Steps(2);
    EXPECT_FALSE(g);
}

// ---------------------------------------------------------------- scenes

class Scenes : public EngineTest {
  protected:
    // Registers two scenes, each by a function that makes its objects when the scene is loaded.
    // The different tags tell which scene a recorder came from.
    Scenes() {
        journal.clear();
        AddScene(0, "Zero",
                 [] { engine::GameObject::Create("local")->AddComponent<Recorder>()->tag = "local0"; });
        AddScene(1, "One",
                 [] { engine::GameObject::Create("local1")->AddComponent<Recorder>()->tag = "local1"; });
    }
};

TEST_F(Scenes, SynchronousLoadReplacesSceneInTheSameCallAndKeepsPersistentObjects) {
    engine->LoadScene(0);
    auto* keep = engine::GameObject::Create("keep");
    engine::DontDestroyOnLoad(keep);
    engine::Ref<engine::GameObject> kept = keep;
    auto locals = engine->FindObjectsOfType<Recorder>();
    ASSERT_EQ(locals.size(), 1u);
    engine::Ref<Recorder> local = locals[0];
    Step();
    EXPECT_TRUE(engine->LoadScene(1));
    EXPECT_EQ(engine->activeScene().buildIndex, 1);
    EXPECT_EQ(engine->activeScene().name, "One");
    // No frame has passed since the load, so the old scene's objects go within the call itself,
    // unlike those passed to Destroy, which live until the end of the frame.
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keep->persistent());
    EXPECT_TRUE(log->Contains("Scene 1 (One) is active"));
}

TEST_F(Scenes, MissingBuildIndexLogsAndKeepsTheScene) {
    engine->LoadScene(0);
    EXPECT_FALSE(engine->LoadScene(7));
    // The asynchronous load reports a missing scene by a null operation and the direct one by
    // false. Both log an error, which makes the two counted below.
    EXPECT_EQ(engine->LoadSceneAsync(7), nullptr);
    EXPECT_EQ(engine->activeScene().buildIndex, 0);
    EXPECT_EQ(log->Count(engine::LogType::Error, "build index 7"), 2);
}

TEST_F(Scenes, AsynchronousLoadProgressesOverFramesThenActivatesAtTheEndOfAFrame) {
    engine->LoadScene(0);
    auto op = engine->LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    std::vector<float> progress;
    // The old scene must still be active at the start of each frame until the operation is done.
    // The limit of 20 frames ends the test if it never is.
    while (!op->isDone) {
        EXPECT_EQ(engine->activeScene().buildIndex, 0);
        Step();
        progress.push_back(op->progress);
        ASSERT_LT(progress.size(), 20u);
    }
    EXPECT_GE(progress.size(), 3u);
    EXPECT_EQ(engine->activeScene().buildIndex, 1);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    // Progress may stand still between frames but must not fall.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
}

TEST_F(Scenes, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    engine->LoadScene(0);
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    // The scene's own recorder is the one found; the hidden object's recorder makes it two when
    // inactive ones are included.
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(true).size(), 2u);
}

// ---------------------------------------------------------------- lookups

struct Marker : engine::MonoBehaviour {
    int id = 0;
};

TEST_F(FrameLoop, ChildLookupsFollowHierarchyOrderAndActivity) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", &root->transform());
    auto* b = engine::GameObject::Create("b", &root->transform());
    auto* a1 = engine::GameObject::Create("a1", &a->transform());
    a1->AddComponent<Marker>()->id = 1;
    b->AddComponent<Marker>()->id = 2;
    // The search goes down into a before it turns to b, so the deeper a1 comes first.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    // This also makes a1 inactive, as its parent is, so the search now reaches b unless inactive
    // objects are asked for.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
    auto all = root->GetComponentsInChildren<Marker>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, 1);
    EXPECT_EQ(all[1]->id, 2);
    root->AddComponent<Marker>()->id = 3;
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->id, 1) << "the object itself comes first";
    // The object a has no marker itself, so the search goes up to the root and finds 3.
    EXPECT_EQ(a->GetComponentInParent<Marker>(true)->id, 3);
    EXPECT_EQ(a->GetComponentInParent<Marker>()->id, 3) << "the inactive object itself is skipped";
}

TEST_F(FrameLoop, TransformPointConvertsBetweenParentAndWorldSpace) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    // Scale, then rotation, then position: (0, 0, 1) is scaled to (0, 0, 2), the 90 degree turn
    // about y makes it (2, 0, 0), and the parent's position makes it (12, 0, 0).
    const engine::Vector3 world = parent->transform().TransformPoint({0, 0, 1});
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.y, 0, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    const engine::Vector3 back = parent->transform().InverseTransformPoint(world);
    EXPECT_NEAR(back.z, 1, 1e-4);
    auto* child = engine::GameObject::Create("child");
    child->transform().SetPosition({5, 5, 5});
    // The flag keeps the world position, so the local one is recalculated against the parent's
    // scale, turn and offset.
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(child->transform().position().x, 5, 1e-4);
    EXPECT_NEAR(child->transform().position().y, 5, 1e-4);
    EXPECT_NEAR(child->transform().position().z, 5, 1e-4);
}

}  // namespace

namespace {

// Counts its hook calls and the resumptions of its routine, so a test can tell an object that
// stopped updating from a routine that ended.
class Ticker : public engine::MonoBehaviour {
  public:
    int updates = 0, ticks = 0, awakes = 0;
    void Awake() override { ++awakes; }
    void Start() override { StartRoutine(Tick()); }
    void Update() override { ++updates; }
    engine::Routine Tick() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
    // Keeps a reference to the caller's counter across frames, so the counter must outlive the
    // routine.
    engine::Routine Forever(int& counter) {
        for (;;) {
            co_await engine::NextFrame{};
            ++counter;
        }
    }
};

using Reparenting = testing_support::EngineTest;

TEST_F(Reparenting, MovingUnderAnInactiveParentStopsAndUnderAnActiveOneWakes) {
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* t = engine::GameObject::Create("t")->AddComponent<Ticker>();
    Steps(2);
    const int updates = t->updates;
    t->transform().SetParent(&hidden->transform());
    Steps(3);
    EXPECT_EQ(t->updates, updates);
    EXPECT_FALSE(t->isActiveAndEnabled());
    // Noted after the object has been inactive for some frames. Start does not run a second time
    // on reactivation, so nothing starts the routine again and the count must stay as it is.
    const int ticks = t->ticks;
    t->transform().SetParent(nullptr);
    Steps(2);
    EXPECT_GT(t->updates, updates);
    EXPECT_EQ(t->ticks, ticks) << "deactivation ended the routine";

    // Created under an inactive parent: wakes when moved under an active one.
    auto* late = engine::GameObject::Create("late", &hidden->transform())->AddComponent<Ticker>();
    // A component added under an inactive parent does not wake, and moving it to the top level
    // wakes it inside the SetParent call.
    EXPECT_EQ(late->awakes, 0);
    late->transform().SetParent(nullptr);
    EXPECT_EQ(late->awakes, 1);
    Step();
    EXPECT_EQ(late->updates, 1);
}

TEST_F(Reparenting, NestedRoutineOfADestroyedObjectNeverResumes) {
    auto* caller = engine::GameObject::Create("caller")->AddComponent<Ticker>();
    auto* callee = engine::GameObject::Create("callee")->AddComponent<Ticker>();
    int counter = 0;
    struct Runner : engine::MonoBehaviour {
        Ticker* other = nullptr;
        int* counter = nullptr;
        // Waits on a routine that belongs to another object's component, so the inner routine's
        // owner can be destroyed while the outer one lives on.
        engine::Routine Run() { co_await other->Forever(*counter); }
    };
    auto* runner = caller->gameObject()->AddComponent<Runner>();
    runner->other = callee;
    runner->counter = &counter;
    runner->StartRoutine(runner->Run());
    Steps(2);
    EXPECT_EQ(counter, 2);
    engine::Destroy(callee->gameObject());
    // The destroy takes effect at the end of the first of these frames, so the routine counts once
    // more, from 2 to 3, and the other two frames add nothing.
    Steps(3);
    EXPECT_EQ(counter, 3) << "runs in the frame of the destroy, never after";
}

TEST_F(Reparenting, ObjectsMadeWhileASceneUnloadsBelongToTheNextScene) {
    struct SpawnsOnDestroy : engine::MonoBehaviour {
        void OnDestroy() override { engine::GameObject::Create("spawned"); }
    };
    AddScene(0, "A", [] { engine::GameObject::Create("spawner")->AddComponent<SpawnsOnDestroy>(); });
    // The second scene makes no objects itself, so a "spawned" object found after the load can
    // come only from the hook of the unloading scene.
    AddScene(1, "B", [] {});
    engine->LoadScene(0);
    engine->LoadScene(1);
    engine::GameObject* spawned = nullptr;
    engine->ForEachObject(
        [&](engine::GameObject& g) {
            if (g.name() == "spawned") spawned = &g;
        },
        true);
    // Asserted because the checks below read through the pointer.
    ASSERT_NE(spawned, nullptr);
    EXPECT_FALSE(spawned->persistent());
    // The object was made while scene 0 was being torn down, yet it is counted to scene 1 and is
    // not persistent.
    EXPECT_EQ(spawned->scene().buildIndex, 1);
    engine->LoadScene(0);
    engine::Ref<engine::GameObject> ref = spawned;
    Step();
    EXPECT_FALSE(ref) << "it goes with its scene";
}

}  // namespace
