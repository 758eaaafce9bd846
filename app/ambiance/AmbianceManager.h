#pragma once
// The scene's ambient light, sky gradient and fog: thirteen global shader
// values that every material reads. One manager per scene; it writes its
// authored values at creation and again on every authoring edit
// (OnValidate). Horizon, sky and fog colours go out in linear space; ground
// and shadow colours as stored; the horizon shift negated.
#include "kit/core/MonoSingleton.h"
#include "platform/engine/core/Math.h"

namespace ovrel {

class AmbianceManager : public MonoSingleton<AmbianceManager> {
  public:
    engine::Color shadowColor{};
    engine::Color groundColor{};
    engine::Color horizonColor{};
    engine::Color skyColor{};
    float horizonLength = 0;
    float horizonShift = 0;
    engine::Color fogColor{};
    float linearFogStart = 100;
    float linearFogDepth = 100;
    float linearFogBlend = 1;
    float verticalFogStart = -1;
    float verticalFogDepth = 10;
    float verticalFogBlend = 1;

    void Awake() override;
    // Authoring edit: re-applies the values.
    void OnValidate() { ApplyParams(); }
    void ApplyParams() const;
};

}  // namespace ovrel
