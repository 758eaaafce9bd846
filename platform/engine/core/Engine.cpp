#include "platform/engine/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "platform/engine/core/RoutineEntry.h"
#include "platform/engine/io/Prefs.h"

namespace engine {

namespace {
// Taken during static initialisation, on the process's main thread; an engine
// takes it again for the thread that creates it.
std::thread::id mainThreadId = std::this_thread::get_id();
std::thread::id& MainThreadId() {
    return mainThreadId;
}
// Time waits forgive float rounding: 0.3 s is 0.30000001 as a float.
constexpr double kWaitTolerance = 1e-6;
// The readable name of an object's dynamic type.
std::string TypeName(const Object& o) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(o).name();
    std::free(readable);
    return name;
}
std::vector<std::function<void()>>& StaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == MainThreadId();
}

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineSettings settings, Clock* clock)
    : settings_(std::move(settings)), random_(settings_.seed) {
    if (clock) {
        clock_ = clock;
    } else {
        ownClock_ = std::make_unique<VirtualClock>();
        clock_ = ownClock_.get();
    }
    startTime_ = lastNow_ = clock_->Now();
    MainThreadId() = std::this_thread::get_id();
    Debug::SetFrame(0);
    scenes_.push_back(SceneRecord{0, -1, "DontDestroyOnLoad", {}});
    current_ = this;
}

Engine::~Engine() {
    // Tear down every object, persistent ones included.
    ++buildDepth_;  // no Awake for anything created during teardown
    for (auto& s : scenes_) {
        const auto roots = s.roots;
        for (GameObject* g : roots) DestroyObjectTree(g);
    }
    for (auto& e : routines_) {
        e->stopped = true;
        e->DestroyFrames();
    }
    routines_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    objects_.clear();
    ResetStatics();
    Debug::FlushPending();
    Debug::SetFrame(0);
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("No engine is running.");
    return *current_;
}

bool Engine::HasCurrent() {
    return current_ != nullptr;
}

Prefs& Engine::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Prefs>(settings_.dataPath);
    return *prefs_;
}

void Engine::RegisterStaticReset(std::function<void()> reset) {
    StaticResets().push_back(std::move(reset));
}

void Engine::ResetStatics() {
    for (auto& r : StaticResets()) r();
}

// ---------------------------------------------------------------- guards

