/*
 * Ties objects to the current Engine: creation, added components and activity changes are handed
 * to it, while parent links are read through the Transform. Activity in the hierarchy is not
 * cached; it is worked out by walking up the parents on each query.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string name, int sceneHandle)
    : name_(std::move(name)), sceneHandle_(sceneHandle) {
    auto t = std::unique_ptr<Transform>(new Transform());
    // The transform is wired by hand rather than through Attach, so the engine gets no
    // OnComponentAdded for it.
    t->gameObject_ = this;
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set first, so OnComponentAdded already finds it.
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
    const bool before = activeInHierarchy();
    activeSelf_ = value;
    detail::SceneChanged();
    const bool after = activeInHierarchy();
    // Under an inactive parent the flag changes but the hierarchy state stays false, so the engine
    // is not called.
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

}  // namespace engine
