#pragma once
// A texture asset: nothing is drawn headless, so a texture is its name and
// size. The engine's plain white texture stands in wherever none is set.
#include <memory>
#include <string>

#include "platform/engine/scene/Assets.h"

namespace engine {

class Texture : public Asset {
  public:
    explicit Texture(std::string name = {}, int width = 4, int height = 4)
        : Asset(std::move(name)), width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

    // The plain white texture, the same object for the whole run.
    static const std::shared_ptr<const Texture>& white();

  private:
    int width_, height_;
};

}  // namespace engine
