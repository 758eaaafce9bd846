#pragma once
// Base of every scene-wide manager: one live instance per manager type.
//
// `instance` holds the registered instance and is never cleared; it reads as
// null once that object is destroyed. A copy created while another is live
// logs "Duplicate singleton found for ..." through Logger, has its whole object
// destroyed at the end of the frame, and reports IsStray() true, so that the
// subclass skips its own set-up. Subclasses that override Awake call the base
// first.
#include "kit/core/Logger.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"

namespace ovrel {

template <class T>
class MonoSingleton : public engine::MonoBehaviour {
  public:
    static inline engine::Ref<T> instance;

    // True when this component is not the live registered instance.
    bool IsStray() const { return instance.get() != static_cast<const T*>(this); }

    void Awake() override {
        static const bool resetRegistered = [] {
            engine::RegisterStaticReset([] { instance.Reset(); });
            return true;
        }();
        (void)resetRegistered;
        if (T* live = instance.get(); live && live != static_cast<T*>(this)) {
            Logger::Log("Duplicate singleton found for " + live->gameObject()->name() +
                            ". Destroying this: " + gameObject()->name(),
                        Logger::LogLevel::Warning);
            engine::Destroy(gameObject());
            return;
        }
        instance = static_cast<T*>(this);
    }
};

}  // namespace ovrel
