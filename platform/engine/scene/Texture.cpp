/*
 * Builds the shared white texture on the first call and returns that same object on later ones.
 */
#include "platform/engine/scene/Texture.h"

namespace engine {

const std::shared_ptr<const Texture>& Texture::white() {
    static const std::shared_ptr<const Texture> white = std::make_shared<const Texture>("white", 4, 4);
    return white;
}

}  // namespace engine
