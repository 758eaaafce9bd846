#pragma once
// Shader property ids, and the global shader values every material reads.
//
// Globals are floats and colours by name, held by the engine for its whole
// life: a scene load keeps them. A colour is stored as given. While tracing,
// each write is one line "shader global <name> = <value>".
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/Math.h"

namespace engine {

class Engine;

class Shader {
  public:
    // A stable identifier of a shader property name, the same for the whole
    // run (and across runs).
    static int PropertyToID(std::string_view name);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, const Color& value);
    // The value last written under the name (0, or clear black, when none).
    static float GetGlobalFloat(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
};

// The engine's store of global shader values (see Shader).
class ShaderGlobals {
  public:
    explicit ShaderGlobals(Engine&) {}
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Color> colors;
};

}  // namespace engine
