#include "game/dungeon/XorShift32.h"

#include <bit>

namespace game {

XorShift32::XorShift32(std::uint32_t seed) : state_(Step(seed)) {}

std::uint32_t XorShift32::Step(std::uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

float XorShift32::ToFloat(std::uint32_t s) {
    // The sign and exponent of 1.0f (0x3F800000) with the top 23 bits as mantissa.
    return std::bit_cast<float>(0x3F800000u | (s >> 9)) - 1.0f;
}

float XorShift32::NextFloat() {
    const std::uint32_t taken = state_;
    state_ = Step(state_);
    return ToFloat(taken);
}

}  // namespace game
