#pragma once
// A navigation agent on the walkable plane (the horizontal plane y = 0; there
// are no obstacles to route around, so every path is the straight line).
//
// SetDestination stores the target projected onto the plane and leaves the
// path pending until the agent's next update, which makes the path (the
// agent's position on the plane, then the destination) and from then on moves
// the agent along it at `speed` metres per second of game time, stopping
// `stoppingDistance` short of the destination. remainingDistance is the
// length of the path still ahead (infinity while no path is known).
#include <limits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace engine {

class NavMeshAgent : public MonoBehaviour {
  public:
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool isStopped = false;

    Vector3 destination() const { return destination_; }
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Puts the agent at the position (on the plane) at once, without a path.
    bool Warp(Vector3 position);

    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return hasPath_; }
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    // Corners of the current path.
    const std::vector<Vector3>& pathCorners() const { return corners_; }

    void Update() override;

  private:
    static Vector3 OnPlane(Vector3 p) { return {p.x, 0, p.z}; }
    Vector3 destination_{};
    bool pathPending_ = false;
    bool hasPath_ = false;
    Vector3 velocity_{};
    std::vector<Vector3> corners_;
};

}  // namespace engine
