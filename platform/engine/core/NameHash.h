#pragma once
// A stable identifier of a name (FNV-1a): the same across runs and platforms.
// Animator parameters and shader properties are looked up by it.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
