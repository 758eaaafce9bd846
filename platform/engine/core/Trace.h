#pragma once
// Tracing of a session for a user who follows a scripted run: while it is on,
// the UI and the popups write one info line ("trace: ...") for each thing a
// user would see happen (a button clicked, a popup shown or hidden). Off
// until switched on; the engine's static reset switches it off again.
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Object;

class Trace {
  public:
    static bool enabled();
    static void SetEnabled(bool on);
    // Writes "trace: " + line as an info line when tracing is on.
    static void Write(std::string_view line, const Object* context = nullptr);
    // The object's names from its root down, joined by '/'.
    static std::string PathOf(const GameObject& object);
};

}  // namespace engine
