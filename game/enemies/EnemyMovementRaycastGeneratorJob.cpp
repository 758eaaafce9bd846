/*
 * Turns enemy poses into the sphere-cast commands that the movement calculation later reads by
 * position. FanDirections prepares the local fan once, and Generate turns it for each enemy by a
 * facing that Slerp blends between the mesh's rotation and the look at the player. Schedule
 * spreads Generate over ranges of enemies; every enemy writes only its own block of commands, so
 * ranges do not overlap. The poses must be complete before the job starts, which dependsOn
 * expresses.
 */
#include "game/enemies/EnemyMovementRaycastGeneratorJob.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace game {

using engine::Quaternion;
using engine::SpherecastCommand;
using engine::Vector3;

std::vector<Vector3> EnemyMovementRaycastGeneratorJob::FanDirections(int n, float angleSpan) {
    std::vector<Vector3> out;
    // One direction would make the step below divide by zero.
    if (n < 2) return out;
    out.reserve(static_cast<std::size_t>(n));
    const float step = angleSpan / static_cast<float>(n - 1);
    for (int k = 0; k < n; ++k) {
        // The integer division pairs the indices. For n = 5 and a span of 120 the step is 30, and
        // k = 0 to 4 gives 0, -30, +30, -60, +60 degrees.
        float yaw = step * static_cast<float>((k + 1) / 2);
        if (k % 2 == 1) yaw = -yaw;
        const float rad = yaw * 0.017453292f;
        // Positive yaw turns +z toward +x.
        out.push_back(Vector3{std::sin(rad), 0, std::cos(rad)});
    }
    return out;
}

Quaternion EnemyMovementRaycastGeneratorJob::Slerp(Quaternion a, Quaternion b, float t) {
    float cosine = Quaternion::Dot(a, b);
    // A quaternion and its negation are the same rotation; flipping one side makes the blend take
    // the shorter arc.
    if (cosine < 0) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        cosine = -cosine;
    }
    float wa, wb;
    // At the midpoint both sine weights are equal, and the normalization at the end removes their
    // common factor, so 0.5 and 0.5 give the same rotation.
    if (t == 0.5f) {
        // Halfway along the arc is the normalized sum: no trigonometry.
        wa = 0.5f;
        wb = 0.5f;
    } else if (cosine >= 0.9995f) {
        // For nearly equal rotations the sine of the angle is close to zero, and dividing by it
        // would lose precision or fail.
        wa = 1 - t;
        wb = t;
    } else {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quaternion q(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
    const float n = std::sqrt(Quaternion::Dot(q, q));
    return n > 0 ? Quaternion(q.x / n, q.y / n, q.z / n, q.w / n) : Quaternion::identity();
}

void EnemyMovementRaycastGeneratorJob::Generate(const EnemyPose& pose, const Vector3* localDirections,
                                                int directionCount, Vector3 playerPos, float distance,
                                                float radius, float orientationBlend,
                                                const engine::QueryParameters& queryParams,
                                                SpherecastCommand* out) {
    const Vector3 p = pose.position;
    const float dx = playerPos.x - p.x, dz = playerPos.z - p.z;
    // The added 0.001 keeps the division below defined when the enemy stands on the player. It
    // also leaves u slightly shorter than 1.
    const float d = std::sqrt(dx * dx + dz * dz) + 0.001f;
    const Vector3 u{dx / d, 0, dz / d};
    out[0] = SpherecastCommand{p, radius, u, queryParams, 0.9f * d};
    // Stops short of the player when near and at the steering range when far. With distance 3, a
    // player 10 away gives min(3, 9.0009) = 3, and one 2 away gives min(3, 1.8009) = 1.8009.
    out[1] = SpherecastCommand{p, radius, u, queryParams, std::min(distance, 0.9f * d)};
    // Facing u, which is horizontal: a turn about the up axis by the angle
    // from +z to u, from its half-angle cosine and sine (LookRotation's
    // answer without its general matrix path). On the player's spot u is too
    // short to face, and the facing is the identity, as LookRotation gives.
    Quaternion toPlayer = Quaternion::identity();
    if (const float length = std::sqrt(u.x * u.x + u.z * u.z); length > 1e-5f) {
        const float c = u.z / length;
        // Rounding can push c just past 1 or -1, and the clamp keeps the square roots from
        // becoming NaN. The sign of u.x picks the side: u = (1, 0, 0) gives c = 0 and both halves
        // 0.707, a turn of 90 degrees toward +x.
        const float halfCos = std::sqrt(std::max(0.0f, (1 + c) * 0.5f));
        const float halfSin = std::copysign(std::sqrt(std::max(0.0f, (1 - c) * 0.5f)), u.x);
        toPlayer = Quaternion(0, halfSin, 0, halfCos);
    }
    const Quaternion q = Slerp(pose.rotation, toPlayer, orientationBlend);
    for (int k = 0; k < directionCount; ++k)
        out[2 + k] = SpherecastCommand{p, radius, q * localDirections[k], queryParams, distance};
}

void EnemyMovementRaycastGeneratorJob::Execute(int i) const {
    const int n = localDirections.Length();
    Generate(poses[i], localDirections.AsSpan().data(), n, playerPos, distance, radius, orientationBlend,
             queryParams, commands.AsSpan().data() + static_cast<std::size_t>(i) * (n + 2));
}

engine::JobHandle EnemyMovementRaycastGeneratorJob::Schedule(int count, int innerBatch,
                                                             engine::JobHandle dependsOn) const {
    // The stride is the fan plus the sight and direct casts: 5 directions give 7 commands, so
    // enemy 3 starts at command 21. The calculation job has to use the same stride.
    const long stride = localDirections.Length() + 2;
    if (static_cast<long>(commands.Length()) < count * stride || poses.Length() < count)
        throw std::invalid_argument("Enemy cast generator: buffers too short for " + std::to_string(count) +
                                    " enemies of " + std::to_string(stride) + " casts.");
    const EnemyMovementRaycastGeneratorJob job = *this;
    engine::JobAccess access{{localDirections.storage(), poses.storage()}, {commands.storage()}};
    return engine::Jobs::ScheduleRanges(
        count, innerBatch,
        [job](int begin, int end) {
            const int n = job.localDirections.Length();
            const Vector3* dirs = job.localDirections.AsSpan().data();
            const EnemyPose* poses = job.poses.AsSpan().data();
            SpherecastCommand* out = job.commands.AsSpan().data();
            for (int i = begin; i < end; ++i)
                Generate(poses[i], dirs, n, job.playerPos, job.distance, job.radius, job.orientationBlend,
                         job.queryParams, out + static_cast<std::size_t>(i) * (n + 2));
        },
        dependsOn, std::move(access));
}

}  // namespace game
