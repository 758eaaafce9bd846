/*
 * Turns parameter names into integer ids and reads values by id from a separate map for each type.
 * An id without an entry reads as 0 or false, and the lookup adds none.
 */
#include "platform/engine/Animator.h"

#include <cstdint>

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned avoids sign extension, which would change the hash: 0xE9 enters as
    // 233, not -23.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

float Animator::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}
int Animator::GetInteger(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}
bool Animator::GetBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}
bool Animator::IsTriggerSet(int id) const {
    auto it = triggers_.find(id);
    return it != triggers_.end() && it->second;
}

}  // namespace engine
