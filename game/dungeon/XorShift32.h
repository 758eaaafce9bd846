#pragma once
// A spawner's own 32-bit xorshift generator: one step is s ^= s << 13,
// s ^= s >> 17, s ^= s << 5. Seeded with a value and one step; a float draw
// takes the current state, steps, and turns the taken value's top 23 bits
// into the mantissa of a float in [1, 2), less 1: a value in [0, 1).
#include <cstdint>

namespace game {

class XorShift32 {
  public:
    // The state after seeding with `seed` (then one step).
    explicit XorShift32(std::uint32_t seed = 1);

    static std::uint32_t Step(std::uint32_t s);
    // The float in [0, 1) that a drawn state gives.
    static float ToFloat(std::uint32_t s);

    float NextFloat();
    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_;
};

}  // namespace game
