#include "platform/engine/io/Clipboard.h"

#include "platform/engine/core/Engine.h"

namespace engine {

std::string Clipboard::text() {
    if (!Engine::HasCurrent()) return {};
    return Engine::Current().service<Clipboard>().text_;
}

void Clipboard::SetText(std::string text) {
    if (!Engine::HasCurrent()) return;
    Engine::Current().service<Clipboard>().text_ = std::move(text);
}

}  // namespace engine
