#include "platform/engine/io/Application.h"

#include <string>

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
Engine& E() {
    return Engine::Current();
}
}  // namespace

int Application::targetFrameRate() {
    return E().app().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    if (E().app().targetFrameRate == fps) return;
    E().SetTargetFrameRate(fps);
    Debug::Log("Target frame rate set to " + std::to_string(fps));
}
ThreadPriority Application::backgroundLoadingPriority() {
    return E().app().backgroundLoadingPriority;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority p) {
    E().SetBackgroundLoadingPriority(p);
}
bool Application::isEditor() {
    return E().settings().editor;
}
bool Application::isDevelopmentBuild() {
    return E().settings().developmentBuild;
}
std::string Application::platform() {
    return isAndroid() ? "Android" : "LinuxPlayer";
}
bool Application::isAndroid() {
    return E().settings().android;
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
    E().SetVSyncCount(count);
}

}  // namespace engine
