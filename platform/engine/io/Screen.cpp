#include "platform/engine/io/Screen.h"

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
Engine& E() {
    return Engine::Current();
}
}  // namespace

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

}  // namespace engine
