#pragma once
// Debug drawing. Nothing is drawn headless: every drawing call is recorded in
// a journal (the last kJournalLimit entries) that tests and tools read.
//
// Gizmos draw with the current gizmo colour (white at start); DebugDraw lines
// carry their own colour. The journal and the colour are reset between runs.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"

namespace engine {

struct Mesh;

struct DrawCommand {
    enum class Kind { Line, Ray, SolidSphere, WireSphere, Mesh, DebugLine, WireCube };
    Kind kind = Kind::Line;
    Color color{};
    Vector3 from{},
        to{};  // a line's ends; a ray's origin and direction; a sphere's, cube's or mesh's position in `from`
    float radius = 0;
    Quaternion rotation{};
    Vector3 scale{1, 1, 1};  // a mesh's scale; a cube's edges
    std::string mesh;        // the mesh's name
};

class Gizmos {
  public:
    static constexpr std::size_t kJournalLimit = 100000;

    static Color color();
    static void SetColor(Color c);
    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 direction);
    static void DrawSphere(Vector3 center, float radius);
    static void DrawWireSphere(Vector3 center, float radius);
    // The edges of an axis-aligned box of the given size around the centre.
    static void DrawWireCube(Vector3 center, Vector3 size);
    // Nothing for a missing mesh.
    static void DrawMesh(const std::shared_ptr<const Mesh>& mesh, Vector3 position, Quaternion rotation,
                         Vector3 scale);

    static const std::vector<DrawCommand>& journal();
    static void ClearJournal();
};

class DebugDraw {
  public:
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::white());
    static void DrawRay(Vector3 from, Vector3 direction, Color color = Color::white());
};

}  // namespace engine
