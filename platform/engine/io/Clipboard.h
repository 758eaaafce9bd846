#pragma once
// The system clipboard: text held by the running engine, gone with it.
#include <string>

namespace engine {

class Engine;

class Clipboard {
  public:
    explicit Clipboard(Engine&) {}

    // The running engine's clipboard text; empty without an engine.
    static std::string text();
    // Nothing without an engine.
    static void SetText(std::string text);

  private:
    std::string text_;
};

}  // namespace engine
