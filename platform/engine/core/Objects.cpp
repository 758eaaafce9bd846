/*
 * Implements the scene graph and the life cycle around it: object identity, components, behaviours
 * with their routines, game objects and transforms. A GameObject owns its components, its
 * transform first among them, and the parent_ and children_ links between transforms form the tree
 * that decides poses and whether an object is active. Changes of state are stored here first and
 * then reported to the current Engine. A transform without a parent is looked up in its scene's
 * root list instead of a children_ list.
 */
#include <algorithm>
#include <atomic>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RoutineEntry.h"

namespace engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<detail::Life>()), id_(nextInstanceId.fetch_add(1)) {}

Object::~Object() {
    life_->alive = false;
}

// ---------------------------------------------------------------- Component

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

Component* Component::CopyTo(GameObject& /*target*/) const {
    return nullptr;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::SceneChanged();
    // Before awakening, or once destruction has begun, the flag is stored but the engine is not
    // told.
    if (!alive() || destroying_ || !awoken_) return;
    Engine& e = Engine::Current();
    // Enabling under an inactive object only stores the flag; disabling is reported either way.
    if (value && gameObject()->activeInHierarchy()) {
        e.EnableBehaviour(this);
    } else if (!value) {
        e.DisableBehaviour(this);
    }
}

MonoBehaviour::~MonoBehaviour() {
    for (auto& r : routines_) {
        // The engine's list shares these entries, so one can outlive the behaviour; the flag marks
        // it as stopped before its frames go.
        r->stopped = true;
        r->DestroyFrames();
    }
}

RoutineHandle MonoBehaviour::StartRoutine(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    // Needs an active object only: a behaviour may start routines in Awake,
    // before it is enabled, and while disabled.
    if (!alive() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!",
                        this);
        // Release handed over the coroutine frame, so it has to be destroyed here or it would
        // leak.
        h.destroy();
        return {};
    }
    auto entry = std::make_shared<detail::RoutineEntry>();
    entry->owner = this;
    // Lets a holder of the entry learn that the owner is gone without touching the raw owner
    // pointer.
    entry->ownerLife = lifeToken();
    entry->root = h;
    entry->top = h;
    h.promise().entry = entry.get();
    // Finished entries are swept out when the next routine starts, which keeps the list from
    // growing with each one run.
    std::erase_if(routines_, [](const auto& r) { return !r->active(); });
    routines_.push_back(entry);
    Engine& engine = Engine::Current();
    engine.routines_.push_back(entry);
    engine.ResumeEntry(*entry);  // runs until its first wait
    return RoutineHandle(entry);
}

void MonoBehaviour::StopRoutine(const RoutineHandle& handle) {
    if (!handle.entry_ || handle.entry_->owner != this) return;
    handle.entry_->stopped = true;
    handle.entry_->DestroyFrames();
}

void MonoBehaviour::StopAllRoutines() {
    for (auto& r : routines_) {
        if (!r->active()) continue;
        r->stopped = true;
        r->DestroyFrames();
    }
    routines_.clear();
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name, int sceneHandle)
    : name_(std::move(name)), sceneHandle_(sceneHandle) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    // The transform does not pass through Attach, so no OnComponentAdded call is made for it and
    // it counts as awake from the start.
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAdded(raw);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // The effective state is compared, not the flag: a child switched on under an inactive parent
    // is inactive before and after, so the engine hears nothing.
    const bool before = activeInHierarchy();
    activeSelf_ = value;
    detail::SceneChanged();
    const bool after = activeInHierarchy();
    if (before == after || destroying_) return;
    Engine& e = Engine::Current();
    if (after) {
        e.OnActivated(this);
    } else {
        e.OnDeactivated(this);
    }
}

GameObject* GameObject::parentObject() const {
    return transform_->parent_ ? transform_->parent_->gameObject() : nullptr;
}

bool GameObject::persistent() const {
    return sceneHandle_ == 0;
}

Scene GameObject::scene() const {
    if (!Engine::HasCurrent()) return {};
    const auto* s = Engine::Current().FindScene(sceneHandle_);
    if (!s) return {};
    return Scene{s->handle, s->buildIndex, s->name};
}

