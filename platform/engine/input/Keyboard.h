#pragma once
// The simulated keyboard: which keys are held, and Input, the static face
// through which game code reads them. No key is held unless a test or a touch
// script holds it, so a phone build reads every key as up.
#include <optional>
#include <set>
#include <string_view>

#include "platform/engine/core/Engine.h"

namespace engine {

enum class KeyCode { Space, Return, Escape, Tab, Backspace };

// The key of a lower-case name ("space", "return", "escape", "tab",
// "backspace"), or nothing for any other text.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

class Keyboard {
  public:
    explicit Keyboard(Engine& engine);
    static Keyboard& current() { return Engine::Current().service<Keyboard>(); }

    void SetHeld(KeyCode key, bool held);
    bool IsHeld(KeyCode key) const { return held_.count(key) != 0; }
    void ReleaseAll() { held_.clear(); }

  private:
    std::set<KeyCode> held_;
};

// The static face of the keyboard for game code: it reads the running
// engine's Keyboard and holds nothing of its own. Touches are read through
// Touchscreen (Touchscreen.h), not through Input, so Input belongs with the
// keyboard rather than in a file of its own.
class Input {
  public:
    // True while the key is held.
    static bool GetKey(KeyCode key) { return Keyboard::current().IsHeld(key); }
};

}  // namespace engine
