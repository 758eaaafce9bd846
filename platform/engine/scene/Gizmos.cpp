/*
 * Turns drawing calls into DrawCommand entries in one journal shared by Gizmos and DebugDraw. Each
 * call builds its entry with Make and hands it to Record, which bounds the journal's size. Gizmos
 * calls copy the shared colour at the moment of the call, so a later SetColor leaves recorded
 * entries as they were.
 */
#include "platform/engine/scene/Gizmos.h"

#include "platform/engine/core/StaticReset.h"
#include "platform/engine/scene/Mesh.h"

namespace engine {

namespace {
struct State {
    Color color = Color::white();
    std::vector<DrawCommand> journal;
};
// Built on first use, so it is ready whichever static initialiser asks for it first.
State& S() {
    static State s;
    return s;
}
// Exists for its initialiser, which registers the reset at static initialisation; assigning a
// fresh State restores white and empties the journal together.
const bool resetRegistered = [] {
    RegisterStaticReset([] { S() = State{}; });
    return true;
}();

DrawCommand Make(DrawCommand::Kind kind, Color color, Vector3 from, Vector3 to, float radius = 0) {
    DrawCommand c;
    c.kind = kind;
    c.color = color;
    c.from = from;
    c.to = to;
    c.radius = radius;
    return c;
}

void Record(DrawCommand c) {
    auto& j = S().journal;
    // At 100000 entries the oldest 50000 go in one erase, leaving 50001 after the push. Dropping a
    // single entry each time would shift the whole vector on every call once it was full.
    if (j.size() >= Gizmos::kJournalLimit) j.erase(j.begin(), j.begin() + static_cast<long>(j.size() / 2));
    j.push_back(std::move(c));
}
}  // namespace

Color Gizmos::color() {
    return S().color;
}
void Gizmos::SetColor(Color c) {
    S().color = c;
}
void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Record(Make(DrawCommand::Kind::Line, S().color, from, to));
}
void Gizmos::DrawRay(Vector3 from, Vector3 direction) {
    Record(Make(DrawCommand::Kind::Ray, S().color, from, direction));
}
void Gizmos::DrawSphere(Vector3 center, float radius) {
    Record(Make(DrawCommand::Kind::SolidSphere, S().color, center, center, radius));
}
void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    Record(Make(DrawCommand::Kind::WireSphere, S().color, center, center, radius));
}
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    DrawCommand c = Make(DrawCommand::Kind::WireCube, S().color, center, center);
    c.scale = size;
    Record(c);
}
void Gizmos::DrawMesh(const std::shared_ptr<const Mesh>& mesh, Vector3 position, Quaternion rotation,
                      Vector3 scale) {
    if (!mesh) return;
    DrawCommand c = Make(DrawCommand::Kind::Mesh, S().color, position, position);
    c.rotation = rotation;
    c.scale = scale;
    // Only the name is kept, so a journal entry does not prolong the mesh's life.
    c.mesh = mesh->name;
    Record(std::move(c));
}
const std::vector<DrawCommand>& Gizmos::journal() {
    return S().journal;
}
void Gizmos::ClearJournal() {
    S().journal.clear();
}

void DebugDraw::DrawLine(Vector3 from, Vector3 to, Color color) {
    Record(Make(DrawCommand::Kind::DebugLine, color, from, to));
}
void DebugDraw::DrawRay(Vector3 from, Vector3 direction, Color color) {
    // Stored as a line with its end worked out, unlike Gizmos::DrawRay, which keeps the direction
    // in `to`: from (1, 0, 0) along (0, 2, 0) records an end of (1, 2, 0).
    Record(Make(DrawCommand::Kind::DebugLine, color, from, from + direction));
}

}  // namespace engine
