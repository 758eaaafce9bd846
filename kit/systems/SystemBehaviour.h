#pragma once
// A behaviour updated by its system (MonoSystem) instead of by the engine.
//
// `systemIndex` is the behaviour's slot in its system's array, or -1 while it
// is not in the array. The behaviour passes itself to its system's
// AddBehaviour when it becomes active and to RemoveBehaviour when it stops;
// the change takes effect at the start of the system's next pass.
#include "platform/engine/core/Component.h"

namespace ovrel {

template <class TSystem, class TBehaviour, class TUpdateArgs>
class MonoSystem;

template <class TUpdateArgs>
class SystemBehaviour : public engine::MonoBehaviour {
  public:
    void SetSystemIndex(int index) { systemIndex = index; }
    int GetSystemIndex() const { return systemIndex; }

    // The behaviour's work of one pass; called only by its system.
    virtual void SystemUpdate(TUpdateArgs args) = 0;

  protected:
    int systemIndex = -1;

  private:
    template <class, class, class>
    friend class MonoSystem;
    enum class Request : signed char { None, Add, Remove };
    // The last request made since the system's previous rebuild.
    Request lastRequest_ = Request::None;
};

}  // namespace ovrel
