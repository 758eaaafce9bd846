/*
 * Passes static calls on to the engine that is running now; a call that needs it throws
 * std::logic_error when there is none. The one piece of state kept here is the optional forced
 * random value, which value() and the integer Range() look at before the engine's generator, while
 * the float Range() and insideUnitCircle() follow it through value().
 */
#include "platform/engine/core/Application.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {
Engine& E() {
    return Engine::Current();
}
std::optional<float>& Forced() {
    static std::optional<float> forced;
    return forced;
}
const bool resetForced = [] {
    Engine::RegisterStaticReset([] { Forced().reset(); });
    return true;
}();
}  // namespace

// Inside a fixed step this is the configured step, not the frame's delta: with a 0.02 step in a
// 0.05 frame, FixedUpdate reads 0.02 and Update 0.05.
float Time::deltaTime() {
    const auto& t = E().time();
    return t.inFixedStep ? E().settings().fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return E().time().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return E().settings().fixedDeltaTime;
}
// fixedTime moves on before each step's hooks, so two steps in one frame read different times.
double Time::time() {
    return E().time().inFixedStep ? E().time().fixedTime : E().time().time;
}
double Time::unscaledTime() {
    return E().time().unscaledTime;
}
// Reads the clock at the call, so unlike unscaledTime() it also counts time spent paused.
double Time::realtimeSinceStartup() {
    return E().realtimeSinceStartup();
}
float Time::timeScale() {
    return E().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    E().time().timeScale = scale < 0 ? 0 : scale;
}
long Time::frameCount() {
    return E().time().frameCount;
}

int Application::targetFrameRate() {
    return E().app().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    if (E().app().targetFrameRate == fps) return;
    E().app().targetFrameRate = fps;
    Debug::Log("Target frame rate set to " + std::to_string(fps));
}
ThreadPriority Application::backgroundLoadingPriority() {
    return E().app().backgroundLoadingPriority;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority p) {
    E().app().backgroundLoadingPriority = p;
}
bool Application::isEditor() {
    return E().settings().editor;
}
bool Application::isDevelopmentBuild() {
    return E().settings().developmentBuild;
}
std::string Application::persistentDataPath() {
    return E().settings().dataPath.string();
}
bool Application::isPaused() {
    return E().app().paused;
}
bool Application::isFocused() {
    return E().app().focused;
}
void Application::Quit() {
    E().Quit();
}

int QualitySettings::vSyncCount() {
    return E().app().vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    E().app().vSyncCount = count;
}

int Screen::width() {
    return E().settings().screenWidth;
}
int Screen::height() {
    return E().settings().screenHeight;
}
RefreshRate Screen::currentRefreshRate() {
    return E().settings().refreshRate;
}
int Screen::sleepTimeout() {
    return E().app().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    E().app().sleepTimeout = value;
}

void Random::InitState(unsigned seed) {
    E().random().seed(seed);
}

float Random::value() {
    // A forced value costs no draw, so the seeded sequence stays where it was.
    if (Forced()) return *Forced();
    // 24 random bits over 2^24 - 1 steps: 0 and 1 both reachable.
    const unsigned bits = static_cast<unsigned>(E().random()()) >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    if (Forced()) {
        // Wide arithmetic, since max - min can exceed an int. Forced 0.5 on [2, 6) gives 2 +
        // floor(2.0) = 4; forced 1 lands on 6, which is max, and is pulled back to 5.
        const long long span = static_cast<long long>(max) - min;
        const long long v = min + static_cast<long long>(std::floor(*Forced() * static_cast<double>(span)));
        return static_cast<int>(v >= max ? max - 1 : (v < min ? min : v));
    }
    // The distribution includes both ends, so its top is max - 1.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(E().random());
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5, whose disc holds a quarter of the area.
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
