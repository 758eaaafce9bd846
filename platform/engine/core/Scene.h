#pragma once
// A loaded scene as the game sees it: a handle, its build index and name.
// Handle 0 is the persistent objects' scene; an invalid scene has handle -1.
#include <string>

namespace engine {

struct Scene {
    int handle = -1;
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return handle >= 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

}  // namespace engine