// ---------------------------------------------------------------- Transform

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m(1.0f);
    m = glm::translate(m, localPosition_.glm());
    m = m * glm::mat4_cast(localRotation_.glm());
    m = glm::scale(m, localScale_.glm());
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    detail::SceneChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for the local rotation, hence the inverse on the left.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    detail::SceneChanged();
}

Vector3 Transform::lossyScale() const {
    const Vector3 p = parent_ ? parent_->lossyScale() : Vector3::one();
    // Multiplies scales axis by axis and leaves rotation out, so it is approximate for a child
    // turned under an unevenly scaled parent.
    return Vector3::Scale(p, localScale_);
}

// Applying each level's scale, rotation and translation in turn is the same as
// multiplying the local-to-world matrices, without building or inverting them.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse, outermost parent first. With position 5 and scale 2, a
    // world 9 gives (9 - 5) / 2 = 2, and TransformPoint turns 2 back into 9.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale flattens its axis: the point maps to 0 there instead of NaN.
    auto unscale = [](float c, float s) { return s != 0 ? c / s : 0.0f; };
    return {unscale(v.x, localScale_.x), unscale(v.y, localScale_.y), unscale(v.z, localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would close a loop, and the walks up parent_ would
    // not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before parent_ changes, because all three are computed through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Engine& e = Engine::Current();
    GameObject* g = gameObject();
    const bool wasActive = g->activeInHierarchy();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        e.RemoveRoot(g);
    }
    parent_ = parent;
    detail::SceneChanged();
    if (parent) {
        parent->children_.push_back(this);
        e.SetSceneRecursive(g, parent->gameObject()->sceneHandle_);
    } else {
        e.AddRoot(g);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent of 2 becomes a local 3. A zero parent scale cannot be
        // divided out, so the world value is stored as it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // Under an inactive parent the object stops; under an active one it wakes.
    const bool nowActive = g->activeInHierarchy();
    // Reported last, once the links, scene and pose are settled, so the engine is called with the
    // finished hierarchy.
    if (wasActive != nowActive && !g->destroying_) {
        if (nowActive) {
            e.OnActivated(g);
        } else {
            e.OnDeactivated(g);
        }
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

static std::vector<Transform*>* Siblings(Transform* t) {
    // A root has no parent list; callers then fall back to SceneRoots.
    if (t->parent()) return const_cast<std::vector<Transform*>*>(&t->parent()->children());
    return nullptr;
}

// A root object's place among the roots of its scene.
std::vector<GameObject*>* Transform::SceneRoots() const {
    if (parent_ || !Engine::HasCurrent()) return nullptr;
    auto* s = Engine::Current().FindScene(gameObject()->sceneHandle_);
    return s ? &s->roots : nullptr;
}

int Transform::GetSiblingIndex() const {
    Transform* self = const_cast<Transform*>(this);
    if (auto* s = Siblings(self)) return static_cast<int>(std::find(s->begin(), s->end(), self) - s->begin());
    if (auto* roots = SceneRoots()) {
        const auto it = std::find(roots->begin(), roots->end(), gameObject());
        return it == roots->end() ? 0 : static_cast<int>(it - roots->begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (auto* s = Siblings(this)) {
        std::erase(*s, this);
        // The index counts places after removal, which is why the clamp follows the erase: moving
        // A in [A, B, C] to 5 leaves [B, C], clamps to 2 and gives [B, C, A].
        index = std::clamp(index, 0, static_cast<int>(s->size()));
        s->insert(s->begin() + index, this);
        return;
    }
    if (auto* roots = SceneRoots()) {
        if (std::find(roots->begin(), roots->end(), gameObject()) == roots->end()) return;
        std::erase(*roots, gameObject());
        index = std::clamp(index, 0, static_cast<int>(roots->size()));
        roots->insert(roots->begin() + index, gameObject());
    }
}

void Transform::SetAsLastSibling() {
    // Far above a real count; SetSiblingIndex clamps it to the end.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
