/*
 * Switches a toon material between opaque and transparent drawing and runs alpha fades as routines
 * on a shared host. Fade checks its inputs, makes the material transparent and hands over to
 * FadeRoutine, which moves the alpha once a frame, may switch back to opaque and then calls back.
 * FadeOutAndDestroy is a fade to 0 whose callback does the destroying. The routine outlives the
 * call that started it, so it holds references that it can test after a wait.
 */
#include "kit/rendering/OvrelShaderExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "kit/core/RoutineHost.h"
#include "kit/rendering/OvrelShaderUtilities.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"

namespace ovrel {

namespace {

const int kSurface = engine::Shader::PropertyToID("_Surface");
const int kZWrite = engine::Shader::PropertyToID("_ZWrite");
const int kSrcBlend = engine::Shader::PropertyToID("_SrcBlend");
const int kDstBlend = engine::Shader::PropertyToID("_DstBlend");
constexpr const char* kTransparentKeyword = "_SURFACE_TYPE_TRANSPARENT";

void TraceSwitch(const engine::Renderer& renderer, const char* type, int queue) {
    if (engine::Trace::enabled())
        engine::Trace::Write(
            std::string("material ") + type + ": " + renderer.name() + " queue " + std::to_string(queue),
            &renderer);
}

// With a duration of 0 or less the loop never runs and the alpha goes straight to the target.
engine::Routine FadeRoutine(engine::Ref<engine::Renderer> renderer, engine::Ref<engine::Material> material,
                            float from, float to, float duration,
                            std::function<void(engine::Renderer&)> callback) {
    const int alpha = OvrelShaderUtilities::OvrelToonKeywords::alpha;
    float elapsed = 0;
    while (elapsed < duration) {
        // The first pass writes `from` itself, as elapsed is still 0. Fading from 1 to 0 over 2
        // seconds, an elapsed 0.5 gives 1 + 0.25 * (0 - 1) = 0.75.
        material->SetFloat(alpha, from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (to - from));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // Either object may have died during the wait, so both are tested before they are used
        // again.
        if (!renderer || !material) co_return;
    }
    // The loop only writes with elapsed below duration, so its last value falls short of the
    // target; this sets it exactly.
    material->SetFloat(alpha, to);
    // A fade that ends at 0.5, say, stays transparent, because opaque blending would ignore its
    // alpha.
    if (to > 1 || OvrelShaderExtensions::IsApproximatelyOne(to)) {
        OvrelShaderExtensions::SetOvrelShader(*material, OvrelShaderType::Opaque);
        TraceSwitch(*renderer, "opaque", OvrelShaderExtensions::kOpaqueQueue);
    }
    co_await engine::NextFrame{};
    if (!renderer || !material) co_return;
    if (callback) callback(*renderer);
}

}  // namespace

bool OvrelShaderExtensions::IsApproximatelyOne(float value) {
    // Near 1 the tolerance is 1e-6: 0.9999995 passes and 0.99999 does not. NaN fails the
    // comparison and gives false.
    return std::fabs(1 - value) <
           std::max(1e-6f * std::max(std::fabs(value), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
}

void OvrelShaderExtensions::SetOvrelShader(engine::Material& material, OvrelShaderType type) {
    switch (type) {
        case OvrelShaderType::Transparent:
            material.SetOverrideTag("RenderType", "Transparent");
            material.SetFloat(kSurface, 1);
            material.SetInt(kZWrite, 0);
            material.SetInt(kSrcBlend, 5);   // source alpha
            material.SetInt(kDstBlend, 10);  // one minus source alpha
            material.EnableKeyword(kTransparentKeyword);
            material.SetRenderQueue(kTransparentQueue);
            break;
        case OvrelShaderType::Opaque:
            material.SetOverrideTag("RenderType", "");
            material.SetFloat(kSurface, 0);
            material.SetInt(kZWrite, 1);
            material.SetInt(kSrcBlend, 1);  // one
            material.SetInt(kDstBlend, 0);  // zero
            material.DisableKeyword(kTransparentKeyword);
            material.SetRenderQueue(kOpaqueQueue);
            break;
    }
}

void OvrelShaderExtensions::Fade(engine::Renderer* renderer, float to, float duration,
                                 std::function<void(engine::Renderer&)> callback) {
    engine::MonoBehaviour* host = RoutineHost::Get();
    if (!host) {
        engine::Debug::LogError("OvrelShaderExtensions | Fade needs a routine host; nothing faded");
        return;
    }
    // All refusals come before the material is fetched, so a refused fade leaves the renderer as
    // it was.
    if (!renderer || !renderer->alive()) {
        engine::Debug::LogError("OvrelShaderExtensions | Fade of a missing renderer");
        return;
    }
    if (!std::isfinite(to)) {
        engine::Debug::LogError("OvrelShaderExtensions | Fade of " + renderer->name() +
                                " to a non-finite alpha");
        return;
    }
    engine::Material* material = renderer->material();
    const float from = material->GetFloat(OvrelShaderUtilities::OvrelToonKeywords::alpha);
    SetOvrelShader(*material, OvrelShaderType::Transparent);
    TraceSwitch(*renderer, "transparent", kTransparentQueue);
    host->StartRoutine(FadeRoutine(renderer, material, from, to, duration, std::move(callback)));
}

void OvrelShaderExtensions::FadeOutAndDestroy(engine::Renderer* renderer, float duration) {
    Fade(renderer, 0, duration, [](engine::Renderer& r) {
        // The material is reached through the renderer, so it is destroyed before the object. A
        // fade that is refused or cut short never gets here and destroys nothing.
        if (engine::Material* m = r.material()) engine::Destroy(m);
        engine::Destroy(r.gameObject());
    });
}

}  // namespace ovrel
