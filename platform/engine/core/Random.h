#pragma once
// The engine's seedable random generator.
#include "platform/engine/core/Math.h"

namespace engine {

class Random {
  public:
    static void InitState(unsigned seed);
    // A float in [0, 1], both ends possible.
    static float value();
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends possible.
    static float Range(float min, float max);
    // A point drawn uniformly inside the unit disc.
    static Vector2 insideUnitCircle();
    // Makes value() return `forced` (and Range its matching figure) until
    // cleared with ClearForced(); for tests.
    static void Force(float forced);
    static void ClearForced();
};

}  // namespace engine
