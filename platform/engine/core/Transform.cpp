/*
 * Works out world poses by walking up the parent chain, and keeps that chain together with the
 * ordered lists of children and roots. Only local values are stored, so moving one transform moves
 * its whole subtree at the next read. The world setters convert the wanted value into the parent's
 * space; they call BeforeTransformWrite before touching anything and SceneChanged after the write.
 * SetParent builds on these getters and setters to carry the world pose over.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace engine {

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
    detail::BeforeTransformWrite();
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    detail::SceneChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    detail::BeforeTransformWrite();
    // Solves parent * local = q for local, so the inverse must stand on the left. With the parent
    // turned 90 degrees about an axis and q 30 about the same one, local becomes -60.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    detail::SceneChanged();
}

// Multiplies the scales axis by axis up to the root and leaves rotations out: (2, 2, 2) above (3,
// 1, 1) gives (6, 2, 2).
Vector3 Transform::lossyScale() const {
    const Vector3 p = parent_ ? parent_->lossyScale() : Vector3::one();
    return Vector3::Scale(p, localScale_);
}

// Applying each level's scale, rotation and translation in turn is the same as
// multiplying the local-to-world matrices, without building or inverting them.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion starts undoing at the root; each level then takes off translation, rotation
    // and scale, in that order. Unrotated, with position 1 and scale 2 on an axis, 5 in the
    // parent's space maps to (5 - 1) / 2 = 2.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale flattens its axis: the point maps to 0 there instead of NaN.
    auto unscale = [](float c, float s) { return s != 0 ? c / s : 0.0f; };
    return {unscale(v.x, localScale_.x), unscale(v.y, localScale_.y), unscale(v.z, localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    detail::BeforeTransformWrite();
    // Under itself or its own descendant the hierarchy would loop.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot parent " + gameObject()->name() + " to " + parent->gameObject()->name() +
                            ": it is the object itself or one of its children.",
                        gameObject());
        return;
    }
    // Read while parent_ is still the old one, because these getters walk through it.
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
        // A world scale of 6 under a parent scale of 2 is stored as 3. Where the parent's scale is
        // 0, the world scale is stored undivided.
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // Under an inactive parent the object stops; under an active one it wakes.
    const bool nowActive = g->activeInHierarchy();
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
    if (t->parent()) return const_cast<std::vector<Transform*>*>(&t->parent()->children());
    return nullptr;
}

// A root object's place among the roots of its scene.
std::vector<GameObject*>* Transform::SceneRoots() const {
    // Null for a child, without a current engine, or when the scene is not found. Otherwise it
    // points at the scene's own list, which SetSiblingIndex reorders in place.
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
        // Clamped after the removal, so the range counts only the other siblings: with 3 children,
        // index 5 becomes 2, the last place.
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
    // Relies on the clamp in SetSiblingIndex to bring this down to the last place.
    SetSiblingIndex(1 << 30);
}

// The walk starts at the object itself, so it counts as its own child; SetParent needs this to
// refuse an object as its own parent. A null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
