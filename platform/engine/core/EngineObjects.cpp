// The engine's objects: prefabs and copies, creation, the lifecycle of
// activation and enabling, and deferred destruction.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/TransformFence.h"

namespace engine {

namespace {
// The readable name of an object's dynamic type.
std::string TypeName(const Object& o) {
    // The demangler allocates its result with malloc, so the name is copied into a std::string
    // before the buffer is freed. When demangling fails, the raw type name is used, and freeing a
    // null pointer does nothing.
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(o).name();
    std::free(readable);
    return name;
}
}  // namespace

// Registering a name that is already taken replaces its earlier builder.
void Engine::RegisterPrefab(std::string name, PrefabBuilder builder) {
    prefabs_[std::move(name)] = std::move(builder);
}

bool Engine::HasPrefab(const std::string& name) const {
    return prefabs_.count(name) != 0;
}

// The builder runs inside Build, so components it adds wait for their Awake until the outermost
// build has ended, when the objects around them exist. An unknown name is logged and gives null.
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
    // The renaming belongs inside the build: Awake runs after it, so a copied component already
    // sees the "(Clone)" name. The suffix goes on the top object, while copied children keep their
    // plain names.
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
    // Set directly, with no activation walk: the copy's components are still queued by the build,
    // and Awaken checks the whole chain of parents once the tree is complete.
    copy->activeSelf_ = original.activeSelf_;
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    const std::size_t n = original.components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Component* c = original.components_[i].get();
        // The Transform is skipped because CreateObject's new object already has one, and its
        // local values were copied above.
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

// Builds nest, and the depth counter lets the outermost one alone flush: at depth 2 the inner end
// brings it to 1 and Awake keeps waiting. If fn throws, the depth is restored before the exception
// travels on; otherwise later builds would not get back to 0.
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
        // The list is walked by index because an Awake may append to it and move its storage. An
        // Awake that instantiates also starts a nested flush, which works through the list and
        // clears it, so this loop then ends at its size check. The awoken_ flag keeps a component
        // from being awakened by both.
        Component* c = pendingAwake_[i].get();
        if (c && !c->awoken_) Awaken(c);
    }
    pendingAwake_.clear();
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    // A child joins its parent's scene. A root joins the scene whose builder is running, if there
    // is one (a handle of 0 or more), and otherwise the active scene.
    int handle = parent ? parent->gameObject()->sceneHandle_
                        : (buildingSceneHandle_ >= 0 ? buildingSceneHandle_ : activeSceneHandle_);
    if (!FindScene(handle)) handle = 0;  // no scene loaded: keep it with the persistent objects
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), handle));
    GameObject* g = owned.get();
    // Freed slots are reused before the list grows, the last freed first: after slot 4 is freed,
    // the next object gets index 4. Other objects don't shift, so objectIndex_ stays valid for an
    // object's life and DestroyObjectTree finds its owning pointer without a search.
    if (freeObjectSlots_.empty()) {
        g->objectIndex_ = objects_.size();
        objects_.push_back(std::move(owned));
    } else {
        g->objectIndex_ = freeObjectSlots_.back();
        freeObjectSlots_.pop_back();
        objects_[g->objectIndex_] = std::move(owned);
    }
    // A new object is listed either in its parent's children or in its scene's roots, not in both.
    // DestroyObjectTree uses the same split to decide which list to take it from.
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

// Every object carries its own scene handle, so moving a tree must rewrite them all; CreateObject
// reads the parent's handle when it places a new child.
void Engine::SetSceneRecursive(GameObject* g, int handle) {
    g->sceneHandle_ = handle;
    for (Transform* c : g->transform_->children_) SetSceneRecursive(c->gameObject(), handle);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    // The whole tree moves, whichever object in it was passed, because a scene switch destroys by
    // root. A tree already under handle 0 is left where it is and keeps its place among the roots.
    GameObject* root = object->transform_->root()->gameObject();
    if (root->sceneHandle_ == 0) return;
    // RemoveRoot finds the list through the object's current handle, so it must run before the
    // handle changes, and AddRoot after.
    RemoveRoot(root);
    SetSceneRecursive(root, 0);
    AddRoot(root);
}

