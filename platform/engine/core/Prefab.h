#pragma once
// Prefab helpers on top of Engine::Instantiate.
#include <string>

#include "platform/engine/core/Engine.h"

namespace engine {

// Builds the prefab and returns the component T on its root. A root without a
// T is a misuse: it is logged, the built object is destroyed, and the answer
// is nullptr.
template <class T>
T* Instantiate(const std::string& prefab, Transform* parent = nullptr) {
    GameObject* root = Instantiate(prefab, parent);
    if (!root) return nullptr;
    if (T* t = root->GetComponent<T>()) return t;
    Debug::LogError("The root of prefab " + prefab + " has no component of the requested type");
    Destroy(root);
    return nullptr;
}

// Builds the prefab placed at a world pose: its behaviours see that pose
// already in Awake.
inline GameObject* Instantiate(const std::string& prefab, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    GameObject* root = nullptr;
    Engine::Current().Build([&] {
        root = Instantiate(prefab, parent);
        if (root) root->transform().SetPositionAndRotation(position, rotation);
    });
    return root;
}

template <class T>
T* Instantiate(const std::string& prefab, Vector3 position, Quaternion rotation,
               Transform* parent = nullptr) {
    GameObject* root = Instantiate(prefab, position, rotation, parent);
    if (!root) return nullptr;
    if (T* t = root->GetComponent<T>()) return t;
    Debug::LogError("The root of prefab " + prefab + " has no component of the requested type");
    Destroy(root);
    return nullptr;
}

}  // namespace engine
