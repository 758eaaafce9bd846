#pragma once
// Frame-rate-independent smoothing and a few geometric helpers.
#include "platform/engine/core/Math.h"

namespace ovrel {

class OvrelUtilities {
  public:
    static inline const engine::Vector3 redHSV{0, 1, 1};
    static inline const engine::Vector3 greenHSV{0.33333334f, 1, 1};

    // Exponential approach of `from` toward `to` at rate `lambda` over dt; snaps
    // to `to` once the two are approximately equal.
    static float Decay(float from, float to, float lambda, float dt);
    static engine::Vector3 Decay(engine::Vector3 from, engine::Vector3 to, float lambda, float dt);
    // Straight line from start to end at clamped t, lifted by an arc that
    // peaks at height / 2 at t = 0.5.
    static engine::Vector3 ParabolicLerp(engine::Vector3 start, engine::Vector3 end, float height, float t);
    static engine::Color LerpFromRedToGreen(float t);
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 lineDir, engine::Vector3 lineOrigin,
                                              engine::Vector3 point);
    // The rotation that turns `from` into `to` the short way.
    static engine::Quaternion ShortestRotation(engine::Quaternion from, engine::Quaternion to);
    // A uniform point in the disc of radius `scale` on the horizontal plane.
    static engine::Vector3 InsideUnitCircle(float scale);
};

}  // namespace ovrel
