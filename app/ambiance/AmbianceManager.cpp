/*
 * Copies the manager's colours and fog settings into global shader values, once at creation and
 * again whenever ApplyParams is called.
 */
#include "app/ambiance/AmbianceManager.h"

#include "platform/engine/scene/Shader.h"

namespace ovrel {

void AmbianceManager::Awake() {
    MonoSingleton::Awake();
    // A stray must not write its own values over those of the live manager.
    if (IsStray()) return;
    ApplyParams();
}

// The shaders keep the values last sent, so a field changed from code shows only after another
// call. The name strings must match the shaders' own names.
void AmbianceManager::ApplyParams() const {
    using engine::Shader;
    Shader::SetGlobalColor("_ovrelAmbiance_groundColor", groundColor);
    Shader::SetGlobalColor("_ovrelAmbiance_shadowColor", shadowColor);
    Shader::SetGlobalColor("_ovrelAmbiance_horizonColor", horizonColor.linear());
    Shader::SetGlobalColor("_ovrelAmbiance_skyColor", skyColor.linear());
    Shader::SetGlobalFloat("_ovrelAmbiance_horizonLength", horizonLength);
    // The sign is turned here: an authored shift of 0.25 reaches the shader as -0.25.
    Shader::SetGlobalFloat("_ovrelAmbiance_horizonShift", -horizonShift);
    Shader::SetGlobalColor("_ovrelAmbiance_fogColor", fogColor.linear());
    Shader::SetGlobalFloat("_ovrelAmbiance_linearFogStart", linearFogStart);
    Shader::SetGlobalFloat("_ovrelAmbiance_linearFogDepth", linearFogDepth);
    Shader::SetGlobalFloat("_ovrelAmbiance_linearFogBlend", linearFogBlend);
    Shader::SetGlobalFloat("_ovrelAmbiance_verticalFogStartHeight", verticalFogStart);
    Shader::SetGlobalFloat("_ovrelAmbiance_verticalFogDepth", verticalFogDepth);
    Shader::SetGlobalFloat("_ovrelAmbiance_verticalFogBlend", verticalFogBlend);
}

}  // namespace ovrel
