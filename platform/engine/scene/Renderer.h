#pragma once
// Renderers and the per-renderer material values they carry.
//
// Nothing is drawn headless. A renderer shows its object while it is enabled
// and the object is active; a material property block holds float values by
// shader property id, and a renderer keeps a copy of the block last applied
// to it, so what a renderer would draw can be read back.
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/Component.h"

namespace engine {

class Shader {
  public:
    // A stable identifier of a shader property name, the same for the whole
    // run (and across runs).
    static int PropertyToID(std::string_view name);
};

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

class Renderer : public Behaviour {
  public:
    // Replaces the renderer's values with a copy of `block`.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the renderer's values into `block`.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    // Whether the renderer would be drawn now: enabled, on an active object.
    bool isVisible() const;

  private:
    MaterialPropertyBlock block_;
};

class MeshRenderer final : public Renderer {};

}  // namespace engine
