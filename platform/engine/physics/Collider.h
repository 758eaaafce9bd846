#pragma once
// Colliders: the shapes of the physics world.
//
// A collider takes part in physics while it is enabled and its object is
// active. Its layer is its object's layer. A trigger reports contacts but does
// not block bodies. Its attached rigid body is the Rigidbody on its own object
// or on the nearest parent that has one; colliders without one are static.
// Shapes follow their transform: position, rotation and scale (a sphere's
// radius scales with the largest axis of the scale).
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Bounds.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The kind of shape a collider is (Collider::shape()).
enum class ShapeType { Sphere, Box, Capsule };

class Collider : public Behaviour {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    virtual ShapeType shape() const = 0;

    Rigidbody* attachedRigidbody() const;
    // The world-space bounds of the shape as it is now.
    Bounds bounds() const;
    // Whether the collider takes part in physics now.
    bool participates() const;

  protected:
    Collider();
    void Changed();

  private:
    PhysicsWorld* world_;
    bool isTrigger_ = false;
    Vector3 center_{};
};

class SphereCollider final : public Collider {
  public:
    ShapeType shape() const override { return ShapeType::Sphere; }
    float radius() const { return radius_; }
    void SetRadius(float r);

  private:
    float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
  public:
    ShapeType shape() const override { return ShapeType::Box; }
    // Full edge lengths in local space.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

  private:
    Vector3 size_{1, 1, 1};
};

class CapsuleCollider final : public Collider {
  public:
    ShapeType shape() const override { return ShapeType::Capsule; }
    float radius() const { return radius_; }
    void SetRadius(float r);
    // Total height, caps included.
    float height() const { return height_; }
    void SetHeight(float h);
    // Axis of the capsule: 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    void SetDirection(int axis);

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