template <class F>
void Engine::Guard(F&& fn, const Object* context) {
    try {
        fn();
    } catch (...) {
        Debug::LogException(std::current_exception(), context && context->alive() ? context : nullptr);
    }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    sceneRegistry_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

bool Engine::HasScene(int buildIndex) const {
    return sceneRegistry_.count(buildIndex) != 0;
}

int Engine::sceneCountInBuildSettings() const {
    return static_cast<int>(sceneRegistry_.size());
}

Engine::SceneRecord* Engine::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

const Engine::SceneRecord* Engine::FindScene(int handle) const {
    for (const auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

Scene Engine::activeScene() const {
    const SceneRecord* s = FindScene(activeSceneHandle_);
    if (!s) return {};
    return Scene{s->handle, s->buildIndex, s->name};
}

std::vector<GameObject*> Engine::RootObjects(const Scene& scene) const {
    const SceneRecord* s = FindScene(scene.handle);
    return s ? s->roots : std::vector<GameObject*>{};
}

static std::string MissingSceneMessage(int buildIndex) {
    return "Scene with build index " + std::to_string(buildIndex) +
           " couldn't be loaded because it has not been added to the build settings.";
}

bool Engine::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError(MissingSceneMessage(buildIndex));
        return false;
    }
    SwitchScene(buildIndex);
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError(MissingSceneMessage(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    asyncLoads_.push_back(AsyncLoad{op, buildIndex, time_.frameCount});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadUnusedAssets() {
    ++app_.unloadUnusedAssetsCalls;
    auto op = std::make_shared<AsyncOperation>();
    assetUnloads_.emplace_back(op, time_.frameCount);
    return op;
}

void Engine::SwitchScene(int buildIndex) {
    const SceneEntry& entry = sceneRegistry_.at(buildIndex);
    std::vector<SceneRecord> old(std::make_move_iterator(scenes_.begin() + 1),
                                 std::make_move_iterator(scenes_.end()));
    scenes_.erase(scenes_.begin() + 1, scenes_.end());
    const int handle = nextSceneHandle_++;
    scenes_.push_back(SceneRecord{handle, buildIndex, entry.name, {}});
    activeSceneHandle_ = handle;
    // The new scene exists first, so objects that the old scene's destroy hooks
    // create belong to it rather than outliving every load.
    for (auto& s : old)
        for (GameObject* g : s.roots) DestroyObjectTree(g);
    const int previousBuilding = buildingSceneHandle_;
    buildingSceneHandle_ = handle;
    Debug::Log("Scene " + std::to_string(buildIndex) + " (" + entry.name + ") is active");
    Build([&] { Guard([&] { entry.builder(); }, nullptr); });
    buildingSceneHandle_ = previousBuilding;
    Guard([&] { sceneLoaded_.Raise(activeScene()); }, nullptr);
}

void Engine::AdvanceAsyncLoads() {
    for (auto& u : assetUnloads_) {
        if (time_.frameCount > u.second) {
            u.first->progress = 1;
            u.first->isDone = true;
        }
    }
    std::erase_if(assetUnloads_, [](const auto& u) { return u.first->isDone; });

    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end(); ++it) {
        const long elapsed = time_.frameCount - it->startFrame;
        const int frames = std::max(1, settings_.asyncLoadFrames);
        it->op->progress = std::min(0.9f, 0.9f * static_cast<float>(elapsed) / static_cast<float>(frames));
        if (elapsed >= frames && it->op->allowSceneActivation && pendingSwitch_ < 0) {
            pendingSwitch_ = it->buildIndex;
            pendingSwitchOp_ = it->op;
            asyncLoads_.erase(it);
            break;
        }
    }
}

// ---------------------------------------------------------------- prefabs

void Engine::RegisterPrefab(std::string name, PrefabBuilder builder) {
    prefabs_[std::move(name)] = std::move(builder);
}

bool Engine::HasPrefab(const std::string& name) const {
    return prefabs_.count(name) != 0;
}

GameObject* Engine::Instantiate(const std::string& prefab, Transform* parent) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) {
        Debug::LogError("No prefab named " + prefab);
        return nullptr;
    }
    GameObject* root = nullptr;
    Build([&] { root = it->second(parent); });
    return root;
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->alive()) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* root = nullptr;
    Build([&] {
        root = CopyTree(*original, parent);
        root->SetName(original->name() + "(Clone)");
    });
    return root;
}

GameObject* Engine::CopyTree(const GameObject& original, Transform* parent) {
    GameObject* copy = CreateObject(original.name(), parent);
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    const std::size_t n = original.components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Component* c = original.components_[i].get();
        if (c == original.transform_ || c->destroying_ || !c->alive()) continue;
        if (!c->CopyTo(*copy))
            Debug::LogWarning("Instantiate: " + TypeName(*c) + " of " + original.name() +
                                  " cannot be copied and is left out",
                              copy);
    }
    const auto children = original.transform_->children_;
    for (const Transform* child : children) {
        const GameObject* g = child->gameObject();
        if (g->alive() && !g->destroying_) CopyTree(*g, &to);
    }
    return copy;
}

void Engine::Build(const std::function<void()>& fn) {
    ++buildDepth_;
    try {
        fn();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    if (--buildDepth_ == 0) FlushAwake();
}

void Engine::FlushAwake() {
    // Awake may build more objects; those join the list and are handled too.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        if (c && !c->awoken_) Awaken(c);
    }
    pendingAwake_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    int handle = parent ? parent->gameObject()->sceneHandle_
                        : (buildingSceneHandle_ >= 0 ? buildingSceneHandle_ : activeSceneHandle_);
    if (!FindScene(handle)) handle = 0;  // no scene loaded: keep it with the persistent objects
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), handle));
    GameObject* g = owned.get();
    g->objectIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
    } else {
        AddRoot(g);
    }
    return g;
}

void Engine::AddRoot(GameObject* g) {
    if (SceneRecord* s = FindScene(g->sceneHandle_)) s->roots.push_back(g);
}

void Engine::RemoveRoot(GameObject* g) {
    if (SceneRecord* s = FindScene(g->sceneHandle_)) std::erase(s->roots, g);
}

void Engine::SetSceneRecursive(GameObject* g, int handle) {
    g->sceneHandle_ = handle;
    for (Transform* c : g->transform_->children_) SetSceneRecursive(c->gameObject(), handle);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    GameObject* root = object->transform_->root()->gameObject();
    if (root->sceneHandle_ == 0) return;
    RemoveRoot(root);
    SetSceneRecursive(root, 0);
    AddRoot(root);
}

