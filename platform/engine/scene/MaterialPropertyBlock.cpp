/*
 * Turns a null from Find into the default value; HasFloat and HasColor tell unset from a stored
 * default.
 */
#include "platform/engine/scene/MaterialPropertyBlock.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(int id) const {
    const float* v = Find(floats_, id);
    return v ? *v : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* v = Find(colors_, id);
    return v ? *v : Color::clear();
}

}  // namespace engine
