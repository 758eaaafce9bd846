/*
 * Changes one renderer's look at run time along two routes: tint, mask, pulse, alpha, exposure and
 * texture go to its material, outline values to a property block set on the renderer. Awake comes
 * first, as it finds the renderer and material the setters write to. Non-finite numbers are
 * refused with an error line and the earlier value stays. The Animate methods build tweens that
 * call these same setters, so the checks and the alpha-driven shader switch apply at each step.
 */
#include "kit/rendering/OvrelMaterialOverrider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/rendering/OvrelShaderExtensions.h"
#include "kit/rendering/OvrelShaderUtilities.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"
#include "platform/tween/Tweens.h"

namespace ovrel {

namespace {

using Toon = OvrelShaderUtilities::OvrelToonKeywords;
using Pass = OvrelShaderUtilities::OvrelPassKeywords;

bool IsFinite(engine::Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace

void OvrelMaterialOverrider::Awake() {
    overriddenRenderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = overriddenRenderer.get()) {
        overriddenMaterial = r->material();
    } else {
        engine::Debug::LogError("OvrelMaterialOverrider | no renderer on " + gameObject()->name(), this);
    }
    // Emptied first, so the block holds just the defaults applied next, or nothing when overriding
    // is off.
    outlinePropertyBlock = {};
    ApplyDefaultOutlineProperties();
}

void OvrelMaterialOverrider::OnDestroy() {
    // The material ends with this component, so nothing that outlives the component may rely on
    // it.
    if (engine::Material* m = material()) engine::Destroy(m);
}

void OvrelMaterialOverrider::OnValidate() {
    // Clamping alone would not catch NaN, so finiteness is tested first: 1.7 becomes 1, -0.2
    // becomes 0 and NaN becomes 1.
    outlineAlpha = std::isfinite(outlineAlpha) ? std::clamp(outlineAlpha, 0.0f, 1.0f) : 1.0f;
    // Before Awake has found a renderer, the values are just kept for Awake to apply.
    if (overriddenRenderer) ApplyDefaultOutlineProperties();
}

// The last argument only names the value in the error line. Without a material, a finite value is
// dropped silently.
void OvrelMaterialOverrider::SetMaterialFloat(int id, float value, const char* what) {
    if (!std::isfinite(value)) {
        engine::Debug::LogError(std::string("OvrelMaterialOverrider | refused a non-finite ") + what +
                                    " on " + gameObject()->name(),
                                this);
        return;
    }
    if (engine::Material* m = material()) m->SetFloat(id, value);
}

void OvrelMaterialOverrider::SetMaterialColor(int id, engine::Color value, const char* what) {
    if (!IsFinite(value)) {
        engine::Debug::LogError(std::string("OvrelMaterialOverrider | refused a non-finite ") + what +
                                    " on " + gameObject()->name(),
                                this);
        return;
    }
    if (engine::Material* m = material()) m->SetColor(id, value);
}

float OvrelMaterialOverrider::GetMaterialFloat(int id) const {
    const engine::Material* m = material();
    return m ? m->GetFloat(id) : 0.0f;
}

engine::Color OvrelMaterialOverrider::GetMaterialColor(int id) const {
    const engine::Material* m = material();
    return m ? m->GetColor(id) : engine::Color::clear();
}

void OvrelMaterialOverrider::SetTint(engine::Color value) {
    SetMaterialColor(Toon::tint, value, "tint");
}
engine::Color OvrelMaterialOverrider::GetTint() const {
    return GetMaterialColor(Toon::tint);
}
void OvrelMaterialOverrider::SetMaskColor(engine::Color value) {
    SetMaterialColor(Toon::maskColor, value, "mask colour");
}
engine::Color OvrelMaterialOverrider::GetMaskColor() const {
    return GetMaterialColor(Toon::maskColor);
}
void OvrelMaterialOverrider::SetPulseColor(engine::Color value) {
    SetMaterialColor(Toon::pulseColor, value, "pulse colour");
}
engine::Color OvrelMaterialOverrider::GetPulseColor() const {
    return GetMaterialColor(Toon::pulseColor);
}

void OvrelMaterialOverrider::SetTexture(std::shared_ptr<const engine::Texture> texture) {
    if (engine::Material* m = material()) m->SetTexture(Toon::texture, std::move(texture));
}
std::shared_ptr<const engine::Texture> OvrelMaterialOverrider::GetTexture() const {
    const engine::Material* m = material();
    return m ? m->GetTexture(Toon::texture) : engine::Texture::white();
}

// The render queue doubles as the record of the current mode, so a step within one mode leaves the
// shader alone. From the opaque queue, 0.5 switches to transparent, a following 0.4 just writes
// the float, and 1 switches back. Values above 1 count as opaque and are written unclamped.
void OvrelMaterialOverrider::SetAlpha(float value) {
    // This call is made for its error line. Without the early return, infinity would pass the test
    // for values above 1 and could switch the queue.
    if (!std::isfinite(value)) return SetMaterialFloat(Toon::alpha, value, "alpha");
    engine::Material* m = material();
    if (!m) return;
    if (value < 1 && m->renderQueue() != transparentQueue) {
        OvrelShaderExtensions::SetOvrelShader(*m, OvrelShaderType::Transparent);
        m->SetRenderQueue(transparentQueue);
        TraceSwitch("transparent", transparentQueue);
    } else if ((OvrelShaderExtensions::IsApproximatelyOne(value) || value > 1) &&
               m->renderQueue() != opaqueQueue) {
        OvrelShaderExtensions::SetOvrelShader(*m, OvrelShaderType::Opaque);
        m->SetRenderQueue(opaqueQueue);
        TraceSwitch("opaque", opaqueQueue);
    }
    m->SetFloat(Toon::alpha, value);
}

void OvrelMaterialOverrider::TraceSwitch(const char* type, int queue) const {
    if (engine::Trace::enabled())
        engine::Trace::Write(
            std::string("material ") + type + ": " + gameObject()->name() + " queue " + std::to_string(queue),
            this);
}

float OvrelMaterialOverrider::GetAlpha() const {
    return GetMaterialFloat(Toon::alpha);
}
void OvrelMaterialOverrider::SetExposure(float value) {
    SetMaterialFloat(Toon::exposure, value, "exposure");
}
float OvrelMaterialOverrider::GetExposure() const {
    return GetMaterialFloat(Toon::exposure);
}
void OvrelMaterialOverrider::SetPulse(float value) {
    SetMaterialFloat(Toon::pulse, value, "pulse");
}
float OvrelMaterialOverrider::GetPulse() const {
    return GetMaterialFloat(Toon::pulse);
}

// The outline setters write to the block and leave the material alone; the SetMaterialColor call
// is reached just for refused values, to log them.
void OvrelMaterialOverrider::SetOutlineColor(engine::Color value) {
    if (!IsFinite(value)) return SetMaterialColor(Pass::outlineColor, value, "outline colour");
    outlinePropertyBlock.SetColor(Pass::outlineColor, value);
    ApplyPropertyBlock();
}
void OvrelMaterialOverrider::SetOutlineThickness(float value) {
    if (!std::isfinite(value)) return SetMaterialFloat(Pass::outlineThickness, value, "outline thickness");
    outlinePropertyBlock.SetFloat(Pass::outlineThickness, value);
    ApplyPropertyBlock();
}
void OvrelMaterialOverrider::SetOutlineAlpha(float value) {
    if (!std::isfinite(value)) return SetMaterialFloat(Pass::outlineAlpha, value, "outline alpha");
    outlinePropertyBlock.SetFloat(Pass::outlineAlpha, value);
    ApplyPropertyBlock();
}

// Sends the whole block, which still holds the outline values set earlier, so changing one keeps
// the others.
void OvrelMaterialOverrider::ApplyPropertyBlock() {
    if (engine::Renderer* r = overriddenRenderer.get()) r->SetPropertyBlock(outlinePropertyBlock);
}

void OvrelMaterialOverrider::ApplyDefaultOutlineProperties() {
    if (!overrideDefaultOutlineProperties) return;
    SetOutlineColor(outlineColor);
    SetOutlineThickness(outlineThickness);
    SetOutlineAlpha(outlineAlpha);
}

// The start value comes from the getter, so the tween sets out from what the material holds. Both
// lambdas capture a raw this.
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateFloat(
    float (OvrelMaterialOverrider::*get)() const, void (OvrelMaterialOverrider::*set)(float), float to,
    float duration) {
    auto t = engine::tween::Tweens::To([this, get] { return (this->*get)(); },
                                       [this, set](float v) { (this->*set)(v); }, to, duration);
    t->SetTarget(this);
    return t;
}

// The caller gives the start value here. The outline animations use this form, as their values sit
// in the property block and not in the material.
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateFloatFrom(
    void (OvrelMaterialOverrider::*set)(float), float from, float to, float duration) {
    auto t = engine::tween::Tweens::To([from] { return from; }, [this, set](float v) { (this->*set)(v); }, to,
                                       duration);
    t->SetTarget(this);
    return t;
}

// Because each step runs through SetAlpha, a fade from 1 to 0 moves to the transparent shader at
// its first step below 1.
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateAlpha(float to, float duration) {
    return AnimateFloat(&OvrelMaterialOverrider::GetAlpha, &OvrelMaterialOverrider::SetAlpha, to, duration);
}
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateExposure(float to, float duration) {
    return AnimateFloat(&OvrelMaterialOverrider::GetExposure, &OvrelMaterialOverrider::SetExposure, to,
                        duration);
}
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateOutlineThickness(float from, float to,
                                                                                 float duration) {
    return AnimateFloatFrom(&OvrelMaterialOverrider::SetOutlineThickness, from, to, duration);
}
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateOutlineAlpha(float from, float to,
                                                                             float duration) {
    return AnimateFloatFrom(&OvrelMaterialOverrider::SetOutlineAlpha, from, to, duration);
}
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimatePulse(float from, float to, float duration) {
    return AnimateFloatFrom(&OvrelMaterialOverrider::SetPulse, from, to, duration);
}

// Tweens a factor from 0 to 1 and blends from the tint read at this call: red going from 0.2 to
// 1.0 is 0.6 at factor 0.5. A tint set elsewhere meanwhile is overwritten by the next step.
OvrelMaterialOverrider::TweenPtr OvrelMaterialOverrider::AnimateTint(engine::Color to, float duration) {
    const engine::Color start = GetTint();
    auto t = engine::tween::Tweens::To(
        [] { return 0.0f; }, [this, start, to](float k) { SetTint(engine::Color::Lerp(start, to, k)); }, 1.0f,
        duration);
    t->SetTarget(this);
    return t;
}

// A new call replaces a running sequence instead of letting two routines write the pulse in turn;
// a count of 0 or less starts nothing new.
void OvrelMaterialOverrider::TriggerPulse(int count, float delay) {
    if (pulseRoutine) StopRoutine(pulseRoutine);
    pulseRoutine = {};
    if (count <= 0) return;
    pulseRoutine = StartRoutine(PulseRoutine(count, delay));
}

// A count of 3 with a delay of 0.1 takes about 0.6 seconds, as the last off phase is waited out
// too.
engine::Routine OvrelMaterialOverrider::PulseRoutine(int count, float delay) {
    for (int i = 0; i < count; ++i) {
        SetPulse(1);
        co_await engine::WaitForSeconds{delay};
        SetPulse(0);
        co_await engine::WaitForSeconds{delay};
    }
    // Drops the finished routine's handle, so a later TriggerPulse has nothing to stop.
    pulseRoutine = {};
}

}  // namespace ovrel
