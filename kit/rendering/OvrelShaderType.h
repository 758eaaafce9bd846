#pragma once
// How a toon material is drawn: solid, or blended by its alpha.
#include <cstdint>

namespace ovrel {

enum class OvrelShaderType : std::int32_t { Opaque = 0, Transparent = 1 };

}  // namespace ovrel
