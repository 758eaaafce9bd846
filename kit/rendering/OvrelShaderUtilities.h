/*
 * Holds integer ids for shader properties, grouped by the shader or pass that reads them, so that
 * material code passes ids instead of names. The ids are filled during static initialisation, so
 * another file's static initialisers must not count on them being ready.
 */
#pragma once
// The shader property ids the kit drives, resolved once from their names:
// the toon shader's, the standard shader's and the outline pass's.
#include "platform/engine/scene/Shader.h"

namespace ovrel {

class OvrelShaderUtilities {
  public:
    struct OvrelToonKeywords {
        static inline const int tint = engine::Shader::PropertyToID("_tint");
        static inline const int texture = engine::Shader::PropertyToID("_tex");
        // The string is what ties an id to the shader, and the member name may differ from it, as
        // here. Renaming a member is harmless to the shader, while changing the string makes the
        // id refer to another property.
        static inline const int maskColor = engine::Shader::PropertyToID("_alphaOverride");
        static inline const int exposure = engine::Shader::PropertyToID("_exposure");
        static inline const int alpha = engine::Shader::PropertyToID("_alpha");
        static inline const int alphaClip = engine::Shader::PropertyToID("_ClipAlpha");
        static inline const int pulse = engine::Shader::PropertyToID("_pulse");
        static inline const int pulseColor = engine::Shader::PropertyToID("_pulseColor");
        static inline const int tiling = engine::Shader::PropertyToID("_Tiling");
        static inline const int offset = engine::Shader::PropertyToID("_Offset");
    };
    struct StandardKeywords {
        static inline const int baseMap = engine::Shader::PropertyToID("_BaseMap");
        static inline const int baseColor = engine::Shader::PropertyToID("_BaseColor");
    };
    struct OvrelPassKeywords {
        static inline const int outlineColor = engine::Shader::PropertyToID("_outlineColor");
        static inline const int outlineThickness = engine::Shader::PropertyToID("_outlineThickness");
        static inline const int outlineAlpha = engine::Shader::PropertyToID("_outlineAlpha");
    };
};

}  // namespace ovrel
