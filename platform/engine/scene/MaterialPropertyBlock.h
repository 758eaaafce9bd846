#pragma once
// Material values for one renderer, by shader property id, laid over its
// material.
#include <string_view>
#include <unordered_map>

#include "platform/engine/scene/Shader.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // The value set for the id, or 0 when none was.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    bool isEmpty() const { return floats_.empty(); }
    void Clear() { floats_.clear(); }

  private:
    std::unordered_map<int, float> floats_;
};

}  // namespace engine
