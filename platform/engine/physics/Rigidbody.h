#pragma once
// A rigid body: moves its object (and the colliders below it) in the fixed
// step.
//
// Each fixed step a non-kinematic body gains gravity (when useGravity),
// loses the velocity along frozen position axes, moves by velocity × fixed
// delta, and is pushed out of the solid colliders it overlaps, losing the
// velocity that drove it in. A kinematic body moves only through
// MovePosition / MoveRotation (applied at the next fixed step) or its
// transform, and pushes dynamic bodies without being pushed.
#include <cstdint>
#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace engine {

class PhysicsWorld;

// Bits of Rigidbody::constraints.
struct RigidbodyConstraints {
    enum : std::uint32_t {
        None = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody final : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t c) { constraints_ = c; }
    // Solver iterations asked for contacts and joints (at least 1; 6 by
    // default). The headless solver separates contacts in one pass and only
    // keeps the figure.
    int solverIterations() const { return solverIterations_; }
    void SetSolverIterations(int n) { solverIterations_ = n < 1 ? 1 : n; }
    float mass() const { return mass_; }
    void SetMass(float m) { mass_ = m > 0 ? m : mass_; }

    // The pose the body has now, or the one MovePosition / MoveRotation asked
    // for when the next fixed step has yet to apply it.
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body to the pose at the next fixed step.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);
    // The pose asked for since the last fixed step, handed over once (the
    // physics world takes it at the fixed step and applies it): nothing when
    // none was asked for or it was taken already.
    std::optional<Vector3> TakeMovePosition() { return Take(movePosition_); }
    std::optional<Quaternion> TakeMoveRotation() { return Take(moveRotation_); }

  private:
    template <class T>
    static std::optional<T> Take(std::optional<T>& pending) {
        if (!pending) return std::nullopt;  // the common case: no copy
        std::optional<T> taken = pending;
        pending.reset();
        return taken;
    }

    PhysicsWorld* world_;
    Vector3 velocity_{};
    bool isKinematic_ = false;
    bool useGravity_ = true;
    std::uint32_t constraints_ = RigidbodyConstraints::None;
    float mass_ = 1;
    int solverIterations_ = 6;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
};

}  // namespace engine
