#pragma once
// The engine's clocks as the game reads them: scaled and unscaled frame time,
// the fixed step, the time scale and the frame count.
namespace engine {

// The state the engine advances once a frame (and once a fixed step).
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long frameCount = 0;
    bool inFixedStep = false;
};

// Static access to the running engine's time.
class Time {
  public:
    // Scaled frame time (the fixed step inside a fixed update).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    // Negative scales count as 0.
    static void SetTimeScale(float scale);
    static long frameCount();
};

}  // namespace engine
