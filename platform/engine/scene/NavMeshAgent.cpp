/*
 * Walks an agent in a straight line over the plane, one step per Update. SetDestination only
 * records a request; the next Update turns it into a two-corner path without moving, and later
 * ones advance along it. ResetPath and Warp drop both the request and the path.
 */
#include "platform/engine/scene/NavMeshAgent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = OnPlane(target);
    pathPending_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    pathPending_ = false;
    hasPath_ = false;
    corners_.clear();
    velocity_ = {};
}

bool NavMeshAgent::Warp(Vector3 position) {
    transform().SetPosition(OnPlane(position));
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return std::numeric_limits<float>::infinity();
    return Vector3::Distance(OnPlane(transform().position()), destination_);
}

void NavMeshAgent::Update() {
    if (pathPending_) {
        pathPending_ = false;
        hasPath_ = true;
        corners_ = {OnPlane(transform().position()), destination_};
        return;
    }
    velocity_ = {};
    if (!hasPath_ || isStopped) return;
    const Vector3 here = OnPlane(transform().position());
    const float left = Vector3::Distance(here, destination_) - stoppingDistance;
    if (left <= 0) return;
    const float dt = Time::deltaTime();
    // Capped so the agent cannot overshoot: with speed 3.5, dt 0.1 and 0.2 left, the step is 0.2
    // rather than 0.35.
    const float step = std::min(left, speed * dt);
    const Vector3 next = here + (destination_ - here).normalized() * step;
    transform().SetPosition(next);
    // hasPath_ is set only together with the corners and cleared with them, so front() exists
    // here.
    corners_.front() = next;
    // With a zero time step the division is skipped and velocity keeps the zero assigned above.
    if (dt > 0) velocity_ = (next - here) / dt;
}

}  // namespace engine
