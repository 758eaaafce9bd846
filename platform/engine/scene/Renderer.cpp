/*
 * Settles which values a renderer would draw with: the property block first, then its live
 * instance, then the shared material, then a zero or clear default.
 */
#include "platform/engine/scene/Renderer.h"

#include "platform/engine/core/GameObject.h"

namespace engine {

bool Renderer::isVisible() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

Material* Renderer::material() {
    // A destroyed instance counts as absent and is replaced. The copy is taken here, so later
    // changes to the shared material do not reach it.
    if (!instance_ || !instance_->alive()) {
        const Material* source = sharedMaterial();
        instance_ =
            source ? std::make_shared<Material>(*source) : std::make_shared<Material>("Default-Material");
        instance_->SetName(instance_->name() + " (Instance)");
    }
    return instance_.get();
}

const Material* Renderer::drawnMaterial() const {
    // Unlike material(), this creates no instance, so reading effective values leaves the renderer
    // on its shared material.
    if (instance_ && instance_->alive()) return instance_.get();
    return sharedMaterial();
}

float Renderer::GetEffectiveFloat(int id) const {
    if (block_.HasFloat(id)) return block_.GetFloat(id);
    const Material* m = drawnMaterial();
    return m ? m->GetFloat(id) : 0.0f;
}

Color Renderer::GetEffectiveColor(int id) const {
    if (block_.HasColor(id)) return block_.GetColor(id);
    const Material* m = drawnMaterial();
    return m ? m->GetColor(id) : Color::clear();
}

}  // namespace engine
