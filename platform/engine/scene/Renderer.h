#pragma once
// Renderers and the material values they carry.
//
// Nothing is drawn headless. A renderer shows its object while it is enabled
// and the object is active. It draws with its shared material (authored, and
// possibly set on other renderers too) until its own instance is asked for:
// `material()` makes a copy of the shared material on first request (a
// default material when none is set), which reaches no other renderer and
// from then on is what it draws with. It keeps a copy of the material
// property block last applied to it; a value in the block is laid over the
// material's, so the effective values are what it would draw.
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/scene/Material.h"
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

    // The authored material, or nullptr.
    Material* sharedMaterial() const { return shared_ && shared_->alive() ? shared_.get() : nullptr; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { shared_ = std::move(material); }
    // The renderer's own instance, made on first request (and again if the
    // last one was destroyed).
    Material* material();
    // What the renderer draws with: its live instance, else its shared
    // material; nullptr for neither.
    const Material* drawnMaterial() const;

    // Block over material: what the renderer would draw for the id.
    float GetEffectiveFloat(int id) const;
    Color GetEffectiveColor(int id) const;

  private:
    MaterialPropertyBlock block_;
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> instance_;
};

class MeshRenderer final : public Renderer {};

}  // namespace engine
