#pragma once
// The application state a running engine holds: frame rate, vertical sync,
// sleep time-out, loading priority, pause and focus.
namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

struct AppSettings {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = -2;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    int unloadUnusedAssetsCalls = 0;
    bool paused = false;
    bool focused = true;
};

}  // namespace engine
