#pragma once
// Pool recipes of the authored prefabs, registered as assets under
// "Pools/<prefab>": a recipe pools its prefab, starting with `size` objects.
#include <memory>
#include <string>

#include "kit/pooling/PoolRecipe.h"

namespace content {

void RegisterPoolRecipe(const std::string& prefab, int size);
// The registered recipe of the prefab (null when none is registered).
std::shared_ptr<ovrel::PoolRecipe> LoadPoolRecipe(const std::string& prefab);

}  // namespace content
