#pragma once
// The immediate-mode debug UI: behaviours draw it in OnGUI, once a frame after
// LateUpdate (see Engine.h), by calling the controls below, which answer at
// once: a button is true in the frame it is clicked, a text field gives back
// its (edited) text.
//
// Rects are pixels with the origin at the top-left of the screen; touches
// (origin bottom-left) are mapped onto them. A click is a finger that comes
// down and goes up inside one button's rect; it is reported in the frame of
// the release. Each frame's controls are journaled (kind, text, rect, font
// size) with the background colour, and tests can type into a field. While
// tracing, a click is written as "debug ui click: <label>".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"

namespace engine {

class Engine;

class DebugGui {
  public:
    struct Control {
        enum class Kind { Button, TextField };
        Kind kind;
        std::string text;
        Rect rect;  // pixels, origin top-left
        int fontSize;
    };

    explicit DebugGui(Engine& engine);
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;
    static DebugGui& current();

    // Drawing state, kept from frame to frame.
    static void SetBackgroundColor(const Color& color);
    static void SetButtonFontSize(int size);
    // The controls.
    static bool Button(const Rect& rect, const std::string& label);
    static std::string TextField(const Rect& rect, const std::string& text, int fontSize);

    // Pointer input from the touchscreen (pixels, origin bottom-left).
    void PointerDown(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // What the next frame's text field number `index` (0 the first drawn)
    // gives back instead of its text.
    void Type(int index, std::string text);

    // The controls drawn in the last GUI pass, in order, and its background.
    const std::vector<Control>& journal() const { return journal_; }
    Color background() const { return background_; }
    int buttonFontSize() const { return buttonFontSize_; }

  private:
    struct Press {
        int pointerId;
        Vector2 down;  // top-left origin
    };
    struct Release {
        Vector2 down, up;
        long frame;
    };
    struct Typed {
        int index;
        std::string text;
    };
    // Opens a frame's drawing, in the engine's Gui phase before any OnGUI.
    void BeginFrame();
    Vector2 ToGui(Vector2 screen) const;
    bool Clicked(const Rect& rect) const;

    Engine& engine_;
    std::uint64_t token_;
    Color background_ = Color::white();
    int buttonFontSize_ = 0;
    std::vector<Control> journal_;
    std::vector<Press> presses_;
    std::vector<Release> releases_;  // of this frame
    std::vector<Typed> typed_;
    int fieldsDrawn_ = 0;
};

}  // namespace engine