namespace {
void VisitTree(GameObject* g, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!g->alive()) return;
    if (!includeInactive && !g->activeSelf()) return;
    fn(*g);
    const auto& children = g->transform().children();
    for (std::size_t i = 0; i < children.size(); ++i)
        VisitTree(children[i]->gameObject(), fn, includeInactive);
}
}  // namespace

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    // Loaded scenes in load order, the persistent objects last.
    for (std::size_t s = 1; s <= scenes_.size(); ++s) {
        const auto& roots = scenes_[s % scenes_.size()].roots;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i]->destroying_) continue;
            VisitTree(roots[i], fn, includeInactive);
        }
    }
}

void Engine::OnComponentAdded(Component* c) {
    if (buildDepth_ > 0) {
        pendingAwake_.emplace_back(c);
        return;
    }
    Awaken(c);
}

void Engine::Awaken(Component* c) {
    if (c->awoken_ || !c->alive() || !c->gameObject_->activeInHierarchy()) return;
    c->awoken_ = true;
    if (auto* m = dynamic_cast<MonoBehaviour*>(c)) Guard([&] { m->Awake(); }, m);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->alive() && b->enabled_ && !b->destroying_ && b->gameObject_->activeInHierarchy())
            EnableBehaviour(b);
    }
}

void Engine::EnableBehaviour(Behaviour* b) {
    if (b->runnable_) return;
    b->runnable_ = true;
    if (auto* m = dynamic_cast<MonoBehaviour*>(b)) {
        Guard([&] { m->OnEnable(); }, m);
        if (!m->started_ && !m->startQueued_ && m->runnable_) {
            m->startQueued_ = true;
            pendingStart_.emplace_back(m);
        }
    }
}

void Engine::DisableBehaviour(Behaviour* b) {
    if (!b->runnable_) return;
    b->runnable_ = false;
    if (auto* m = dynamic_cast<MonoBehaviour*>(b)) Guard([&] { m->OnDisable(); }, m);
}

void Engine::OnActivated(GameObject* g) {
    // Components of the object, then its children that are themselves active.
    const std::size_t n = g->components_.size();
    for (std::size_t i = 0; i < n && i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->destroying_) continue;
        if (!c->awoken_) {
            if (buildDepth_ > 0) {
                pendingAwake_.emplace_back(c);
            } else {
                Awaken(c);
            }
        } else if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_) {
            EnableBehaviour(b);
        }
        if (!g->activeInHierarchy()) return;  // a hook switched it off again
    }
    const auto children = g->transform_->children_;
    for (Transform* t : children)
        if (t->gameObject()->activeSelf_) OnActivated(t->gameObject());
}

void Engine::OnDeactivated(GameObject* g) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) DisableBehaviour(b);
        if (auto* m = dynamic_cast<MonoBehaviour*>(c)) m->StopAllRoutines();
    }
    const auto children = g->transform_->children_;
    for (Transform* t : children)
        if (t->gameObject()->activeSelf_) OnDeactivated(t->gameObject());
}

void Engine::Destroy(Object* object) {
    if (!object || !object->alive() || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Object* object, float seconds) {
    if (!object || !object->alive()) return;
    if (seconds <= 0) return Destroy(object);
    timedDestroys_.push_back(TimedDestroy{Ref<Object>(object), time_.time + seconds});
}

void Engine::ProcessDestroys() {
    for (auto& t : timedDestroys_)
        if (time_.time >= t.at) Destroy(t.object.get());
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.object || time_.time >= t.at; });
    // OnDestroy hooks may destroy more; those go in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].get();
        if (o) DestroyNow(o);
    }
    destroyQueue_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    CompactHookLists();
}

void Engine::DestroyNow(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Can't destroy Transform component of " + c->name());
            return;
        }
        DestroyComponentNow(c, true);
    }
}

void Engine::DestroyComponentNow(Component* c, bool detach) {
    if (c->destroying_ || !c->alive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) DisableBehaviour(b);
    c->destroying_ = true;
    if (auto* m = dynamic_cast<MonoBehaviour*>(c)) {
        m->StopAllRoutines();
        if (m->awoken_) Guard([&] { m->OnDestroy(); }, m);
        for (int l = 0; l < kHookLists; ++l) RemoveFromHookList(m, l);
    }
    Guard([&] { objectDestroyed_.Raise(c); }, nullptr);
    c->MarkDead();
    if (detach) {
        auto& list = c->gameObject_->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                componentGraveyard_.push_back(std::move(*it));
                list.erase(it);
                break;
            }
        }
    }
}

