/*
 * Logs trace lines while a process-wide flag is on, and names objects by their path of ancestors.
 * The flag starts off, and a static reset turns it off again.
 */
#include "platform/engine/core/Trace.h"

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
bool& Flag() {
    // The initialiser runs once, on first use, so the reset is registered a single time.
    static bool on = [] {
        RegisterStaticReset([] { Flag() = false; });
        return false;
    }();
    return on;
}
}  // namespace

bool Trace::enabled() {
    return Flag();
}

void Trace::SetEnabled(bool on) {
    Flag() = on;
}

void Trace::Write(std::string_view line, const Object* context) {
    if (!Flag()) return;
    Debug::Log("trace: " + std::string(line), context);
}

std::string Trace::PathOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    // Gathered from the object up to its root, then joined in reverse: Gun under Arm under Hero
    // gives Hero/Arm/Gun.
    for (const GameObject* g = &object; g; g = g->parentObject()) chain.push_back(g);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

}  // namespace engine