namespace {
void VisitTree(GameObject* g, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!g->alive()) return;
    // Checking activeSelf at each level is enough: the walk gets here through active parents, so
    // an inactive object cuts off its whole subtree.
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

// During a build the component is queued for FlushAwake; outside one it wakes before this call
// returns.
void Engine::OnComponentAdded(Component* c) {
    if (buildDepth_ > 0) {
        pendingAwake_.emplace_back(c);
        return;
    }
    Awaken(c);
}

void Engine::Awaken(Component* c) {
    // A component on an inactive object stays unawakened here, and OnActivated tries again when
    // the object is switched on.
    if (c->awoken_ || !c->alive() || !c->gameObject_->activeInHierarchy()) return;
    // Set before the hook runs, so a call that comes back here from inside Awake does not run it
    // twice.
    c->awoken_ = true;
    if (auto* m = c->asMonoBehaviour()) Guard([&] { m->Awake(); }, m);
    if (auto* b = c->asBehaviour()) {
        // Everything is checked again because Awake may have disabled or destroyed the component
        // or switched its object off.
        if (b->alive() && b->enabled_ && !b->destroying_ && b->gameObject_->activeInHierarchy())
            EnableBehaviour(b);
    }
}

void Engine::EnableBehaviour(Behaviour* b) {
    if (b->runnable_) return;
    // The flag changes before the hook, so OnEnable cannot re-enter itself, and OnEnable and
    // OnDisable take turns however often the object is switched.
    b->runnable_ = true;
    if (auto* m = b->asMonoBehaviour()) {
        SyncHookEntries(*m);
        Guard([&] { m->OnEnable(); }, m);
        // OnEnable may have disabled the behaviour again, and then no Start is queued until a
        // later enable. The two flags keep it from being queued twice or after it has started.
        if (!m->started_ && !m->startQueued_ && m->runnable_) {
            m->startQueued_ = true;
            pendingStart_.emplace_back(m);
        }
    }
}

void Engine::DisableBehaviour(Behaviour* b) {
    if (!b->runnable_) return;
    b->runnable_ = false;
    if (auto* m = b->asMonoBehaviour()) {
        SyncHookEntries(*m);
        Guard([&] { m->OnDisable(); }, m);
    }
}

namespace {
// The children of a transform copied onto the walk stack for one walk (hooks
// may reparent children while it runs) and dropped from it when it ends.
class ChildSnapshot {
  public:
    // Nested walks share one stack, which saves an allocation per object. With 5 entries on it, a
    // snapshot of 3 children covers 5 to 8, a nested one starts at 8, and the destructor cuts back
    // to 5. Snapshots must therefore end in the reverse order of their creation, as local
    // variables do.
    ChildSnapshot(std::vector<Transform*>& stack, const std::vector<Transform*>& children)
        : stack_(stack), begin_(stack.size()) {
        stack.insert(stack.end(), children.begin(), children.end());
        end_ = stack.size();
    }
    ~ChildSnapshot() { stack_.resize(begin_); }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    std::size_t size() const { return end_ - begin_; }
    // By index: a nested walk may grow (and move) the stack.
    Transform* operator[](std::size_t i) const { return stack_[begin_ + i]; }

  private:
    std::vector<Transform*>& stack_;
    std::size_t begin_;
    std::size_t end_;
};
}  // namespace

void Engine::OnActivated(GameObject* g) {
    // Components of the object, then its children that are themselves active.
    const std::size_t n = g->components_.size();
    // The count taken at the start leaves out components that hooks add, since OnComponentAdded
    // deals with those. The second bound covers hooks that shorten the list.
    for (std::size_t i = 0; i < n && i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->destroying_) continue;
        // A component that has not woken yet gets Awake first, and Awaken then enables it. One
        // that has woken before just needs enabling.
        if (!c->awoken_) {
            if (buildDepth_ > 0) {
                pendingAwake_.emplace_back(c);
            } else {
                Awaken(c);
            }
        } else if (auto* b = c->asBehaviour(); b && b->enabled_) {
            EnableBehaviour(b);
        }
        if (!g->activeInHierarchy()) return;  // a hook switched it off again
    }
    const ChildSnapshot children(walkStack_, g->transform_->children_);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->gameObject()->activeSelf_) OnActivated(children[i]->gameObject());
}

void Engine::OnDeactivated(GameObject* g) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (auto* b = c->asBehaviour()) DisableBehaviour(b);
        // Routines stop on disabled behaviours too, for which DisableBehaviour returns without
        // doing anything.
        if (auto* m = c->asMonoBehaviour()) m->StopAllRoutines();
    }
    const ChildSnapshot children(walkStack_, g->transform_->children_);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->gameObject()->activeSelf_) OnDeactivated(children[i]->gameObject());
}

void Engine::Destroy(Object* object) {
    if (!object || !object->alive() || object->destroyQueued_) return;
    // The object stays alive and usable until ProcessDestroys; the flag keeps a second call from
    // queuing it twice.
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

bool Engine::IsQueuedForDestruction(const Object* object) const {
    if (!object || !object->alive()) return false;
    if (object->destroyQueued_) return true;
    const GameObject* owner = dynamic_cast<const GameObject*>(object);
    if (!owner) {
        const auto* component = dynamic_cast<const Component*>(object);
        owner = component ? component->gameObject() : nullptr;
    }
    // Destroying an object takes its components and descendants along, so a component on a
    // grandchild counts as queued when the grandparent is. An object that is neither a GameObject
    // nor a Component has just its own flag.
    for (const Transform* t = owner ? &owner->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject()->destroyQueued_) return true;
    }
    return false;
}

void Engine::Destroy(Object* object, float seconds) {
    if (!object || !object->alive()) return;
    if (seconds <= 0) return Destroy(object);
    timedDestroys_.push_back(TimedDestroy{Ref<Object>(object), time_.time + seconds});
}

