#pragma once
// Components and behaviours.
//
// Lifecycle of a MonoBehaviour (all hooks run on the main thread):
// - Awake: at creation, inside AddComponent / Instantiate / a scene build, once
//   the whole object tree being built exists; for an object created inactive,
//   at its first activation.
// - OnEnable / OnDisable: when the behaviour becomes active and enabled, or
//   stops being so (also before destruction).
// - Start: once, before the behaviour's first Update, in the start phase of
//   the first frame in which it is active and enabled.
// - Update, LateUpdate, FixedUpdate: every frame / fixed step while active and
//   enabled and started.
// - OnDrawGizmos: in editor mode, once a frame after LateUpdate, while active
//   and enabled; it draws into the debug-drawing journal (Gizmos.h).
// - OnGUI: every frame after LateUpdate while active and enabled and started;
//   it draws the immediate-mode debug UI (ui/DebugGui.h).
// - OnDestroy: when the engine destroys it (end of frame, or scene unload).
// - Trigger / collision enter, stay, exit; particle system stopped;
//   application pause, focus and quit.
// An exception escaping a hook is logged as an exception; the frame goes on.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Behaviour;
class MonoBehaviour;
struct Collision;

class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Adds a copy of this component's settings to `target` and returns it;
    // nullptr for a component that cannot be copied. Instantiate of a live
    // object uses it; a copy starts its own lifecycle on its new object.
    virtual Component* CopyTo(GameObject& target) const;

    // The component as a behaviour or a script, or nullptr. Read from a flag
    // that their constructors set, so the engine's walks over every component
    // of a tree need no dynamic_cast.
    Behaviour* asBehaviour();
    MonoBehaviour* asMonoBehaviour();

  protected:
    Component() = default;
    Component(const Component&) : Object() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class MonoBehaviour;
    static constexpr unsigned char kBehaviour = 1, kMonoBehaviour = 2;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool destroying_ = false;
    unsigned char kind_ = 0;
};

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its game object active in the hierarchy.
    bool isActiveAndEnabled() const { return runnable_; }

  protected:
    Behaviour() { kind_ |= kBehaviour; }
    // A copy keeps the enabled flag only.
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) { kind_ |= kBehaviour; }

  private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool runnable_ = false;  // enabled, active in hierarchy, awoken, not destroyed
};

class MonoBehaviour : public Behaviour {
  public:
    MonoBehaviour() { kind_ |= kMonoBehaviour; }
    ~MonoBehaviour() override;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The per-frame hooks' own bodies only note that the subclass did not
    // override them, so the engine stops calling them (overrides do not call
    // these base versions).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { unusedHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void OnDrawGizmos() {}
    virtual void OnGUI() { unusedHooks_ |= kGuiHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // A particle system on this object whose stop action is Callback stopped.
    virtual void OnParticleSystemStopped() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    // A copy has not started and runs no routines.
    MonoBehaviour(const MonoBehaviour& o) : Behaviour(o) { kind_ |= kMonoBehaviour; }

  private:
    friend class Engine;
    static constexpr unsigned char kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4, kGuiHook = 8;
    unsigned char unusedHooks_ = 0;
    bool started_ = false;
    bool startQueued_ = false;
    int hookSlots_[4] = {-1, -1, -1, -1};  // places in the engine's update, late, fixed and GUI lists
    std::vector<std::shared_ptr<detail::RoutineEntry>> routines_;
};

inline Behaviour* Component::asBehaviour() {
    return (kind_ & kBehaviour) != 0 ? static_cast<Behaviour*>(this) : nullptr;
}
inline MonoBehaviour* Component::asMonoBehaviour() {
    return (kind_ & kMonoBehaviour) != 0 ? static_cast<MonoBehaviour*>(this) : nullptr;
}

}  // namespace engine
