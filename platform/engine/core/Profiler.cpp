#include "platform/engine/core/Profiler.h"

#include "platform/engine/core/Application.h"

namespace engine {

namespace {
std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}
const bool resetRegistered = [] {
    Engine::RegisterStaticReset([] { Forced().reset(); });
    return true;
}();
}  // namespace

bool ProfilerMarker::enabled() {
    if (Forced()) return *Forced();
    return Engine::HasCurrent() && (Application::isDevelopmentBuild() || Application::isEditor());
}

void ProfilerMarker::ForceEnabled(std::optional<bool> enabled) {
    Forced() = enabled;
}

void ProfilerMarker::Begin() {
    if (!enabled()) return;
    open_ = true;
    start_ = std::chrono::steady_clock::now();
}

void ProfilerMarker::End() {
    if (!open_) return;
    open_ = false;
    ++samples_;
    total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
