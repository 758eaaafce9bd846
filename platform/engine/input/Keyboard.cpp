/*
 * Looks up key codes by name and keeps the held keys as a set, so pressing a held key or releasing
 * a free one changes nothing.
 */
#include "platform/engine/input/Keyboard.h"

#include <array>
#include <utility>

namespace engine {

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 5> names{{
        {"space", KeyCode::Space},
        {"return", KeyCode::Return},
        {"escape", KeyCode::Escape},
        {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace},
    }};
    // The match is exact: "Space" or an empty text finds no key.
    for (const auto& [n, key] : names)
        if (n == name) return key;
    return std::nullopt;
}

Keyboard::Keyboard(Engine& /*engine*/) {}

void Keyboard::SetHeld(KeyCode key, bool held) {
    if (held) {
        held_.insert(key);
    } else {
        held_.erase(key);
    }
}

}  // namespace engine
