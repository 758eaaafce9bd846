/*
 * Answers from the current engine, looked up again on each call. Size, refresh rate and sleep
 * time-out come from its settings and application state, while the safe area and current
 * resolution live in its DisplayState service, which the two device setters overwrite.
 */
#include "platform/engine/io/Screen.h"

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
Engine& E() {
    return Engine::Current();
}
DisplayState& Display() {
    return E().service<DisplayState>();
}
}  // namespace

// Copies the screen size once, at construction; a later change to the settings does not move these
// values.
DisplayState::DisplayState(Engine& engine)
    : safeArea{0, 0, static_cast<float>(engine.settings().screenWidth),
               static_cast<float>(engine.settings().screenHeight)},
      currentResolution{engine.settings().screenWidth, engine.settings().screenHeight} {}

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
    E().SetSleepTimeout(value);
}
Rect Screen::safeArea() {
    return Display().safeArea;
}
Resolution Screen::currentResolution() {
    return Display().currentResolution;
}
void Screen::SetSafeArea(const Rect& area) {
    Display().safeArea = area;
}
void Screen::SetCurrentResolution(const Resolution& resolution) {
    Display().currentResolution = resolution;
}

}  // namespace engine