void Engine::DestroyObjectTree(GameObject* g) {
    if (g->destroying_ || !g->alive()) return;
    g->destroying_ = true;
    if (g->activeInHierarchy()) OnDeactivated(g);
    const auto children = g->transform_->children_;
    for (Transform* t : children) DestroyObjectTree(t->gameObject());
    for (std::size_t i = 0; i < g->components_.size(); ++i)
        DestroyComponentNow(g->components_[i].get(), false);
    Guard([&] { objectDestroyed_.Raise(g); }, nullptr);
    g->MarkDead();
    // Detach from the hierarchy and move the object to the graveyard, freed at
    // the end of the frame, so that code still running on it stays safe.
    if (Transform* p = g->transform_->parent_) {
        std::erase(p->children_, g->transform_);
        g->transform_->parent_ = nullptr;
    } else {
        RemoveRoot(g);
    }
    const std::size_t index = g->objectIndex_;
    graveyard_.push_back(std::move(objects_[index]));
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->objectIndex_ = index;
    }
    objects_.pop_back();
}

// ---------------------------------------------------------------- frame

void Engine::StepFrame(double dt) {
    if (ownClock_) ownClock_->Advance(dt);
    Step();
}

void Engine::StepFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) StepFrame(dt);
}

void Engine::RunPhase(Phase p) {
    Guard([&] { phases_[static_cast<int>(p)].Raise(); }, nullptr);
}

void Engine::Step() {
    // 1. time
    const double now = clock_->Now();
    const double realDt = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realDt);
    time_.unscaledTime += realDt;
    const double scaledDt = std::min<double>(realDt, settings_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaledDt);
    time_.time += scaledDt;
    Debug::SetFrame(time_.frameCount);
    Debug::FlushPending();

    // 2-3. input and pointer events
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointer);

    // 4. fixed steps
    fixedAccumulator_ += scaledDt;
    const double fixedDt = settings_.fixedDeltaTime;
    while (fixedDt > 0 && fixedAccumulator_ + 1e-9 >= fixedDt) {
        fixedAccumulator_ -= fixedDt;
        time_.inFixedStep = true;
        time_.fixedTime += fixedDt;
        RunHook<kFixedList>();
        RunPhase(Phase::FixedStep);
        time_.inFixedStep = false;
    }

    // 5-6. start and update
    RunStarts();
    RunHook<kUpdateList>();
    // 7. routines
    ResumeRoutines(false);
    // 8. web and async loads
    RunPhase(Phase::Web);
    AdvanceAsyncLoads();
    // 9. tweens
    RunPhase(Phase::Tweens);
    // 10. late update
    RunHook<kLateList>();
    // 11. end of frame
    ResumeRoutines(true);
    SweepRoutines();
    // 12. deferred destroys
    ProcessDestroys();
    // 13. scene switch
    if (pendingSwitch_ >= 0) {
        const int index = pendingSwitch_;
        auto op = std::move(pendingSwitchOp_);
        pendingSwitch_ = -1;
        SwitchScene(index);
        ProcessDestroys();
        if (op) {
            op->progress = 1;
            op->isDone = true;
        }
    }
}

void Engine::RunStarts() {
    // Start hooks may enable more behaviours; they start in this pass too.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        MonoBehaviour* m = pendingStart_[i].get();
        if (!m) continue;
        m->startQueued_ = false;
        if (m->started_ || !m->runnable_) continue;
        m->started_ = true;
        Guard([&] { m->Start(); }, m);
        if (m->alive() && !m->destroying_) {
            for (int l = 0; l < kHookLists; ++l) {
                if (m->hookSlots_[l] >= 0) continue;
                m->hookSlots_[l] = static_cast<int>(hookLists_[l].size());
                hookLists_[l].push_back(m);
            }
        }
    }
    pendingStart_.clear();
}

