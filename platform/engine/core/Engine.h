#pragma once
// The headless engine: owns the objects and scenes and runs the frame loop.
//
// Frame order of one Step():
//   1. time advances (frame count + 1, scaled / unscaled delta from the clock)
//      and log lines written off the main thread are delivered
//   2. input: the Input phase hooks apply injected touches
//   3. pointer events: the UI event system sends pointer down / up / click
//   4. fixed steps: for each fixed step due, FixedUpdate of every behaviour,
//      then the FixedStep hooks (physics, trigger and collision callbacks)
//   5. Start of behaviours that became active since the last start phase
//   6. Update
//   7. routines resumed: next-frame, frame-count, elapsed-time and predicate waits
//   8. web and async-load completions (Web hooks, which complete web
//      requests; routines awaiting a request that ended; scene-load progress)
//   9. tweens (Tweens hooks)
//  10. animation: animators advance their states and send their events
//      (Animation hooks)
//  11. LateUpdate
//  11a. gizmos, in editor mode only: OnDrawGizmos of every active and enabled
//       behaviour, in hierarchy order
//  11b. immediate-mode debug UI: the Gui hooks open the frame's drawing, then
//       OnGUI of every started, active and enabled behaviour that overrides it
//  12. end-of-frame waits of routines
//  13. deferred destroys
//  14. pending scene switch (an asynchronous load that is ready activates)
// Points that run after LateUpdate and before the end-of-frame waits are
// lettered 11a, 11b, ... in the order they run, so one is added without
// renumbering the others.
// A routine's frame or time wait registered in frame n is first checked in
// frame n + 1; an end-of-frame wait resumes in phase 12 of the same frame.
//
// While the application is paused (in the background), a step runs no frame:
// the real-time clock moves on, log lines written off the main thread are
// delivered and the Input phase hooks apply injected input (touches, keys,
// the application's pause and focus events), and nothing else runs. The
// frame count and game time (scaled, unscaled and fixed) stand still; the
// first frame after the application comes back has the delta of one step.
// A pause that lands in a frame's input phase lets that frame finish; a
// resume that lands in a paused step takes effect from the next step.
//
// An exception escaping a hook, an event handler called by a hook, or a
// routine is logged as an exception and the frame goes on.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/core/AppSettings.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/EngineSettings.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineScheduler.h"
#include "platform/engine/core/Time.h"

namespace engine {

class Prefs;

class Engine {
  public:
    using SceneBuilder = std::function<void()>;
    using PrefabBuilder = std::function<GameObject*(Transform* parent)>;
    enum class Phase { Input, Pointer, FixedStep, Web, Tweens, Animation, Gui, Count };

    explicit Engine(EngineSettings settings = {}, Clock* clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const EngineSettings& settings() const { return settings_; }
    Clock& clock() { return *clock_; }
    // The engine's own clock, or nullptr when one was injected.
    VirtualClock* virtualClock() { return ownClock_.get(); }
    const TimeState& time() const { return time_; }
    const AppSettings& app() const { return app_; }
    // The few writes of the game's time and application state, silent (the
    // static facades log what they must).
    void SetTimeScale(float scale) { time_.timeScale = scale; }
    void SetTargetFrameRate(int fps) { app_.targetFrameRate = fps; }
    void SetVSyncCount(int count) { app_.vSyncCount = count; }
    void SetSleepTimeout(int value) { app_.sleepTimeout = value; }
    void SetBackgroundLoadingPriority(ThreadPriority p) { app_.backgroundLoadingPriority = p; }
    std::mt19937& random() { return random_; }
    Prefs& prefs();
    double realtimeSinceStartup() const { return clock_->Now() - startTime_; }
    // True while the end-of-frame waits of routines are being resumed.
    bool inEndOfFrame() const { return routines_.inEndOfFrame(); }

    // Scenes by build index.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const;
    int sceneCountInBuildSettings() const;
    // Replaces the loaded scenes by the scene at once; false (with an error
    // line) for an index that does not exist.
    bool LoadScene(int buildIndex);
    // Starts a single-mode load that completes over several frames; nullptr
    // (with an error line) for an index that does not exist.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene activeScene() const;
    // The root objects of a loaded scene in their order (the persistent
    // objects for the scene of handle 0).
    std::vector<GameObject*> RootObjects(const Scene& scene) const;
    Event<Scene>& sceneLoaded() { return sceneLoaded_; }
    // Raised in every scene switch once the old scene's objects are destroyed
    // and before the new scene is built, with the new scene's build index.
    Event<int>& sceneSwitching() { return sceneSwitching_; }
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // Prefabs: named builders.
    void RegisterPrefab(std::string name, PrefabBuilder builder);
    bool HasPrefab(const std::string& name) const;
    GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr);
    // A copy of a live object's tree under `parent` (a root of the active
    // scene without one): names (the root's with "(Clone)" added), layers,
    // tags, active flags, local poses, and a copy of every component that can
    // be copied (Component::CopyTo); one that cannot is left out with a
    // warning. Awake runs once the whole copy exists. nullptr for a null or
    // destroyed original.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // Builds objects in `fn` as one tree: Awake runs once all of it exists.
    void Build(const std::function<void()>& fn);

