#pragma once
// Look-up of a collider's owner through its rigid body, and a quaternion scale.
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Physics.h"

namespace ovrel {

class OvrelMiscExtensions {
  public:
    // T on the object of the collider's attached rigid body; false (and
    // nullptr) when the collider has no rigid body or that object has no T.
    template <class T>
    static bool TryGetRigidbodyComponent(const engine::Collider* collider, T*& component) {
        component = nullptr;
        if (!collider || !collider->alive()) return false;
        engine::Rigidbody* rb = collider->attachedRigidbody();
        if (!rb) return false;
        component = rb->gameObject()->GetComponent<T>();
        return component != nullptr;
    }

    // Each of x, y, z, w times the scalar (not normalised).
    static engine::Quaternion ScalarMultiply(engine::Quaternion q, float s) {
        return {q.x * s, q.y * s, q.z * s, q.w * s};
    }
};

}  // namespace ovrel
