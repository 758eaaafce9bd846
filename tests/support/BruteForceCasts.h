#pragma once
// Reference answers to collider snapshot queries, found by testing every shape
// of the snapshot: the oracle the grid's answers are checked against (tests)
// and measured against (benchmarks). Built without GTest, as the library
// test_oracles.
#include <span>

#include "platform/engine/physics/ColliderSnapshot.h"

namespace testing_support {

// What ColliderSnapshot::Cast answers: the nearest hit of a sphere of `radius`
// (0 for a ray) swept from `origin` along `direction` over `maxDistance`;
// at equal distances the earlier shape wins.
bool CastBruteForce(const engine::ColliderSnapshot& snapshot, engine::Vector3 origin, float radius,
                    engine::Vector3 direction, float maxDistance, engine::QueryFilter filter,
                    engine::RaycastHit& hit);

// What ColliderSnapshot::OverlapSphere answers: the indices of the shapes the
// sphere overlaps, ascending; writes at most out.size() and returns how many.
int OverlapSphereBruteForce(const engine::ColliderSnapshot& snapshot, engine::Vector3 center, float radius,
                            engine::QueryFilter filter, std::span<int> out);

}  // namespace testing_support
