#pragma once
// Arrival tests for navigation agents.
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/NavMeshAgent.h"

namespace ovrel {

class OvrelAgentExtensions {
  public:
    // The squared distance from the agent's object to its destination is
    // strictly below sqrMinimumDistance.
    static bool IsAtDestination(const engine::NavMeshAgent& agent, float sqrMinimumDistance) {
        return (agent.destination() - agent.transform().position()).sqrMagnitude() < sqrMinimumDistance;
    }
    // A routine wait that resumes once IsAtDestination holds; a destroyed
    // agent ends the waiting routine with a logged missing-reference error.
    static engine::WaitUntil WaitUntilDestination(engine::NavMeshAgent& agent, float sqrMinimumDistance) {
        engine::Ref<engine::NavMeshAgent> ref(&agent);
        return engine::WaitUntil{
            [ref, sqrMinimumDistance] { return IsAtDestination(*ref, sqrMinimumDistance); }};
    }
};

}  // namespace ovrel
