#pragma once
// Gives one renderer its own toon material instance and drives it: typed
// setters, getters and tweens of the tint, mask colour, texture, alpha,
// exposure and pulse, and outline values kept in a property block of the
// renderer. SetAlpha switches the material to transparent below 1 (queue
// `transparentQueue`) and back to opaque at 1 or more (`opaqueQueue`).
//
// The overrider owns the instance and destroys it when it is destroyed. One
// pulse routine runs at a time; a new TriggerPulse cuts the old one off where
// it was. Tweens run on scaled time with the default easing and die with the
// overrider. Non-finite values are refused with an error, so none reaches the
// material or the block.
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/MaterialPropertyBlock.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/tween/Tween.h"

namespace ovrel {

class OvrelMaterialOverrider : public engine::MonoBehaviour {
  public:
    using TweenPtr = std::shared_ptr<engine::tween::Tween>;

    engine::Ref<engine::Renderer> overriddenRenderer;
    engine::Ref<engine::Material> overriddenMaterial;
    int opaqueQueue = 2000;
    int transparentQueue = 3000;
    bool overrideDefaultOutlineProperties = false;
    float outlineThickness = 0.01f;
    float outlineAlpha = 1;
    engine::Color outlineColor{0, 0, 0, 1};
    engine::MaterialPropertyBlock outlinePropertyBlock;
    engine::RoutineHandle pulseRoutine;

    void Awake() override;
    void OnDestroy() override;
    // An edit in the authoring tool: keeps `outlineAlpha` within 0..1 and,
    // once running, applies the outline defaults again.
    void OnValidate();

    void SetTint(engine::Color value);
    engine::Color GetTint() const;
    void SetMaskColor(engine::Color value);
    engine::Color GetMaskColor() const;
    // None sets the plain white texture.
    void SetTexture(std::shared_ptr<const engine::Texture> texture);
    std::shared_ptr<const engine::Texture> GetTexture() const;
    void SetAlpha(float value);
    float GetAlpha() const;
    void SetExposure(float value);
    float GetExposure() const;
    void SetPulse(float value);
    float GetPulse() const;
    void SetPulseColor(engine::Color value);
    engine::Color GetPulseColor() const;

    // Write into the property block, then apply it to the renderer.
    void SetOutlineColor(engine::Color value);
    void SetOutlineThickness(float value);
    void SetOutlineAlpha(float value);
    void ApplyPropertyBlock();
    void ApplyDefaultOutlineProperties();

    // From the material's value when the tween starts.
    TweenPtr AnimateAlpha(float to, float duration);
    TweenPtr AnimateExposure(float to, float duration);
    // Blends from the tint at the call.
    TweenPtr AnimateTint(engine::Color to, float duration);
    TweenPtr AnimateOutlineThickness(float from, float to, float duration);
    TweenPtr AnimateOutlineAlpha(float from, float to, float duration);
    TweenPtr AnimatePulse(float from, float to, float duration);

    // `count` pulses: pulse 1 for `delay` seconds, then 0 for `delay`.
    void TriggerPulse(int count, float delay);

  private:
    engine::Routine PulseRoutine(int count, float delay);
    // With tracing on, one line per opaque/transparent switch (object, queue).
    void TraceSwitch(const char* type, int queue) const;
    // The live material instance, or nullptr.
    engine::Material* material() const { return overriddenMaterial.get(); }
    void SetMaterialFloat(int id, float value, const char* what);
    void SetMaterialColor(int id, engine::Color value, const char* what);
    float GetMaterialFloat(int id) const;
    engine::Color GetMaterialColor(int id) const;
    TweenPtr AnimateFloat(float (OvrelMaterialOverrider::*get)() const,
                          void (OvrelMaterialOverrider::*set)(float), float to, float duration);
    TweenPtr AnimateFloatFrom(void (OvrelMaterialOverrider::*set)(float), float from, float to,
                              float duration);
};

}  // namespace ovrel
