#pragma once
// Base of the game's authored definitions (quest goals, costs, spawn
// tables): an asset known by its name. App services that must handle a game
// definition take this base, so they never depend on the game layer.
#include <string>

namespace ovrel {

class AuthoredDefinition {
  public:
    virtual ~AuthoredDefinition() = default;
    // The asset's name.
    std::string name;
};

}  // namespace ovrel
