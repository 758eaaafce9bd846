#pragma once
// Shader property ids: the stable number a property name stands for.
#include <string_view>

namespace engine {

class Shader {
  public:
    // A stable identifier of a shader property name, the same for the whole
    // run (and across runs).
    static int PropertyToID(std::string_view name);
};

}  // namespace engine