void Engine::ProcessDestroys() {
    // Delays forgive float rounding as time waits do: 0.3 s is 0.30000001 as a
    // float, and a delay that ends on a frame ends in that frame.
    constexpr double kDelayTolerance = 1e-6;
    const auto due = [&](const TimedDestroy& t) { return time_.time + kDelayTolerance >= t.at; };
    // Due entries pass into the ordinary queue first and are then erased by the same test. The
    // time does not change in between, so no entry is dropped without having been queued.
    for (auto& t : timedDestroys_)
        if (due(t)) Destroy(t.object.get());
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.object || due(t); });
    // OnDestroy hooks may destroy more; those go in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].get();
        if (o) DestroyNow(o);
    }
    destroyQueue_.clear();
    detail::BeforeTransformWrite();  // the graveyard's transforms are freed
    // Memory is released after the whole queue has run, so hooks and loops above can still reach
    // objects that died earlier in the pass.
    graveyard_.clear();
    componentGraveyard_.clear();
    CompactHookLists();
}

void Engine::DestroyNow(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // A GameObject relies on its Transform for its place in the hierarchy, so the Transform
        // cannot go alone. DestroyObjectTree calls DestroyComponentNow directly and so still ends
        // it with its object.
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Can't destroy Transform component of " + c->name());
            return;
        }
        DestroyComponentNow(c, true);
    } else {
        // An object outside the scenes (a material): it dies, and its memory
        // stays with whoever holds it.
        Guard([&] { objectDestroyed_.Raise(object); }, nullptr);
        object->MarkDead();
    }
}

void Engine::DestroyComponentNow(Component* c, bool detach) {
    if (c->destroying_ || !c->alive()) return;
    detail::BeforeTransformWrite();
    // Disabling comes first so that OnDisable runs before OnDestroy. A component that never woke
    // gets no OnDestroy.
    if (auto* b = c->asBehaviour()) DisableBehaviour(b);
    c->destroying_ = true;
    if (auto* m = c->asMonoBehaviour()) {
        m->StopAllRoutines();
        if (m->awoken_) Guard([&] { m->OnDestroy(); }, m);
        for (int l = 0; l < kHookLists; ++l) RemoveFromHookList(m, l);
    }
    // Listeners are told before MarkDead, while the component still counts as alive.
    Guard([&] { objectDestroyed_.Raise(c); }, nullptr);
    c->MarkDead();
    // With detach false the caller is looping over the component list by index, so the list must
    // keep its length; the component then goes with its object.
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
    detail::BeforeTransformWrite();
    // Set first: it stops a hook from destroying the same tree again, and it tells the children
    // that their parent is going.
    g->destroying_ = true;
    // A parent being destroyed has deactivated its whole tree already; only the
    // top of a destroyed tree walks it, so a tree costs its size, not size × depth.
    const Transform* parent = g->transform_->parent_;
    const bool deactivatedByParent = parent && parent->gameObject()->destroying_;
    if (!deactivatedByParent && g->activeInHierarchy()) OnDeactivated(g);
    {
        // Children go before the object's own components, so an OnDestroy here runs after those of
        // the children in the snapshot. The braces drop the snapshot before those hooks run.
        const ChildSnapshot children(walkStack_, g->transform_->children_);
        for (std::size_t i = 0; i < children.size(); ++i) DestroyObjectTree(children[i]->gameObject());
    }
    Transform* const self = g->transform_;
    // A destroyed child has cleared its parent_ but stayed in this list. Reading it is still valid
    // because the graveyard holds its memory.
    std::erase_if(self->children_, [self](const Transform* t) { return t->parent_ != self; });
    for (std::size_t i = 0; i < g->components_.size(); ++i)
        DestroyComponentNow(g->components_[i].get(), false);
    Guard([&] { objectDestroyed_.Raise(g); }, nullptr);
    g->MarkDead();
    // Detach from the hierarchy and move the object to the graveyard, freed at
    // the end of the frame, so that code still running on it stays safe. A
    // parent being destroyed drops its dead children in one pass once they are
    // all done, so a wide tree is not erased from one child at a time.
    if (Transform* p = g->transform_->parent_) {
        if (!p->gameObject()->destroying_) std::erase(p->children_, g->transform_);
        g->transform_->parent_ = nullptr;
    } else {
        RemoveRoot(g);
    }
    // The move leaves the slot empty before it is offered to CreateObject for reuse.
    graveyard_.push_back(std::move(objects_[g->objectIndex_]));
    freeObjectSlots_.push_back(g->objectIndex_);
}

// These free functions forward to the current engine and follow the same rules for null as its
// methods.
void Destroy(Object* object) {
    Engine::Current().Destroy(object);
}
void Destroy(Object* object, float seconds) {
    Engine::Current().Destroy(object, seconds);
}
void DontDestroyOnLoad(GameObject* object) {
    Engine::Current().DontDestroyOnLoad(object);
}
bool IsQueuedForDestruction(const Object* object) {
    return Engine::Current().IsQueuedForDestruction(object);
}
GameObject* Instantiate(const std::string& prefab, Transform* parent) {
    return Engine::Current().Instantiate(prefab, parent);
}
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Engine::Current().Instantiate(original, parent);
}

}  // namespace engine
