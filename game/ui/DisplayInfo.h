#pragma once
// What a describable thing shows of itself: a name, a description and an
// icon sprite, and the interface of things that give one.
#include <string>

namespace game {

struct DisplayInfo {
    std::string name;
    std::string description;
    std::string icon;
};

class IDisplayable {
  public:
    virtual ~IDisplayable() = default;
    virtual DisplayInfo GetDisplayInfo() const = 0;
};

}  // namespace game
