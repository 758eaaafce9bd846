#pragma once
// A counter of scene changes that matter to cached spatial data: transform
// poses and parents, activation, layers and enabled flags. Main thread only.
#include <cstdint>

namespace engine::detail {

inline std::uint64_t sceneChangeStamp = 1;
inline void SceneChanged() {
    ++sceneChangeStamp;
}

}  // namespace engine::detail