    // Frames.
    void Step();
    // Advances the engine's own clock by dt, then steps.
    void StepFrame(double dt);
    void StepFrames(int count, double dt);
    // Application events (see the frame order for a paused application).
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // OnApplicationQuit on every behaviour, then the preference store is saved.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    Event<>& phase(Phase p) { return phases_[static_cast<int>(p)]; }
    // One service object of type T per engine (event system, tweens, physics),
    // built from the engine on first use and destroyed with it.
    template <class T>
    T& service() {
        // Queries reach their service on every call: a short list of the
        // services met so far answers before the map (and its name hash).
        const void* id = &ServiceId<T>::id;
        for (const auto& [key, object] : serviceCache_)
            if (key == id) return *static_cast<T*>(object);
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        serviceCache_.emplace_back(id, slot.get());
        return *static_cast<T*>(slot.get());
    }
    // Raised just before an object is destroyed (tweens on it die with it).
    Event<Object*>& objectDestroyed() { return objectDestroyed_; }

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent);
    void Destroy(Object* object);
    void Destroy(Object* object, float seconds);
    void DontDestroyOnLoad(GameObject* object);
    // True when a destroy of the object, or of a game object it belongs to or
    // lies under, waits for the end of the frame: it is still alive and found.
    bool IsQueuedForDestruction(const Object* object) const;
    // Visits every object of the loaded scenes in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& g) {
                for (const auto& c : g.components()) {
                    if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
                }
            },
            includeInactive);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    std::size_t objectCount() const { return objects_.size() - freeObjectSlots_.size(); }

  private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class MonoBehaviour;
    friend struct Routine::promise_type;
    friend void detail::Suspend(Routine::Handle, detail::Wait);

    struct SceneRecord {
        int handle;
        int buildIndex;
        std::string name;
        std::vector<GameObject*> roots;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex;
        long startFrame;
    };
    struct TimedDestroy {
        Ref<Object> object;
        double at;
    };

    SceneRecord* FindScene(int handle);
    const SceneRecord* FindScene(int handle) const;
    void AddRoot(GameObject* g);
    void RemoveRoot(GameObject* g);
    void SetSceneRecursive(GameObject* g, int handle);

    void OnComponentAdded(Component* c);
    void Awaken(Component* c);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void OnActivated(GameObject* g);
    void OnDeactivated(GameObject* g);
    void FlushAwake();

    GameObject* CopyTree(const GameObject& original, Transform* parent);
    void DestroyNow(Object* object);
    void DestroyObjectTree(GameObject* g);
    void DestroyComponentNow(Component* c, bool detach);
    // Replaces the loaded scenes (not the persistent objects) by a new one.
    void SwitchScene(int buildIndex);

    enum HookList { kUpdateList, kLateList, kFixedList, kGuiList, kHookLists };
    void RunStarts();
    template <HookList L>
    void RunHook();
    void AdvanceAsyncLoads();
    void RunGizmos();
    void ProcessDestroys();
    void CompactHookLists();
    void RemoveFromHookList(MonoBehaviour* m, int list);
    // Copies the behaviour's runnable flag into its hook-list entries.
    void SyncHookEntries(const MonoBehaviour& m);

    void RunPhase(Phase p);
    // Runs fn; an exception escaping it is logged (with the context while it
    // lives) and the frame goes on.
    template <class F>
    static void Guard(F&& fn, const Object* context) {
        try {
            fn();
        } catch (...) {
            Debug::LogException(std::current_exception(), context && context->alive() ? context : nullptr);
        }
    }

    EngineSettings settings_;
    std::unique_ptr<VirtualClock> ownClock_;
    Clock* clock_;
    double startTime_ = 0;
    double lastNow_ = 0;
    double fixedAccumulator_ = 0;
    TimeState time_;
    AppSettings app_;
    std::mt19937 random_;
    std::unique_ptr<Prefs> prefs_;
    bool quitRequested_ = false;

    std::map<int, SceneEntry> sceneRegistry_;
    std::map<std::string, PrefabBuilder> prefabs_;
    std::vector<SceneRecord> scenes_;  // [0] is the persistent scene
    int activeSceneHandle_ = -1;
    int buildingSceneHandle_ = -1;
    int nextSceneHandle_ = 1;
    std::vector<AsyncLoad> asyncLoads_;
    std::vector<std::pair<std::shared_ptr<AsyncOperation>, long>> assetUnloads_;
    int pendingSwitch_ = -1;
    std::shared_ptr<AsyncOperation> pendingSwitchOp_;
    Event<Scene> sceneLoaded_;
    Event<int> sceneSwitching_;

    // Every live object, owned; a destroyed one leaves an empty slot that the
    // next created object takes, so a destroy moves no other object.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::size_t> freeObjectSlots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;
    // The children snapshots of the tree walks in progress, innermost last:
    // one buffer for every walk, so a walk allocates nothing once it is warm.
    std::vector<Transform*> walkStack_;
    std::vector<Ref<MonoBehaviour>> pendingStart_;
    // Started behaviours that override Update, LateUpdate, FixedUpdate.
    // A started behaviour in a hook list, with its runnable flag mirrored so
    // the frame's loops skip the others without touching them.
    struct HookEntry {
        MonoBehaviour* behaviour = nullptr;  // null once removed
        bool runnable = false;
    };
    std::vector<HookEntry> hookLists_[kHookLists];
    bool hookListDirty_[kHookLists] = {};

    RoutineScheduler routines_;

    Event<> phases_[static_cast<int>(Phase::Count)];
    Event<Object*> objectDestroyed_;
    // One object per service type: its address is the type's key in the cache.
    template <class T>
    struct ServiceId {
        static constexpr char id = 0;
    };
    // The services_ objects by ServiceId, in the order first asked for (not owning).
    std::vector<std::pair<const void*, void*>> serviceCache_;
    // Last, so services go first while the engine is still whole.
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

    static Engine* current_;
};

// Deferred destruction and persistence of scene objects.
void Destroy(Object* object);
void Destroy(Object* object, float seconds);
void DontDestroyOnLoad(GameObject* object);
bool IsQueuedForDestruction(const Object* object);
GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
