/*
 * Keeps global shader values in the current engine's ShaderGlobals service, keyed by the id
 * PropertyToID hashes from the name. Setters store the value first and then write it to the trace
 * if tracing is on. Getters fall back to 0 or clear black for a name that was never set.
 */
#include "platform/engine/scene/Shader.h"

#include <sstream>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/core/Trace.h"

namespace engine {

namespace {
ShaderGlobals& Globals() {
    return Engine::Current().service<ShaderGlobals>();
}

void TraceWrite(std::string_view name, const std::string& value) {
    if (!Trace::enabled()) return;
    Trace::Write("shader global " + std::string(name) + " = " + value);
}
}  // namespace

// The id comes from the name alone, with no registration step, so ids can be asked for in any
// order.
int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    Globals().floats[PropertyToID(name)] = value;
    std::ostringstream s;
    s << value;
    TraceWrite(name, s.str());
}

void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    Globals().colors[PropertyToID(name)] = value;
    std::ostringstream s;
    // Opaque red is traced as (1, 0, 0, 1).
    s << "(" << value.r << ", " << value.g << ", " << value.b << ", " << value.a << ")";
    TraceWrite(name, s.str());
}

float Shader::GetGlobalFloat(std::string_view name) {
    const auto& floats = Globals().floats;
    const auto it = floats.find(PropertyToID(name));
    // Looked up with find so that reading an unset name adds no entry.
    return it == floats.end() ? 0.0f : it->second;
}

Color Shader::GetGlobalColor(std::string_view name) {
    const auto& colors = Globals().colors;
    const auto it = colors.find(PropertyToID(name));
    return it == colors.end() ? Color::clear() : it->second;
}

}  // namespace engine
