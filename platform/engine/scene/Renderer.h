#pragma once
// Renderers and the per-renderer material values they carry.
//
// Nothing is drawn headless. A renderer shows its object while it is enabled
// and the object is active; it keeps a copy of the material property block
// last applied to it, so what it would draw can be read back.
#include "platform/engine/core/Component.h"
#include "platform/engine/scene/MaterialPropertyBlock.h"

namespace engine {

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
