#pragma once
// The lazy singleton base of the facade.
//
// Instance() returns the single T, creating it on first access: a new scene
// object named after the type ("Trevic (singleton)") that survives scene
// loads, with a T on it. The factory runs once (until the test-only reset),
// also when several threads ask at once. A T placed in a scene by hand runs
// AwakeImpl too, but is not the one Instance() returns; there is no check for
// duplicates. T names itself with `static constexpr const char* kTypeName`.
//
// The object is built inactive and switched on once it is the registered
// instance, so code reached from AwakeImpl may read Instance() already.
#include <mutex>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

template <class T>
class TrevicSingleton : public engine::MonoBehaviour {
  public:
    static T& Instance() {
        engine::Ref<T> created;
        {
            std::lock_guard lock(LazyInstance.mutex);
            if (!LazyInstance.created) {
                LazyInstance.value = CreateSingleton();
                LazyInstance.created = true;
                created = LazyInstance.value;
            }
        }
        // Awake (and so AwakeImpl) runs here, outside the lock.
        if (created) created->gameObject()->SetActive(true);
        return *LazyInstance.value;
    }
    // True once the factory has run.
    static bool IsValueCreated() {
        std::lock_guard lock(LazyInstance.mutex);
        return LazyInstance.created;
    }

    // The creation handler: runs AwakeImpl.
    void Awake() final { AwakeImpl(); }

    // Test-only: forgets the instance so that the next access creates anew.
    static void ResetLazyInstance() {
        std::lock_guard lock(LazyInstance.mutex);
        LazyInstance.value.Reset();
        LazyInstance.created = false;
    }

  protected:
    virtual void AwakeImpl() = 0;

  private:
    struct Lazy {
        std::mutex mutex;
        bool created = false;
        engine::Ref<T> value;
    };
    static inline Lazy LazyInstance;

    static engine::Ref<T> CreateSingleton() {
        engine::GameObject* object = engine::GameObject::Create(std::string(T::kTypeName) + " (singleton)");
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        engine::DontDestroyOnLoad(object);
        return engine::Ref<T>(component);
    }
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
