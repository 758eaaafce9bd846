/*
 * Answers immediate-mode controls from pointer and typing input collected beforehand. Pointer
 * calls pair a press with its release and stamp the release with the current frame; each button
 * drawn then tests its rect against those releases. BeginFrame, subscribed to the Gui phase for
 * the object's lifetime, clears the journal and restarts the field count, so it has to run before
 * the frame's first control.
 */
#include "platform/engine/ui/DebugGui.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Trace.h"

namespace engine {

DebugGui::DebugGui(Engine& engine)
    : engine_(engine), token_(engine.phase(Engine::Phase::Gui).Add([this] { BeginFrame(); })) {}

DebugGui::~DebugGui() {
    engine_.phase(Engine::Phase::Gui).Remove(token_);
}

DebugGui& DebugGui::current() {
    return Engine::Current().service<DebugGui>();
}

void DebugGui::SetBackgroundColor(const Color& color) {
    current().background_ = color;
}

void DebugGui::SetButtonFontSize(int size) {
    current().buttonFontSize_ = size;
}

bool DebugGui::Button(const Rect& rect, const std::string& label) {
    DebugGui& gui = current();
    // Journaled before the click test, so buttons that are not clicked are recorded too.
    gui.journal_.push_back({Control::Kind::Button, label, rect, gui.buttonFontSize_});
    if (!gui.Clicked(rect)) return false;
    Trace::Write("debug ui click: " + label);
    return true;
}

std::string DebugGui::TextField(const Rect& rect, const std::string& text, int fontSize) {
    DebugGui& gui = current();
    // Only text fields advance this count, so buttons drawn in between do not shift a field's
    // index.
    const int index = gui.fieldsDrawn_++;
    std::string shown = text;
    const auto typed = std::find_if(gui.typed_.begin(), gui.typed_.end(),
                                    [index](const Typed& t) { return t.index == index; });
    if (typed != gui.typed_.end()) {
        shown = std::move(typed->text);
        // Typed text answers one draw only. An entry whose index is not reached stays queued until
        // a frame draws that many fields.
        gui.typed_.erase(typed);
    }
    gui.journal_.push_back({Control::Kind::TextField, shown, rect, fontSize});
    return shown;
}

void DebugGui::PointerDown(int pointerId, Vector2 position) {
    // A second press of the same finger without a release replaces the first, keeping at most one
    // press per id.
    std::erase_if(presses_, [pointerId](const Press& p) { return p.pointerId == pointerId; });
    presses_.push_back({pointerId, ToGui(position)});
}

void DebugGui::PointerUp(int pointerId, Vector2 position) {
    const auto press = std::find_if(presses_.begin(), presses_.end(),
                                    [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (press == presses_.end()) return;
    releases_.push_back({press->down, ToGui(position), engine_.time().frameCount});
    presses_.erase(press);
}

void DebugGui::Type(int index, std::string text) {
    typed_.push_back({index, std::move(text)});
}

void DebugGui::BeginFrame() {
    journal_.clear();
    fieldsDrawn_ = 0;
    // Releases of earlier frames were reported there (or drawn by no button).
    std::erase_if(releases_,
                  [frame = engine_.time().frameCount](const Release& r) { return r.frame < frame; });
}

Vector2 DebugGui::ToGui(Vector2 screen) const {
    // Flips the y axis: on a screen 600 high, a touch at y 100 from the bottom becomes y 500 from
    // the top.
    return {screen.x, static_cast<float>(engine_.settings().screenHeight) - screen.y};
}

// Testing does not consume the release, so overlapping buttons that both contain the two points
// each report the click.
bool DebugGui::Clicked(const Rect& rect) const {
    return std::any_of(releases_.begin(), releases_.end(),
                       [&rect, frame = engine_.time().frameCount](const Release& r) {
                           return r.frame == frame && rect.Contains(r.down) && rect.Contains(r.up);
                       });
}

}  // namespace engine
