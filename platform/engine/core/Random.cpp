/*
 * Draws numbers from the current engine's Mersenne Twister, so the sequence belongs to that engine
 * and restarts with its seed. A forced value, kept process-wide until cleared or until statics are
 * reset, replaces the draw. Float ranges and disc points follow it because they go through
 * value().
 */
#include "platform/engine/core/Random.h"

#include <cmath>
#include <optional>
#include <random>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
std::mt19937& Generator() {
    return Engine::Current().random();
}
std::optional<float>& Forced() {
    static std::optional<float> forced;
    return forced;
}
const bool resetForced = [] {
    RegisterStaticReset([] { Forced().reset(); });
    return true;
}();
}  // namespace

void Random::InitState(unsigned seed) {
    Generator().seed(seed);
}

float Random::value() {
    if (Forced()) return *Forced();
    // 24 random bits over 2^24 - 1 steps: 0 and 1 both reachable.
    const unsigned bits = static_cast<unsigned>(Generator()()) >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    if (Forced()) {
        const long long span = static_cast<long long>(max) - min;
        // Forced 0.5 over [2, 7) gives 2 + floor(2.5) = 4; forced 1 gives 7, which the next line
        // pulls back to 6.
        const long long v = min + static_cast<long long>(std::floor(*Forced() * static_cast<double>(span)));
        return static_cast<int>(v >= max ? max - 1 : (v < min ? min : v));
    }
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a draw of 0.25 gives radius 0.5.
    const float r = std::sqrt(value());
    const float a = value() * 2.0f * Mathf::PI;
    return {r * std::cos(a), r * std::sin(a)};
}

void Random::Force(float forced) {
    Forced() = forced;
}
void Random::ClearForced() {
    Forced().reset();
}

}  // namespace engine
