/*
 * Follows the input manager's three touch events with one handler, which rebuilds the whole text
 * from the record passed in and the manager's current state. Start keeps a reference to the
 * manager it subscribed to, and OnDestroy unsubscribes from that same one.
 */
#include "app/devtools/InputTestInfoCanvas.h"

#include <cstdio>

#include "app/flow/GameManager.h"

namespace ovrel {

namespace {
const char* NameOf(TouchState state) {
    switch (state) {
        case TouchState::Start:
            return "Start";
        case TouchState::Continue:
            return "Continue";
        case TouchState::End:
            return "End";
        case TouchState::None:
            return "None";
    }
    // Covers a value outside the enumerators.
    return "None";
}

// "(x, y, z)" with the given decimals.
std::string Vector(engine::Vector3 v, int decimals) {
    // With 3 decimals, (1, 2.5, 0) becomes "(1.000, 2.500, 0.000)"; snprintf cuts off text that
    // would overrun the buffer.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.*f, %.*f, %.*f)", decimals, static_cast<double>(v.x), decimals,
                  static_cast<double>(v.y), decimals, static_cast<double>(v.z));
    return buffer;
}
}  // namespace

void InputTestInfoCanvas::Start() {
    InputManager* input = InputManager::instance.get();
    if (!input) return;
    input->TouchStartEvent.Add<&InputTestInfoCanvas::PrintData>(this);
    input->TouchContinueEvent.Add<&InputTestInfoCanvas::PrintData>(this);
    input->TouchEndEvent.Add<&InputTestInfoCanvas::PrintData>(this);
    // Set before the first print, because PrintData does nothing while this reference is empty.
    input_ = input;
    // Fills the text at once, before any touch has happened.
    PrintData(input->touchData);
}

void InputTestInfoCanvas::OnDestroy() {
    // Empty if Start found no manager or the manager has since been destroyed; either way there is
    // nothing to unsubscribe.
    InputManager* input = input_.get();
    if (!input) return;
    input->TouchStartEvent.Remove<&InputTestInfoCanvas::PrintData>(this);
    input->TouchContinueEvent.Remove<&InputTestInfoCanvas::PrintData>(this);
    input->TouchEndEvent.Remove<&InputTestInfoCanvas::PrintData>(this);
}

void InputTestInfoCanvas::PrintData(TouchData data) {
    const InputManager* input = input_.get();
    engine::Text* text = infoText.get();
    if (!input || !text) return;
    const GameManager* game = GameManager::instance.get();
    // Without a game manager the level counts as not active.
    text->text = Describe(game && game->isLevelActive, *input, data);
}

std::string InputTestInfoCanvas::Describe(bool levelActive, const InputManager& input,
                                          const TouchData& data) {
    std::string s;
    s += std::string("isLevelActive: ") + (levelActive ? "True" : "False") + "\n\n";
    s += std::string("touchState:\n    ") + NameOf(input.touchState) + "\n";
    // Screen position is in pixels, so it is printed without decimals; the vectors below get
    // three.
    s += "fingerScreenPos:\n    " + Vector(input.fingerScreenPos, 0) + "\n";
    s += "initialPos:\n    " + Vector(data.initialPos, 3) + "\n";
    s += "currentPos:\n    " + Vector(data.currentPos, 3) + "\n";
    s += "absoluteDelta:\n    " + Vector(data.absoluteDelta, 3) + "\n";
    s += "frameDelta:\n    " + Vector(data.frameDelta, 3) + "\n";
    return s;
}

}  // namespace ovrel