template <Engine::HookList L>
void Engine::RunHook() {
    constexpr unsigned char flag = L == kUpdateList ? MonoBehaviour::kUpdateHook
                                   : L == kLateList ? MonoBehaviour::kLateUpdateHook
                                                    : MonoBehaviour::kFixedUpdateHook;
    auto& list = hookLists_[L];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        MonoBehaviour* m = list[i];
        if (!m || !m->runnable_) continue;
        if (m->unusedHooks_ & flag) {
            RemoveFromHookList(m, L);
            continue;
        }
        try {
            if constexpr (L == kUpdateList) {
                m->Update();
            } else if constexpr (L == kLateList) {
                m->LateUpdate();
            } else {
                m->FixedUpdate();
            }
        } catch (...) {
            Debug::LogException(std::current_exception(), m->alive() ? m : nullptr);
        }
    }
}

void Engine::RemoveFromHookList(MonoBehaviour* m, int list) {
    int& slot = m->hookSlots_[list];
    if (slot < 0) return;
    hookLists_[list][static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    hookListDirty_[list] = true;
}

void Engine::CompactHookLists() {
    for (int l = 0; l < kHookLists; ++l) {
        if (!hookListDirty_[l]) continue;
        auto& list = hookLists_[l];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->hookSlots_[l] = static_cast<int>(i);
        hookListDirty_[l] = false;
    }
}

// ---------------------------------------------------------------- routines

void Engine::ResumeEntry(detail::RoutineEntry& e) {
    e.wait = {};
    e.running = true;
    e.top.resume();  // exceptions are caught by the routine's promise
    e.running = false;
    if (e.stopped || e.finished) e.DestroyFrames();
}

void Engine::ResumeRoutines(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    const long frame = time_.frameCount;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::RoutineEntry> keep = routines_[i];
        detail::RoutineEntry& e = *keep;
        if (!e.active()) continue;
        if (!e.ownerLife || !e.ownerLife->alive || !e.chainAlive()) {
            e.stopped = true;
            e.DestroyFrames();
            continue;
        }
        bool ready = false;
        switch (e.wait.kind) {
            case detail::WaitKind::EndOfFrame:
                ready = endOfFrame && frame >= e.wait.frame;
                break;
            case detail::WaitKind::Frame:
                ready = !endOfFrame && frame >= e.wait.frame;
                break;
            case detail::WaitKind::ScaledTime:
                ready = !endOfFrame && frame > e.waitSetFrame && time_.time + kWaitTolerance >= e.wait.until;
                break;
            case detail::WaitKind::UnscaledTime:
                ready = !endOfFrame && frame > e.waitSetFrame &&
                        time_.unscaledTime + kWaitTolerance >= e.wait.until;
                break;
            case detail::WaitKind::Predicate:
                if (!endOfFrame && frame > e.waitSetFrame) {
                    try {
                        ready = e.wait.predicate() != e.wait.whileTrue;
                    } catch (...) {
                        Debug::LogException(std::current_exception(), e.owner);
                        e.stopped = true;
                        e.DestroyFrames();
                        continue;
                    }
                }
                break;
            case detail::WaitKind::None:
                break;
        }
        if (ready) ResumeEntry(e);
    }
    inEndOfFrame_ = false;
}

void Engine::SweepRoutines() {
    std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineEntry>& e) {
        if (e->active()) return false;
        e->DestroyFrames();
        return !e->running;
    });
}

// ---------------------------------------------------------------- application

void Engine::SetPaused(bool paused) {
    if (app_.paused == paused) return;
    app_.paused = paused;
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>(true))
        if (m->awoken_) Guard([&] { m->OnApplicationPause(paused); }, m);
}

void Engine::SetFocused(bool focused) {
    if (app_.focused == focused) return;
    app_.focused = focused;
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>(true))
        if (m->awoken_) Guard([&] { m->OnApplicationFocus(focused); }, m);
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>(true))
        if (m->awoken_) Guard([&] { m->OnApplicationQuit(); }, m);
    prefs().Save();
    Debug::FlushPending();
}

// ---------------------------------------------------------------- free functions

void Destroy(Object* object) {
    Engine::Current().Destroy(object);
}
void Destroy(Object* object, float seconds) {
    Engine::Current().Destroy(object, seconds);
}
void DontDestroyOnLoad(GameObject* object) {
    Engine::Current().DontDestroyOnLoad(object);
}
GameObject* Instantiate(const std::string& prefab, Transform* parent) {
    return Engine::Current().Instantiate(prefab, parent);
}
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Engine::Current().Instantiate(original, parent);
}

}  // namespace engine
