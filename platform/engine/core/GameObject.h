/*
 * Holds an object's components and answers typed lookups over them and over the tree. Additions
 * build the component, pass it through Attach, which gives it its owner and tells the engine, and
 * return a pointer to what the object still owns. Lookups match with dynamic_cast, skip components
 * marked as being destroyed, and follow Transform links to reach children and parents. The
 * Component lookup templates stand at the end because they need the complete GameObject.
 */
#pragma once
// GameObject: a named node of a scene that owns its components.
//
// Contract: objects are created through the engine (GameObject::Create,
// Instantiate, scene builders) and owned by it; Destroy is deferred to the end
// of the frame and idempotent. Component lookups search the object itself, its
// children (depth first, in hierarchy order; inactive ones only when asked) or
// its parents.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
  public:
    // Creates an active object in the scene being built, else the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    // Reports a scene change even when the layer stays the same, unlike SetActive, which returns
    // early.
    void SetLayer(int layer) {
        layer_ = layer;
        detail::SceneChanged();
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    Scene scene() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        // Taken before the move, which leaves c null.
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // Adds a copy of `original` (see Component::CopyTo).
    template <class T>
    T* AddCopy(const T& original) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(original);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // The first match in order of addition wins, and T may be a base class: asking for Component
    // normally gives the Transform, which the constructor adds first. Null when nothing matches;
    // the object's own activity is not checked.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object makes everything below it inactive too, so the whole subtree can be
        // skipped here.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parentObject()) {
            // Goes on instead of stopping, because an inactive child can have an active parent:
            // with the child off and the parent on, the search passes over the child and still
            // checks the parent.
            if (!includeInactive && !g->activeInHierarchy()) continue;
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parentObject() const;
    // Persistent objects survive scene loads.
    bool persistent() const;

    ~GameObject() override;

  private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, int sceneHandle);
    void Attach(std::unique_ptr<Component> c);

    // Appends to one shared vector through the recursion, so an object's own matches come before
    // those of its children.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    // Own flag only; an object with this true is still inactive while a parent is off.
    bool activeSelf_ = true;
    bool destroying_ = false;
    // 0 marks a persistent object.
    int sceneHandle_;
    std::size_t objectIndex_ = 0;  // place in the engine's object list
    // Borrowed from components_, which owns the Transform on the heap, so growth of the vector
    // does not move it.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    // Usable once gameObject_ is set, which Attach does after construction, so not from a
    // component's constructor.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
