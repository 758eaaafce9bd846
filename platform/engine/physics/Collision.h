#pragma once
// What the physics world hands to collision callbacks
// (MonoBehaviour::OnCollisionEnter / Stay / Exit): the other side of a contact
// between two solid colliders and the points where they touch.
#include <cstddef>
#include <vector>

#include "platform/engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{};
    // Points from the other collider toward this one.
    Vector3 normal{};
    float separation = 0;
};

// The other side of the contact, seen from the one receiving the callback.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity{};
    std::vector<ContactPoint> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

}  // namespace engine
