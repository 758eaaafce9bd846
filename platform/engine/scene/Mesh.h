#pragma once
// Meshes and the components that show them. Nothing is drawn headless; a
// mesh carries its vertices so that scene statistics can count them.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    int vertexCount() const { return static_cast<int>(vertices.size()); }
};

// Holds the mesh an object shows; the mesh is shared between objects.
class MeshFilter final : public Component {
  public:
    std::shared_ptr<const Mesh> sharedMesh;
};

// A mesh deformed by bones; only its shared mesh matters headless.
class SkinnedMeshRenderer final : public Behaviour {
  public:
    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
