/*
 * Forwards each clock read to the current engine, so no time is stored here and readings change as
 * that engine advances. During a fixed step deltaTime() and time() answer from the fixed step and
 * fixed clock, while the unscaled readings stay on the frame's values.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
Engine& E() {
    return Engine::Current();
}
}  // namespace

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
double Time::time() {
    return E().time().inFixedStep ? E().time().fixedTime : E().time().time;
}
double Time::unscaledTime() {
    return E().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return E().realtimeSinceStartup();
}
float Time::timeScale() {
    return E().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    E().SetTimeScale(scale < 0 ? 0 : scale);
}
long Time::frameCount() {
    return E().time().frameCount;
}

}  // namespace engine
