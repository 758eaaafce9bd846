#pragma once
// The opaque/transparent switch of a toon material, and fading a renderer's
// material alpha over time.
//
// SetOvrelShader writes the switch's settings (tag "RenderType", "_Surface",
// "_ZWrite", "_SrcBlend", "_DstBlend", the keyword
// "_SURFACE_TYPE_TRANSPARENT" and the queue 3000 or 2000); other values of
// the type change nothing.
//
// Fade runs on the kit's routine host (RoutineHost): without one it logs an
// error and changes nothing. It takes the renderer's own material instance,
// switches it to transparent and moves "_alpha" from its value at the call
// to `to` over `duration` seconds of game time; at the end it sets `to`,
// switches back to opaque when `to` is 1 or more, and one frame later calls
// the callback. A fade whose renderer or material dies ends at its next step,
// untouched and without calling back.
#include <functional>

#include "kit/rendering/OvrelShaderType.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"

namespace ovrel {

class OvrelShaderExtensions {
  public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    static void SetOvrelShader(engine::Material& material, OvrelShaderType type);
    static void Fade(engine::Renderer* renderer, float to, float duration,
                     std::function<void(engine::Renderer&)> callback = {});
    // Fades to 0, then destroys the renderer's object and its material instance.
    static void FadeOutAndDestroy(engine::Renderer* renderer, float duration);

    // Whether `value` is 1 within float rounding, as the alpha switch reads it.
    static bool IsApproximatelyOne(float value);
};

}  // namespace ovrel
