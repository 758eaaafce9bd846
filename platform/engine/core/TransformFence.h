#pragma once
// The fence between the main thread's transform writes and the jobs that read
// transforms: while such a job may be running, `transformReadFence` is set,
// and the first write, re-parenting or destroy of any transform calls it
// (it completes those jobs) before touching the transform. Main thread only.
namespace engine::detail {

inline void (*transformReadFence)() = nullptr;

inline void BeforeTransformWrite() {
    if (void (*fence)() = transformReadFence) {
        transformReadFence = nullptr;
        fence();
    }
}

}  // namespace engine::detail
